/*
 * Loads one QML probe page holding the media controls and checks them as a user meets them: by
 * pointer, by keyboard, through their accessible properties, in English and Arabic, and with
 * motion reduced. Tests find a control by object name, act on it through the screen helper, move
 * time forward by hand and then read properties or the counters on the probe's root. A local HTTP
 * server stands behind the picture addresses and records what was asked for. Language and reduced
 * motion are mostly set before the page is loaded, and tests that loop over settings close the
 * page between rounds.
 */
#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "data/providers/core_providers.h"
#include "shared/widgets/media/channel_logo.h"
#include "support/http_test_server.h"
#include "support/screen_test.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kMediaProbe = testsFileUrl(u"shared/widgets/media/MediaProbe.qml");

// Image.Status
constexpr int kLoading = 2;
// Null is 0 and Ready is 1 in the same enum, so a picture that has merely stopped loading has not
// necessarily failed; the tests compare with this value as well.
constexpr int kError = 3;

// Searches the whole subtree by object name, not just direct children. A missing item throws,
// which GoogleTest reports as a failure of that test, so callers can use the result without a null
// check.
QQuickItem* child(QQuickItem* control, const QString& name) {
  auto* found = control->findChild<QQuickItem*>(name);
  if (!found) {
    throw std::runtime_error("no " + name.toStdString() + " in the control");
  }
  return found;
}

class MediaTest : public ScreenTest {
 protected:
  // Both folders point into a temporary directory that goes away with the test, so nothing is
  // written to the user's own folders. The 404 route gives the probe a logo that fails on purpose.
  MediaTest() {
    screen.providers().override(
        platformFoldersProvider,
        std::make_shared<PlatformFolders>(
            PlatformFolders{.applicationSupport = folder.path(), .temporary = folder.path()}));
    server.route(u"/missing.png"_s, Response{.status = 404, .body = "gone"});
  }

  // Sets the language before the page exists, so its first bindings already see it. The server
  // address and the hostile name reach the probe as values passed with the load; without a hostile
  // name the probe gets an empty string.
  void load(ScreenLanguage language = ScreenLanguage::english, const QString& hostileName = {}) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kMediaProbe),
                {{u"server"_s, server.url().toString()}, {u"hostileName"_s, hostileName}},
                kCompactWindow);
  }

  // A property the root does not have also reads as 0, so the name must match the probe's exactly.
  int counter(const char* name) const { return screen.root()->property(name).toInt(); }

  QTemporaryDir folder;
  HttpTestServer server;
};

TEST_F(MediaTest, AChannelRowReadsAsOneButtonAndItsHeartAsAToggle) {
  for (const auto& [language, heartName] :
       {std::pair{ScreenLanguage::english, u"Add to favorites"_s},
        std::pair{ScreenLanguage::arabic, u"إضافة إلى المفضلة"_s}}) {
    // Closing first gives the second language a fresh page; in the first round nothing has been
    // loaded yet.
    screen.close();
    load(language);
    QQuickItem* row = screen.item(u"row");
    EXPECT_EQ(attached(row, u"Accessible.role"_s).toInt(), QAccessible::Button);
    if (language == ScreenLanguage::english) {
      // The channel's own texts stay as given in both languages, and only the state words at the
      // end are translated. The plain row shows that absent parts leave no stray commas.
      EXPECT_EQ(attached(row, u"Accessible.name"_s).toString(),
                u"12, News One, Evening news, Now playing, Locked"_s);
      EXPECT_EQ(attached(screen.item(u"plainRow"), u"Accessible.name"_s).toString(), u"7, Music"_s);
    } else {
      EXPECT_EQ(attached(row, u"Accessible.name"_s).toString(),
                u"12, News One, Evening news, يُعرض الآن, مقفل"_s);
    }
    QQuickItem* heart = child(row, u"rowFavorite"_s);
    EXPECT_EQ(attached(heart, u"Accessible.role"_s).toInt(), QAccessible::Button);
    EXPECT_EQ(attached(heart, u"Accessible.name"_s).toString(), heartName);
    EXPECT_TRUE(attached(heart, u"Accessible.checkable"_s).toBool());
    EXPECT_FALSE(attached(heart, u"Accessible.checked"_s).toBool());
  }
}

TEST_F(MediaTest, TheHeartCallsTheFavoriteActionAndTheRowItsOwn) {
  load();
  // The heart lies inside the row, so a click on it could count for both; the two counters tell
  // them apart.
  QQuickItem* heart = child(screen.item(u"row"), u"rowFavorite"_s);
  screen.click(heart);
  EXPECT_EQ(counter("favoriteTaps"), 1);
  EXPECT_EQ(counter("taps"), 0) << "the heart's tap is not the row's";

  // The test changes the favourite state itself and expects the same heart item to follow through
  // its bindings, without a reload.
  screen.root()->setProperty("favorite", true);
  EXPECT_EQ(attached(heart, u"Accessible.name"_s).toString(), u"Remove from favorites"_s);
  EXPECT_TRUE(attached(heart, u"Accessible.checked"_s).toBool());

  screen.click(u"row");
  EXPECT_EQ(counter("taps"), 1);
  // Holding for 600 ms must add a long press and leave the tap count at the 1 from the click
  // before.
  screen.longPress(u"row", 600ms);
  EXPECT_EQ(counter("longPresses"), 1);
  EXPECT_EQ(counter("taps"), 1) << "a long press does not tap";
}

TEST_F(MediaTest, AHeartWithoutAnActionIsShownButDoesNothing) {
  load();
  QQuickItem* heart = child(screen.item(u"plainRow"), u"rowFavorite"_s);
  EXPECT_TRUE(heart->isVisible());
  EXPECT_DOUBLE_EQ(heart->opacity(), 1);
  EXPECT_FALSE(attached(heart, u"Accessible.focusable"_s).toBool());
  // Calls the heart's method directly, past pointer and focus handling, so that the method itself
  // is shown to do nothing without an action.
  QMetaObject::invokeMethod(heart, "activate");
  EXPECT_EQ(counter("favoriteTaps"), 0);
}

TEST_F(MediaTest, AChannelRowShowsItsMarksAndKeepsTwoLinesWithoutSubtitle) {
  load();
  QQuickItem* row = screen.item(u"row");
  EXPECT_TRUE(child(row, u"playingBar"_s)->isVisible());
  EXPECT_TRUE(child(row, u"rowEqualizer"_s)->isVisible());
  EXPECT_TRUE(child(row, u"rowPin"_s)->isVisible());
  EXPECT_FALSE(child(row, u"rowProgress"_s)->isVisible());
  EXPECT_EQ(row->height(), 66);

  QQuickItem* plain = screen.item(u"plainRow");
  EXPECT_FALSE(child(plain, u"playingBar"_s)->isVisible());
  EXPECT_FALSE(child(plain, u"rowEqualizer"_s)->isVisible());
  EXPECT_FALSE(child(plain, u"rowPin"_s)->isVisible());
  EXPECT_EQ(child(plain, u"rowName"_s)->y(), child(row, u"rowName"_s)->y())
      << "the name sits as high with an empty second line";
}

TEST_F(MediaTest, AChannelRowsTimeRangeIsNeverCutAndTheProgrammeGivesWay) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    SCOPED_TRACE(language == ScreenLanguage::english ? "English" : "Arabic");
    screen.close();
    load(language);
    QQuickItem* row = screen.item(u"timedRow");
    // Scene coordinates let items with different parents be compared, and work the same when the
    // Arabic layout is mirrored.
    const auto box = [](const QQuickItem* item) {
      return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QQuickItem* title = child(row, u"rowSubtitle"_s);
    QQuickItem* range = child(row, u"rowSubtitleEnd"_s);
    EXPECT_TRUE(title->property("truncated").toBool()) << "the programme elides";
    EXPECT_FALSE(range->property("truncated").toBool());
    // Equal widths mean the layout gave the range all it asked for; the title alone pays for the
    // lack of room.
    EXPECT_EQ(range->width(), range->implicitWidth()) << "the range keeps its natural width";
    EXPECT_FALSE(box(title).intersects(box(range)));
    EXPECT_FALSE(box(range).intersects(box(child(row, u"rowProgress"_s))));
    EXPECT_TRUE(box(row).contains(box(range)));
    // The range is wrapped in U+2066 and U+2069, which isolate it as left-to-right text so that
    // start and end do not swap in Arabic. The escapes take exactly four hex digits, so the 19 and
    // the 21 after them are part of the times.
    EXPECT_EQ(attached(row, u"Accessible.name"_s).toString(),
              u"3, Cinema Classics, The Long Goodbye, a private eye in Los Angeles · "
              u"\u206619:55\u201321:50\u2069"_s);
  }
}

// Keyboard focus moves through the rows, their hearts, the posters and the tile; only the row
// with a favourite action offers its heart.
TEST_F(MediaTest, TabVisitsEveryControlThatActs) {
  load();
  const QStringList order = screen.tabOrder();
  // Only the first eight stops are compared, so a control added to the probe after the thumb does
  // not matter, while one added before it shifts this list.
  EXPECT_EQ(order.mid(0, 8),
            (QStringList{u"row"_s, u"rowFavorite"_s, u"plainRow"_s, u"lockedPoster"_s, u"poster"_s,
                         u"tile"_s, u"sectionAction"_s, u"thumb"_s}));
}

TEST_F(MediaTest, ALockedPosterHasNoProgressAndItsLockReadsLocked) {
  load();
  QQuickItem* locked = screen.item(u"lockedPoster");
  EXPECT_FALSE(child(locked, u"posterProgress"_s)->isVisible());
  QQuickItem* lock = child(locked, u"posterLockIcon"_s);
  EXPECT_TRUE(lock->isVisible());
  // The card's own name stays the bare title, so the lock icon has to carry the word for assistive
  // technology.
  EXPECT_EQ(attached(lock, u"Accessible.name"_s).toString(), u"Locked"_s);
  EXPECT_EQ(attached(lock, u"Accessible.role"_s).toInt(), QAccessible::Graphic);
  EXPECT_TRUE(child(locked, u"posterImage"_s)->property("blurred").toBool());

  QQuickItem* open = screen.item(u"poster");
  EXPECT_TRUE(child(open, u"posterProgress"_s)->isVisible());
  EXPECT_FALSE(child(open, u"posterLock"_s)->isVisible());
  EXPECT_EQ(attached(locked, u"Accessible.name"_s).toString(), u"Night Train"_s);
  EXPECT_EQ(attached(locked, u"Accessible.role"_s).toInt(), QAccessible::Button);
}

TEST_F(MediaTest, APosterTitleIsUpperCasedInLatinAndLeftAloneInArabic) {
  load();
  EXPECT_EQ(child(screen.item(u"lockedPoster"), u"posterTitle"_s)->property("text").toString(),
            u"NIGHT TRAIN"_s);
  // Switches the language on the loaded page, so the title has to follow without a reload. The
  // title itself is Latin text in both cases: the choice goes by the screen's language, not by the
  // script of the title.
  screen.setLanguage(ScreenLanguage::arabic);
  EXPECT_EQ(child(screen.item(u"lockedPoster"), u"posterTitle"_s)->property("text").toString(),
            u"Night Train"_s);
}

TEST_F(MediaTest, AHoveredPosterRisesUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    screen.close();
    screen.setReduceMotion(reduced);
    load();
    QQuickItem* card = child(screen.item(u"poster"), u"posterCard"_s);
    screen.hover(u"poster");
    // Long enough for the rise to finish, so the end values can be compared exactly.
    screen.advance(400ms);
    EXPECT_DOUBLE_EQ(card->y(), reduced ? 0 : -4) << reduced;
    EXPECT_DOUBLE_EQ(card->scale(), reduced ? 1 : 1.03) << reduced;
    // The ring is not motion, so it appears in both rounds.
    EXPECT_TRUE(child(screen.item(u"poster"), u"posterRing"_s)->isVisible()) << reduced;
    screen.hoverAway();
    screen.advance(400ms);
    EXPECT_DOUBLE_EQ(card->y(), 0);
  }
}

// Names and titles from playlists and servers are plain text: markup is shown as written and an
// image it names is never fetched.
TEST_F(MediaTest, OutsideNamesAreShownAsPlainText) {
  // The address gets a working answer and lies on the recording server, so a fetch caused by the
  // markup would show up in the requests.
  server.route(u"/tracker.png"_s, Response{.body = "x"});
  const QString hostile =
      u"<b>x</b><img src=\""_s + server.url(u"/tracker.png"_s).toString() + u"\">"_s;
  load(ScreenLanguage::english, hostile);
  // Without at least one recorded request the loop at the end would pass on an empty list. The
  // missing logo's request shows that the page's pictures are being fetched.
  ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); })) << "the missing logo";
  screen.advance(100ms);
  for (const QString& name : {u"rowName"_s, u"rowSubtitle"_s}) {
    QQuickItem* text = child(screen.item(u"hostileRow"), name);
    EXPECT_EQ(text->property("text").toString(), hostile);
    EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
  }
  // An English poster title is upper-cased, so its text would not equal the name as given; only
  // the format is checked.
  QQuickItem* title = child(screen.item(u"poster"), u"posterTitle"_s);
  EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText);
  QCoreApplication::processEvents();
  for (const Request& request : server.requests()) {
    EXPECT_EQ(request.path, u"/missing.png"_s);
  }
}

// A name of 4,000 characters without a break ends in an ellipsis inside the row, the poster and
// the chip that show it, instead of running out over their neighbours.
TEST_F(MediaTest, AnUnbrokenNameOfFourThousandCharactersStaysInsideItsPlace) {
  load(ScreenLanguage::english, QString(4000, u'W'));
  // Allows half a pixel for rounding. The text's rectangle is mapped into the holder, so a text of
  // acceptable width that starts outside the holder fails too.
  const auto expectInside = [](QQuickItem* holder, QQuickItem* text) {
    SCOPED_TRACE(text->objectName().toStdString());
    EXPECT_TRUE(text->property("truncated").toBool());
    EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5);
    const QRectF placed = text->mapRectToItem(holder, QRectF(0, 0, text->width(), text->height()));
    EXPECT_GE(placed.left(), 0);
    EXPECT_LE(placed.right(), holder->width() + 0.5);
  };
  QQuickItem* row = screen.item(u"hostileRow");
  expectInside(row, child(row, u"rowName"_s));
  expectInside(row, child(row, u"rowSubtitle"_s));
  QQuickItem* poster = screen.item(u"poster");
  expectInside(poster, child(poster, u"posterTitle"_s));
  QQuickItem* chip = screen.item(u"hostileChip");
  EXPECT_LT(chip->width(), 300);
  expectInside(chip, child(chip, u"chipLabel"_s));
}

TEST_F(MediaTest, ALogoWithoutAPictureShowsTheInitialsOnTheNamesGradient) {
  load();
  EXPECT_NE(screen.engine().imageProvider(u"zvlogo"_s), nullptr);
  QQuickItem* logo = screen.item(u"logoWithout");
  // This is 0.27 of a side of 36, the rule for logos under 40.
  EXPECT_DOUBLE_EQ(logo->property("radius").toDouble(), 9.72);
  EXPECT_EQ(logo->property("background").value<LogoGradient>(), gradientFor(u"Nova Sports 1"));
  EXPECT_EQ(child(logo, u"logoInitials"_s)->property("text").toString(), u"N1"_s);
  // The logo is decoration for assistive technology, which gets the channel's name from the
  // control around it.
  EXPECT_EQ(attached(logo, u"Accessible.ignored"_s).toBool(), true);
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(MediaTest, AMissingLogoShowsTheInitialsOnTheNeutralWhite) {
  load();
  QQuickItem* logo = screen.item(u"logoMissing");
  EXPECT_DOUBLE_EQ(logo->property("radius").toDouble(), 12);
  // Waits for loading to end in whatever way and then checks for the error, so a picture that
  // unexpectedly loads fails at once instead of running into the timeout.
  ASSERT_TRUE(waitUntil([&] { return logo->property("pictureStatus").toInt() != kLoading; }));
  EXPECT_EQ(logo->property("pictureStatus").toInt(), kError);
  screen.advance(16ms);
  EXPECT_EQ(logo->property("background").value<LogoGradient>(), kNeutralLogoGradient);
  EXPECT_EQ(child(logo, u"logoInitials"_s)->property("text").toString(), u"NS"_s);
  EXPECT_TRUE(child(logo, u"logoInitials"_s)->isVisible());
  // A single request shows that the failed picture has not been asked for again by this point.
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requests().front().path, u"/missing.png"_s);
}

TEST_F(MediaTest, ATileReadsItsNameAndShowsOnlyInitials) {
  load(ScreenLanguage::arabic);
  QQuickItem* tile = screen.item(u"tile");
  EXPECT_EQ(attached(tile, u"Accessible.name"_s).toString(), u"Nova Sports 1"_s);
  EXPECT_EQ(attached(tile, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(child(tile, u"logoInitials"_s)->property("text").toString(), u"N1"_s);
  screen.click(tile);
  EXPECT_EQ(counter("taps"), 1);
}

TEST_F(MediaTest, ASectionHeaderIsAHeadingWithItsActionAtTheEnd) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    screen.close();
    load(language);
    QQuickItem* header = screen.item(u"header");
    QQuickItem* heading = child(header, u"sectionHeading"_s);
    EXPECT_EQ(attached(heading, u"Accessible.role"_s).toInt(), QAccessible::Heading);
    EXPECT_EQ(attached(heading, u"Accessible.name"_s).toString(), u"Continue watching"_s);
    QQuickItem* action = child(header, u"sectionAction"_s);
    EXPECT_EQ(attached(action, u"Accessible.name"_s).toString(), u"See all"_s);
    EXPECT_GE(action->height(), 44);
    // Measured in the header's own coordinates, the end edge is the full width in English and 0 in
    // the mirrored Arabic layout.
    const QRectF box = action->mapRectToItem(header, action->boundingRect());
    if (language == ScreenLanguage::english) {
      EXPECT_DOUBLE_EQ(box.right(), header->width());
    } else {
      EXPECT_DOUBLE_EQ(box.left(), 0);
    }
    screen.click(action);
    // The count is 1 in both rounds because loading makes a new probe whose counters start over.
    EXPECT_EQ(counter("actionTaps"), 1);
    EXPECT_FALSE(child(screen.item(u"plainHeader"), u"sectionAction"_s)->isVisible());
  }
}

TEST_F(MediaTest, AThumbIsSixteenByNineWithItsSlotsAndAFocusRing) {
  load();
  QQuickItem* thumb = screen.item(u"thumb");
  // A height of 90 is 16:9 for a width of 160, since 160 × 9 / 16 = 90.
  EXPECT_DOUBLE_EQ(thumb->height(), 90);
  EXPECT_EQ(attached(thumb, u"Accessible.name"_s).toString(), u"Episode 3"_s);
  EXPECT_TRUE(child(thumb, u"thumbProgress"_s)->isVisible());
  EXPECT_EQ(child(thumb, u"thumbBottomEnd"_s)->property("text").toString(), u"42:10"_s);
  QQuickItem* ring = child(thumb, u"thumbRing"_s);
  EXPECT_EQ(ring->opacity(), 0);
  // Walks the focus there with Tab, as a keyboard user would. The limit of 20 ends the loop if the
  // thumb never takes focus, and the assertion after it then stops the test.
  for (int presses = 0; presses < 20 && screen.focusedItem() != thumb; ++presses) {
    screen.pressKey(Qt::Key_Tab);
  }
  ASSERT_EQ(screen.focusedItem(), thumb);
  screen.advance(300ms);
  EXPECT_EQ(ring->opacity(), 1);
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(counter("taps"), 1);
}

// Reduce motion keeps the cards still (no rise, no press shrink), but their fills and rings still
// change over 240 ms.
TEST_F(MediaTest, UnderReduceMotionFillsAndTheThumbRingStillEase) {
  screen.setReduceMotion(true);
  load();
  const struct {
    const char* control;
    const char* fill;
  } hovered[] = {{"plainRow", "rowBackground"}, {"tile", "tileBox"}};
  for (const auto& c : hovered) {
    SCOPED_TRACE(c.control);
    const QString name = QString::fromLatin1(c.control);
    // The two times lie on either side of the 240 ms change: 48 ms falls in the middle of it and
    // 300 ms after its end.
    const PropertyTransition lighting = transitionOf(
        screen, child(screen.item(name), QString::fromLatin1(c.fill)), "color",
        [&] { screen.hover(name); }, 48ms, 300ms);
    EXPECT_NE(lighting.after, lighting.before);
    EXPECT_TRUE(lighting.eased());
    screen.hoverAway();
    // Lets the fill fade back, so the next control starts with nothing hovered or still changing.
    screen.advance(300ms);
  }

  QQuickItem* thumb = screen.item(u"thumb");
  QQuickItem* ring = child(thumb, u"thumbRing"_s);
  for (int presses = 0; presses < 20 && screen.focusedItem() != thumb; ++presses) {
    screen.pressKey(Qt::Key_Tab);
  }
  ASSERT_EQ(screen.focusedItem(), thumb);
  // No time has been advanced since the focus arrived, so the ring must still be at 0; one that
  // jumped straight to its end would fail here.
  ASSERT_EQ(ring->opacity(), 0);
  screen.advance(48ms);
  EXPECT_GT(ring->opacity(), 0);
  EXPECT_LT(ring->opacity(), 1);
  screen.advance(300ms);
  EXPECT_EQ(ring->opacity(), 1);
}

// A rail makes only the posters it shows, also a few frames on, puts the gap only between
// neighbours and starts at its padding; in Arabic it runs from the right.
TEST_F(MediaTest, ARailMakesOnlyTheItemsItShowsWithGapsBetweenThem) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    screen.close();
    load(language);
    screen.advance(100ms);
    QQuickItem* rail = screen.item(u"rail");
    // The left edges fall at 16, 108, 200, 292 and 384. The fourth poster ends at 372 and is cut
    // by the rail's end at 370, while a fifth would start beyond it.
    const std::vector<QQuickItem*> posters = screen.findAll(u"railPoster");
    // 80 wide, 12 apart from 16 in: four of them reach into the 370 of the rail.
    EXPECT_EQ(posters.size(), 4u);
    QQuickItem* first = nullptr;
    QQuickItem* second = nullptr;
    for (QQuickItem* poster : posters) {
      EXPECT_TRUE(
          poster->mapRectToItem(rail, poster->boundingRect()).intersects(rail->boundingRect()))
          << "poster " << poster->property("index").toInt() << " lies outside the rail";
      // The conditional picks the variable to assign to: index 0 goes to first and index 1 to
      // second, while a higher index assigns the poster to itself, which changes nothing. The
      // order of the found items therefore does not matter.
      const int index = poster->property("index").toInt();
      (index == 0 ? first : index == 1 ? second : poster) = poster;
    }
    ASSERT_TRUE(first && second);
    const QRectF a = first->mapRectToItem(rail, first->boundingRect());
    const QRectF b = second->mapRectToItem(rail, second->boundingRect());
    if (language == ScreenLanguage::english) {
      EXPECT_DOUBLE_EQ(a.left(), 16);
      EXPECT_DOUBLE_EQ(b.left() - a.right(), 12);
    } else {
      // Arabic mirrors the rail, so the padding is measured from the right edge and the second
      // poster lies to the left of the first.
      EXPECT_DOUBLE_EQ(rail->width() - a.right(), 16);
      EXPECT_DOUBLE_EQ(a.left() - b.right(), 12);
    }
    // An unclipped rail lets a poster that rises, grows or casts a shadow be drawn past the rail's
    // edges.
    EXPECT_FALSE(rail->clip());
  }
}

}  // namespace
}  // namespace zelvo::testing
