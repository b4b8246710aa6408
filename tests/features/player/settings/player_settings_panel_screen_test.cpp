/*
 * Loads the real QML panel over a player on a fake engine and checks what a user meets: accessible
 * names and presses, fills that animate, and the layout at several widths. `open` starts the
 * player, reports the gallery's stream and only then loads the panel, so the rows for its tracks
 * are there from the start. Presses go through the accessibility interface and end as engine
 * calls, settings or signals. Time moves only when a test calls `screen.advance`, so animations
 * are checked at exact moments.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QColor>
#include <QQuickItem>
#include <QSignalSpy>
#include <chrono>
#include <ostream>

#include "data/settings/settings_providers.h"
#include "features/player/fake_player_engine.h"
#include "features/player/screen/player_screen_kinds.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/player_settings_gallery_setup.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// At 600 wide the panel shows two columns, as the switch comes at 520.
const QSize kPanelSize(600, 900);

struct Announced {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  bool selected = false;
};

// An item without an accessible interface yields NoRole and an empty name, so the caller's
// comparison fails with a readable message and no null pointer is followed.
Announced announced(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  if (accessible == nullptr) {
    return {};
  }
  return {accessible->role(), accessible->text(QAccessible::Name),
          accessible->state().selected != 0};
}

// Presses an item as assistive technology does.
void pressAccessibly(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  // A fatal assertion leaves only this helper; the calling test is marked as failed but runs on.
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->actionInterface(), nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The settings panel over a player of the gallery's stream, at `size`.
class PlayerSettingsPanelScreenTest : public ScreenTest {
 protected:
  // Accessibility is switched on before anything loads, because no assistive technology is
  // attached in a test run to do it.
  void SetUp() override { QAccessible::setActive(true); }

  void open(const PlayTargetPtr& target, QSize size = kPanelSize) {
    player = startSettingsGalleryPlayer(screen, target);
    reportSettingsGalleryStream(engine());
    screen.load(ScreenSource::type(u"PlayerSettingsPanel"_s),
                {{u"controller"_s, QVariant::fromValue(player.controller)}}, size);
  }

  FakePlayerEngine& engine() const { return player.engines->last(); }
  const AppSettings& settings() { return screen.providers().get(appSettingsProvider).settings(); }

  // The engine's calls made by pressing `name`.
  QStringList callsOfPressing(QStringView name) {
    const qsizetype before = engine().calls().size();
    pressAccessibly(screen.item(name));
    return engine().calls().mid(before);
  }

  // The cell `index` of the segmented control `name`.
  QQuickItem* segment(QStringView name, int index) {
    // Cells are searched for inside the named control, since size and style both number theirs
    // `segment_0`, `segment_1` and so on. A missing cell throws, because callers use the result
    // without checking it.
    QQuickItem* cell = descendant(screen.item(name), u"segment_%1"_s.arg(index));
    if (cell == nullptr) {
      throw std::runtime_error("no such segment");
    }
    return cell;
  }

  // Searches depth first through the visual children and returns null when nothing matches; the
  // item itself is not considered.
  static QQuickItem* descendant(QQuickItem* item, const QString& objectName) {
    for (QQuickItem* child : item->childItems()) {
      if (child->objectName() == objectName) {
        return child;
      }
      if (QQuickItem* found = descendant(child, objectName)) {
        return found;
      }
    }
    return nullptr;
  }

  // The fill of the second audio option `after` the engine selected it (time adds up).
  QColor selectionFill(std::chrono::milliseconds after) {
    // Only the first call reports the change, so a second call continues the same animation: 16ms
    // and then 140ms put the fill at 156ms, past its 140ms length.
    if (engine().state().value().track.audio != u"2"_s) {
      engine().report([](EngineState& state) { state.track.audio = u"2"_s; });
    }
    screen.advance(after);
    QQuickItem* fill = descendant(screen.item(u"audio_1"), u"optionFill"_s);
    return fill ? fill->property("color").value<QColor>() : QColor();
  }

  SettingsGalleryPlayer player;
};

TEST_F(PlayerSettingsPanelScreenTest, EveryChoiceIsAnnouncedAndActsWhenPressedAccessibly) {
  open(PlayTarget::movie(u"m1"_s));

  // The speed names wrap their number in U+2066 and U+2069, which isolate it as left-to-right text
  // so that it keeps its order inside an Arabic sentence.
  const struct {
    const char16_t* item;
    const char16_t* name;
    bool selected;
  } shown[] = {
      {u"audio_0", u"English", true},
      {u"audio_1", u"Track 2", false},
      {u"subtitle_0", u"Off", false},
      {u"subtitle_2", u"العربية", true},
      {u"speed_3", u"Playback speed \u20661.25\u2069", true},
      {u"speed_2", u"Playback speed \u20661×\u2069", false},
      {u"quality_0", u"Auto", true},
      {u"quality_1", u"1080p", false},
      {u"aspect_3", u"16:9", false},
      {u"aspect_0", u"Fit", true},
  };
  for (const auto& s : shown) {
    SCOPED_TRACE(QString::fromUtf16(s.item).toStdString());
    const Announced item = announced(screen.item(s.item));
    EXPECT_EQ(item.role, QAccessible::Button);
    EXPECT_EQ(item.name, QString::fromUtf16(s.name));
    EXPECT_EQ(item.selected, s.selected);
  }

  const struct {
    const char16_t* item;
    const char16_t* call;
  } presses[] = {
      {u"audio_1", u"audio 2"},        {u"subtitle_1", u"subtitle 1"},
      {u"subtitle_0", u"subtitle no"}, {u"speed_0", u"rate 0.5"},
      {u"speed_5", u"rate 2"},         {u"quality_2", u"video 2"},
      {u"quality_0", u"video auto"},
  };
  // The order matters: `subtitle_0` is pressed after `subtitle_1`, so the setting checked after
  // the loop has to be empty again. Each press must add exactly one engine call.
  for (const auto& p : presses) {
    SCOPED_TRACE(QString::fromUtf16(p.item).toStdString());
    EXPECT_EQ(callsOfPressing(p.item), QStringList{QString::fromUtf16(p.call)});
  }
  EXPECT_EQ(settings().subtitleLanguage(), std::nullopt);

  // The signals are declared in QML and have no C++ member to point to, so the spies look them up
  // by signature at run time.
  QSignalSpy aspects(screen.root(), SIGNAL(aspectChosen(int)));
  QSignalSpy closes(screen.root(), SIGNAL(close()));
  pressAccessibly(screen.item(u"aspect_2"));
  pressAccessibly(screen.item(u"settingsDone"));
  ASSERT_EQ(aspects.size(), 1);
  EXPECT_EQ(aspects.front().front().toInt(), int(AspectMode::Zoom));
  EXPECT_EQ(closes.size(), 1);
  EXPECT_EQ(announced(screen.item(u"settingsDone")).name, u"Done"_s);
}

TEST_F(PlayerSettingsPanelScreenTest, SizeAndStyleOpenAndChangeTheSettingsAtOnce) {
  open(PlayTarget::movie(u"m1"_s));
  EXPECT_FALSE(screen.item(u"sizeSegments")->isVisible());

  screen.click(u"styleToggle");
  // A click changes the state at once, but visibility is read after one frame of 16ms so that the
  // bindings and layout have caught up.
  screen.advance(16ms);
  ASSERT_TRUE(screen.item(u"sizeSegments")->isVisible());
  EXPECT_EQ(announced(segment(u"sizeSegments", 1)).name, u"Medium"_s);
  EXPECT_TRUE(announced(segment(u"sizeSegments", 1)).selected);

  pressAccessibly(segment(u"sizeSegments", 0));
  pressAccessibly(segment(u"styleSegments", 2));
  // Settings are compared before time advances, which shows that a press writes them immediately;
  // only the marks on the segments are given a frame.
  EXPECT_EQ(settings().subtitleSize(), SubtitleSize::small);
  EXPECT_EQ(settings().subtitleStyle(), SubtitleStyle::box);
  screen.advance(16ms);
  EXPECT_TRUE(announced(segment(u"sizeSegments", 0)).selected);
  EXPECT_TRUE(announced(segment(u"styleSegments", 2)).selected);

  screen.click(u"styleToggle");
  screen.advance(16ms);
  EXPECT_FALSE(screen.item(u"sizeSegments")->isVisible());
}

// The accent colour at alpha 31 of 255, about 12 percent; the speed fill further down is the same
// colour, opaque.
const QColor kSelectedFill(0xFF, 0x7A, 0x3D, 31);

// The engine's reports change the rows in place: the option keeps its focus and animates.
TEST_F(PlayerSettingsPanelScreenTest, ASelectionFillsOver140MsAndKeepsTheFocus) {
  open(PlayTarget::movie(u"m1"_s));
  // The pointer is kept to prove identity: had the report rebuilt the list, a new item would carry
  // this name and the focus would be lost.
  QQuickItem* option = screen.item(u"audio_1");
  option->forceActiveFocus();
  EXPECT_NE(selectionFill(16ms), kSelectedFill);
  EXPECT_EQ(selectionFill(140ms), kSelectedFill);
  EXPECT_EQ(screen.item(u"audio_1"), option);
  EXPECT_EQ(screen.focusedItem(), option);
}

// A fill is a colour: reduce motion leaves its change as it is.
TEST_F(PlayerSettingsPanelScreenTest, UnderReducedMotionASelectionStillFillsOver140Ms) {
  open(PlayTarget::movie(u"m1"_s));
  screen.setReduceMotion(true);
  // One frame in, the fill must still be on its way. A fill that jumped to its end under reduced
  // motion would fail here.
  EXPECT_NE(selectionFill(16ms), kSelectedFill);
  EXPECT_EQ(selectionFill(140ms), kSelectedFill);

  engine().report([](EngineState& state) { state.rate = 2.0; });
  QQuickItem* speed = descendant(screen.item(u"speed_5"), u"speedFill"_s);
  ASSERT_NE(speed, nullptr);
  screen.advance(16ms);
  EXPECT_NE(speed->property("color").value<QColor>(), QColor(0xFF, 0x7A, 0x3D));
  screen.advance(140ms);
  EXPECT_EQ(speed->property("color").value<QColor>(), QColor(0xFF, 0x7A, 0x3D));
}

TEST_F(PlayerSettingsPanelScreenTest, SectionsStandInTwoColumnsFrom520Wide) {
  // 519 and 520 sit on either side of the switch. Two columns share the width less a gap of 22: at
  // 520 each is (520 - 22) / 2 = 249 wide, at 600 it is 289.
  const struct {
    int width;
    ScreenLanguage language;
    bool twoColumns;
  } cases[] = {
      {519, ScreenLanguage::english, false},
      {520, ScreenLanguage::english, true},
      {600, ScreenLanguage::arabic, true},
      {360, ScreenLanguage::arabic, false},
  };
  open(PlayTarget::movie(u"m1"_s));
  // One loaded panel goes through all the cases, so this also covers switching between layouts and
  // languages while it is open.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    screen.setLanguage(c.language);
    screen.resize(QSize(c.width, 900));
    screen.advance(16ms);
    QQuickItem* first = screen.item(u"settingsFirstColumn");
    QQuickItem* second = screen.item(u"settingsSecondColumn");
    // Both rectangles are mapped to the scene because each column's own rectangle starts from its
    // own origin and the two couldn't be compared.
    const QRectF a = first->mapRectToScene(first->boundingRect());
    const QRectF b = second->mapRectToScene(second->boundingRect());
    if (c.twoColumns) {
      EXPECT_EQ(a.top(), b.top());
      EXPECT_DOUBLE_EQ(a.width(), (c.width - 22) / 2.0);
      // The first column stands at the start: left in English, right in Arabic.
      const bool mirrored = c.language == ScreenLanguage::arabic;
      EXPECT_DOUBLE_EQ(mirrored ? a.left() - b.right() : b.left() - a.right(), 22);
    } else {
      EXPECT_EQ(a.left(), b.left());
      EXPECT_EQ(a.width(), c.width);
      EXPECT_DOUBLE_EQ(b.top() - a.bottom(), 16);
    }
  }
}

TEST_F(PlayerSettingsPanelScreenTest, ALiveChannelGoesFromSubtitlesStraightToQuality) {
  open(PlayTarget::live(u"ch1"_s), QSize(390, 844));
  EXPECT_FALSE(screen.item(u"speedSection")->isVisible());
  QQuickItem* subtitles = screen.item(u"subtitleSection");
  QQuickItem* quality = screen.item(u"qualitySection");
  // At 390 wide the sections are stacked. A gap of exactly 16 shows that the hidden speed section
  // takes up no room and leaves no second gap behind.
  const qreal subtitlesEnd = subtitles->mapRectToScene(subtitles->boundingRect()).bottom();
  EXPECT_DOUBLE_EQ(quality->mapRectToScene(quality->boundingRect()).top() - subtitlesEnd, 16);
}

}  // namespace
}  // namespace zelvo::testing
