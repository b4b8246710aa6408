#include <QAccessible>
#include <QColor>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSemaphore>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/images/image_downloads.h"
#include "data/providers/core_providers.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/browse/poster_grid_layout.h"
#include "features/common/browse/poster_list_model.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/http_test_server.h"
#include "support/screen_test.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kBrowseProbe = testsFileUrl(u"features/common/browse/BrowseProbe.qml");
const QUrl kGridProbe = testsFileUrl(u"features/common/browse/GridProbe.qml");
const QString kAccount = u"acc"_s;

QQuickItem* child(QQuickItem* control, const QString& name) {
  auto* found = control->findChild<QQuickItem*>(name);
  if (!found) {
    throw std::runtime_error("no " + name.toStdString() + " in the control");
  }
  return found;
}

MediaCategory category(const QString& id, const QString& name, qint64 sortIndex, bool adult) {
  return {.accountId = kAccount,
          .kind = ContentKind::movie,
          .id = id,
          .name = name,
          .sortIndex = sortIndex,
          .isAdult = adult};
}

class BrowseTest : public ScreenTest {
 protected:
  BrowseTest() {
    screen.providers().override(
        platformFoldersProvider,
        std::make_shared<PlatformFolders>(
            PlatformFolders{.applicationSupport = folder.path(), .temporary = folder.path()}));
  }

  // Makes `id` the active account, stored when given.
  void useAccount(const std::optional<QString>& id) {
    screen.providers().override(activeAccountIdProvider,
                                std::make_shared<Observable<std::optional<QString>>>(id));
    if (id) {
      zelvo::testing::waitFor(database().write([id](db::Writer& writer) {
        writer.insert<db::AccountsTable>({.id = *id,
                                          .name = *id,
                                          .kind = AccountKind::m3u,
                                          .isDefault = true,
                                          .sortOrder = 0,
                                          .createdAt = QDateTime::fromSecsSinceEpoch(100)});
      }));
    }
  }

  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    const auto l10n = lookupAppLocalizations(
        language == ScreenLanguage::english ? QStringView(u"en") : QStringView(u"ar"));
    const Channel channel{.accountId = kAccount,
                          .id = u"c1"_s,
                          .name = u"News One"_s,
                          .catchupDays = 0,
                          .sortIndex = 0};
    const ContinueItem item{
        .progress = {.accountId = kAccount,
                     .kind = ProgressKind::movie,
                     .itemId = u"m1"_s,
                     .positionMs = 600000,
                     .durationMs = 1200000,
                     .completed = false,
                     .updatedAt = screen.time().clock().now()},
        .movie = Movie{.accountId = kAccount, .id = u"m1"_s, .name = u"Dune"_s, .sortIndex = 0}};
    screen.load(
        ScreenSource::file(kBrowseProbe),
        {{u"continueFace"_s, QVariant::fromValue(continueCardFace(*l10n, item, std::nullopt))},
         {u"liveFace"_s,
          QVariant::fromValue(liveCardFace(channel, std::nullopt, screen.time().clock().now()))}},
        kCompactWindow);
    // The chip row opens the database; let the opening finish before the test can end, as a
    // database destroyed while it opens is touched afterwards.
    zelvo::testing::waitFor(database().read([](db::Reader&) {}));
  }

  // Runs `check` over the probe in English, then in Arabic.
  void inBothLanguages(const std::function<void(ScreenLanguage)>& check) {
    for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
      SCOPED_TRACE(int(language));
      screen.close();
      load(language);
      check(language);
    }
  }

  // How far `piece` lies in from `box`'s start edge: the left in English, the right in Arabic.
  static qreal fromStart(const QRectF& box, const QRectF& piece, ScreenLanguage language) {
    return language == ScreenLanguage::arabic ? box.right() - piece.right()
                                              : piece.left() - box.left();
  }

  ZelvoDatabase& database() { return screen.providers().get(databaseProvider); }

  // The stored favourites of the kind movie, account by account: "account/item".
  QStringList favoriteMovies() {
    // Writes run in order: once this one has run, every toggle asked for before it is stored.
    zelvo::testing::waitFor(database().write([](db::Writer&) {}));
    const auto rows = zelvo::testing::waitFor(
        database().read([](db::Reader& reader) { return reader.select<db::FavoritesTable>(); }));
    QStringList found;
    for (const Favorite& row : rows) {
      if (row.kind == ContentKind::movie) {
        found << row.accountId + u'/' + row.itemId;
      }
    }
    return found;
  }

  void storeCategories(const QList<MediaCategory>& categories) {
    zelvo::testing::waitFor(database().write([categories](db::Writer& writer) {
      for (const MediaCategory& row : categories) {
        writer.insert<db::CategoriesTable>({.accountId = row.accountId,
                                            .kind = row.kind,
                                            .id = row.id,
                                            .name = row.name,
                                            .sortIndex = row.sortIndex,
                                            .isAdult = row.isAdult});
      }
    }));
  }

  QList<QVariant> reports(const char* name) const { return screen.root()->property(name).toList(); }

  QTemporaryDir folder;
};

TEST_F(BrowseTest, TheViewToggleReportsItsButtonsEvenWhenCurrent) {
  for (const auto& [language, grid, list] :
       {std::tuple{ScreenLanguage::english, u"Grid view"_s, u"List view"_s},
        std::tuple{ScreenLanguage::arabic, u"عرض شبكي"_s, u"عرض قائمة"_s}}) {
    screen.close();
    load(language);
    QQuickItem* gridButton = screen.item(u"gridViewButton");
    QQuickItem* listButton = screen.item(u"listViewButton");
    EXPECT_EQ(attached(gridButton, u"Accessible.name"_s).toString(), grid);
    EXPECT_EQ(attached(listButton, u"Accessible.name"_s).toString(), list);
    EXPECT_EQ(attached(gridButton, u"Accessible.role"_s).toInt(), QAccessible::Button);
    EXPECT_TRUE(attached(gridButton, u"Accessible.selected"_s).toBool());
    EXPECT_FALSE(attached(listButton, u"Accessible.selected"_s).toBool());
  }
  screen.click(u"gridViewButton");
  screen.click(u"listViewButton");
  QMetaObject::invokeMethod(screen.item(u"gridViewButton"), "activate");
  EXPECT_EQ(reports("toggleReports"), (QList<QVariant>{true, false, true}));
}

// The fill moves to the current view over 240 ms, also under reduce motion: it is a colour.
TEST_F(BrowseTest, TheViewTogglesFillEasesAlsoUnderReduceMotion) {
  screen.setReduceMotion(true);
  load();
  const PropertyTransition fill = transitionOf(
      screen, child(screen.item(u"listViewButton"), u"viewToggleFill"_s), "color",
      [this] { screen.item(u"toggle")->setProperty("grid", false); }, 48ms, 240ms);
  EXPECT_EQ(fill.after.value<QColor>(), QColor(0x2C, 0x2C, 0x38));
  EXPECT_TRUE(fill.eased());
}

TEST_F(BrowseTest, AddingAFavoriteOffersUndoAndRemovingItIsSilent) {
  useAccount(kAccount);
  load();
  SnackHost& snacks = screen.providers().get(snackHostProvider);
  const QStringList stored{u"acc/m1"_s};

  screen.click(u"favoriteMovie");
  EXPECT_EQ(favoriteMovies(), stored);
  screen.advance(16ms);
  ASSERT_NE(snacks.current(), nullptr);
  EXPECT_EQ(snacks.current()->message(), u"Added to favorites"_s);
  EXPECT_EQ(snacks.current()->actionLabel(), u"Undo"_s);
  EXPECT_EQ(snacks.current()->iconColor(), QColor(0xC9, 0x3F, 0x0E));

  // Undo removes it again and tells nothing more.
  ShownSnack* added = snacks.current();
  added->act();
  screen.advance(500ms);
  EXPECT_EQ(favoriteMovies(), QStringList());
  EXPECT_EQ(snacks.current(), nullptr);

  // Adding again, then removing: only the add speaks.
  screen.click(u"favoriteMovie");
  EXPECT_EQ(favoriteMovies(), stored);
  screen.advance(5s);
  ASSERT_EQ(snacks.current(), nullptr) << "the snack left after its 4 seconds";
  screen.click(u"favoriteMovie");
  EXPECT_EQ(favoriteMovies(), QStringList());
  screen.advance(16ms);
  EXPECT_EQ(snacks.current(), nullptr);
}

TEST_F(BrowseTest, TheSnackSpeaksArabic) {
  useAccount(kAccount);
  load(ScreenLanguage::arabic);
  screen.click(u"favoriteMovie");
  EXPECT_EQ(favoriteMovies(), QStringList{u"acc/m1"_s});
  screen.advance(16ms);
  ShownSnack* snack = screen.providers().get(snackHostProvider).current();
  ASSERT_NE(snack, nullptr);
  EXPECT_EQ(snack->message(), u"أُضيف إلى المفضلة"_s);
  EXPECT_EQ(snack->actionLabel(), u"تراجع"_s);
}

// Favourites belong to a stored account: without an active account the write fails, and a failed
// toggle shows no snack.
TEST_F(BrowseTest, WithoutAnAccountNothingIsStoredAndNothingIsSaid) {
  useAccount(std::nullopt);
  load();
  screen.click(u"favoriteMovie");
  EXPECT_EQ(favoriteMovies(), QStringList());
  screen.advance(16ms);
  EXPECT_EQ(screen.providers().get(snackHostProvider).current(), nullptr);
}

TEST_F(BrowseTest, AFavoriteStoredAfterItsViewWentShowsNoSnack) {
  useAccount(kAccount);
  load();
  // The writing connection is held until the view is gone, so the toggle is stored after it.
  QSemaphore gate;
  auto held = database().write([&gate](db::Writer&) { gate.acquire(); });
  QMetaObject::invokeMethod(screen.item(u"favoriteMovie"), "activate");
  screen.close();
  gate.release();
  zelvo::testing::waitFor(std::move(held));
  EXPECT_EQ(favoriteMovies(), QStringList{u"acc/m1"_s});
  EXPECT_EQ(screen.providers().get(snackHostProvider).current(), nullptr);
}

TEST_F(BrowseTest, TilesPlayTheirItemOverTheCurrentPage) {
  useAccount(kAccount);
  load();
  Router& router = screen.providers().get(appRouterProvider);
  const QVariant episode = QVariant::fromValue(ContinueCardFace{
      .title = u"Show"_s, .meta = u"S1 · E4"_s, .itemId = u"e/4"_s, .seriesId = u"s1"_s});
  for (const auto& [tile, face, location] :
       {std::tuple{u"favoriteChannel"_s, QVariant(), u"/play/live/news%2F1"_s},
        std::tuple{u"liveThumb"_s, QVariant(), u"/play/live/c1"_s},
        std::tuple{u"continueThumb"_s, QVariant(), u"/play/movie/m1"_s},
        std::tuple{u"continueThumb"_s, episode, u"/play/episode/s1/e%2F4"_s}}) {
    if (face.isValid()) {
      screen.root()->setProperty("continueFace", face);
    }
    screen.click(tile);
    EXPECT_EQ(router.location(), location) << tile.toStdString();
    EXPECT_TRUE(router.pop());
  }
}

TEST_F(BrowseTest, CategoryChipsOfferAllThenTheVisibleCategories) {
  useAccount(kAccount);
  storeCategories({category(u"drama"_s, u"Drama"_s, 1, false),
                   category(u"night"_s, u"Late night"_s, 2, true),
                   category(u"kids"_s, u"Kids"_s, 0, false)});
  zelvo::testing::waitFor(
      screen.providers().get(appSettingsProvider).update([](const AppSettings& settings) {
        return settings.copyWith({.adultFilter = true});
      }));
  load();
  screen.advance(100ms);
  // Until the list arrives only "All" shows; then the categories follow by their order.
  for (int turn = 0; turn < 50 && !screen.find(u"chip_drama"); ++turn) {
    zelvo::testing::waitFor(database().write([](db::Writer&) {}));
    screen.advance(16ms);
  }
  EXPECT_EQ(screen.item(u"chipAll")->property("label").toString(), u"All"_s);
  EXPECT_TRUE(attached(screen.item(u"chipAll"), u"Accessible.selected"_s).toBool());
  EXPECT_LT(screen.item(u"chip_kids")->x(), screen.item(u"chip_drama")->x());
  EXPECT_EQ(screen.find(u"chip_night"), nullptr) << "the adult filter hides it";

  screen.click(u"chip_drama");
  screen.click(u"chipAll");
  screen.root()->setProperty("selectedCategory", u"drama"_s);
  screen.click(u"chip_drama");
  EXPECT_EQ(reports("chipReports"), (QList<QVariant>{u"drama"_s, u"all"_s, u"drama"_s}));
  EXPECT_TRUE(attached(screen.item(u"chip_drama"), u"Accessible.selected"_s).toBool());
  EXPECT_FALSE(attached(screen.item(u"chipAll"), u"Accessible.selected"_s).toBool());

  // A selected category that is hidden stays selected, and no chip shows as selected.
  screen.root()->setProperty("selectedCategory", u"night"_s);
  EXPECT_FALSE(attached(screen.item(u"chipAll"), u"Accessible.selected"_s).toBool());
  EXPECT_FALSE(attached(screen.item(u"chip_drama"), u"Accessible.selected"_s).toBool());

  // Turning the filter off brings the hidden category back in its place.
  zelvo::testing::waitFor(
      screen.providers().get(appSettingsProvider).update([](const AppSettings& settings) {
        return settings.copyWith({.adultFilter = false});
      }));
  screen.advance(16ms);
  ASSERT_NE(screen.find(u"chip_night"), nullptr);
  EXPECT_GT(screen.item(u"chip_night")->x(), screen.item(u"chip_drama")->x());
}

TEST_F(BrowseTest, TilesReadAsOneButtonAndKeepTheirCaptionsSilent) {
  for (const auto language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    screen.close();
    load(language);
    QQuickItem* bare = screen.item(u"bareTile");
    EXPECT_FALSE(child(bare, u"tileCaption"_s)->isVisible());
    EXPECT_EQ(bare->height(), child(bare, u"tilePoster"_s)->height())
        << "a poster without caption takes no caption space";
    EXPECT_EQ(attached(child(bare, u"tilePoster"_s), u"Accessible.name"_s).toString(), u"Dune"_s);

    QQuickItem* captioned = screen.item(u"captionTile");
    EXPECT_TRUE(child(captioned, u"tileCaption"_s)->isVisible());
    EXPECT_EQ(child(captioned, u"tileRatingText"_s)->property("text").toString(), u"6.7"_s);
    EXPECT_TRUE(attached(child(captioned, u"tileCaption"_s), u"Accessible.ignored"_s).toBool());

    QQuickItem* channel = screen.item(u"favoriteChannel");
    EXPECT_EQ(attached(channel, u"Accessible.role"_s).toInt(), QAccessible::Button);
    EXPECT_EQ(attached(channel, u"Accessible.name"_s).toString(), u"News One"_s);

    QQuickItem* live = child(screen.item(u"liveCard"), u"liveThumb"_s);
    EXPECT_EQ(attached(live, u"Accessible.role"_s).toInt(), QAccessible::Button);
    EXPECT_EQ(attached(live, u"Accessible.name"_s).toString(), u"News One, News One"_s);

    QQuickItem* resume = child(screen.item(u"continueCard"), u"continueThumb"_s);
    const QString meta =
        child(screen.item(u"continueCard"), u"continueMeta"_s)->property("text").toString();
    EXPECT_FALSE(meta.isEmpty());
    EXPECT_EQ(attached(resume, u"Accessible.name"_s).toString(), u"Dune, "_s + meta);
  }
  screen.click(child(screen.item(u"bareTile"), u"tilePoster"_s));
  EXPECT_EQ(screen.root()->property("posterTaps").toInt(), 1);
}

// The play mark of a continue card sits 4 from the thumbnail's start edge and 6 from its bottom:
// at the left in English and at the right in Arabic.
TEST_F(BrowseTest, TheContinueCardsPlayMarkSitsAtTheStartCorner) {
  inBothLanguages([&](ScreenLanguage language) {
    QQuickItem* card = screen.item(u"continueCard");
    const QRectF thumb = sceneRect(child(card, u"continueThumb"_s));
    const QRectF play = sceneRect(child(card, u"continuePlay"_s));
    EXPECT_EQ(play.size(), QSizeF(34, 34));
    EXPECT_EQ(fromStart(thumb, play, language), 4);
    EXPECT_EQ(thumb.bottom() - play.bottom(), 6);
  });
}

// The live card's badge sits 2 from its thumbnail's start edge and top, the channel's logo 2 from
// its start edge and bottom: at the left in English and at the right in Arabic.
TEST_F(BrowseTest, TheLiveCardsBadgeAndLogoSitAtTheStartCorners) {
  inBothLanguages([&](ScreenLanguage language) {
    QQuickItem* card = screen.item(u"liveCard");
    const QRectF thumb = sceneRect(child(card, u"liveThumb"_s));
    const QRectF badge = sceneRect(child(card, u"liveBadge"_s));
    const QRectF logo = sceneRect(child(card, u"liveLogo"_s));
    EXPECT_EQ(fromStart(thumb, badge, language), 2);
    EXPECT_EQ(badge.top() - thumb.top(), 2);
    EXPECT_EQ(fromStart(thumb, logo, language), 2);
    EXPECT_EQ(thumb.bottom() - logo.bottom(), 2);
  });
}

TEST_F(BrowseTest, ALiveCardWithoutGuideShowsTheChannelGradientAndNoProgramme) {
  load();
  QQuickItem* card = screen.item(u"liveCard");
  EXPECT_EQ(child(card, u"liveTitle"_s)->property("text").toString(), u"News One"_s);
  EXPECT_FALSE(child(card, u"liveTimeRange"_s)->isVisible());
  EXPECT_FALSE(child(card, u"liveProgress"_s)->isVisible());
  EXPECT_TRUE(child(card, u"liveArtworkGradient"_s)->isVisible());
  EXPECT_FALSE(child(card, u"liveArtworkImage"_s)->isVisible());
}

TEST_F(BrowseTest, ARailWithoutItemsTakesNoSpace) {
  load();
  QQuickItem* rail = screen.item(u"emptyRail");
  EXPECT_FALSE(rail->isVisible());
  EXPECT_EQ(rail->height(), 0);
  screen.root()->setProperty("railCount", 3);
  EXPECT_TRUE(rail->isVisible());
  EXPECT_GT(rail->height(), 60);
}

// `count` posters titled "Movie 1" to "Movie <count>", for the grid probe.
QList<PosterListEntry> posterEntries(int count, const QString& prefix = u"Movie"_s) {
  QList<PosterListEntry> entries;
  for (int index = 0; index < count; ++index) {
    entries.append({.itemId = Utf8Text(QString::number(index)),
                    .title = Utf8Text(u"%1 %2"_s.arg(prefix).arg(index + 1))});
  }
  return entries;
}

class PosterGridTest : public ScreenTest {
 protected:
  // The grid goes before the model it shows, with the delegates it pooled for reuse.
  ~PosterGridTest() override {
    screen.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QQuickItem* loadGrid(int count, QSize window = kCompactWindow,
                       ScreenLanguage language = ScreenLanguage::english) {
    screen.close();
    screen.setLanguage(language);
    posters.setEntries(posterEntries(count));
    return screen.load(ScreenSource::file(kGridProbe),
                       {{u"model"_s, QVariant::fromValue<QObject*>(&posters)}}, window);
  }

  // The tiles shown (rows kept for reuse are hidden) named `name`.
  std::vector<QQuickItem*> shownTiles(const QString& name) const {
    std::vector<QQuickItem*> tiles = screen.findAll(name);
    std::erase_if(tiles, [](QQuickItem* tile) { return !tile->isVisible(); });
    return tiles;
  }

  // The titles of the tiles on screen, by cell: every tile must show its own cell's item.
  void expectTilesShowTheirItems(const QString& prefix = u"Movie"_s) {
    QQuickItem* grid = screen.root();
    const double row = grid->property("cellHeight").toDouble();
    const double top = grid->property("contentY").toDouble();
    const int firstRow = int(top / row);
    const int columns = grid->property("layout").value<PosterGridLayout>().columns;
    const int count = int(posters.rowCount());
    const int lastCell = std::min(count, (firstRow + int(grid->height() / row) + 1) * columns);
    for (int cell = firstRow * columns; cell < lastCell; ++cell) {
      const std::vector<QQuickItem*> tiles = shownTiles(u"tile_%1"_s.arg(cell));
      ASSERT_EQ(tiles.size(), 1u) << "one tile for cell " << cell;
      EXPECT_EQ(tiles.front()->property("title").toString(), u"%1 %2"_s.arg(prefix).arg(cell + 1));
    }
    EXPECT_TRUE(shownTiles(u"tile_%1"_s.arg(count)).empty()) << "no tile past the end";
  }

  // Shows `count` posters in folders of the test's own; the server answers the pictures of those
  // before `servedLateFrom` at once and holds the others back: a download of one of those stays in
  // flight until the grid lets go of it.
  void showPostersServedLate(HttpTestServer& server, const QTemporaryDir& folder, int count,
                             int servedLateFrom = 0) {
    screen.providers().override(
        platformFoldersProvider,
        std::make_shared<PlatformFolders>(
            PlatformFolders{.applicationSupport = folder.path(), .temporary = folder.path()}));
    QList<PosterListEntry> entries = posterEntries(count);
    for (int index = 0; index < count; ++index) {
      const QString target = u"/poster/%1.jpg"_s.arg(index);
      server.route(target, index < servedLateFrom
                               ? Response{.body = "at once"}
                               : Response{.body = "late",
                                          .interruption = Interruption::stallBeforeHeaders()});
      entries[index].poster = Utf8Text(server.url(target).toString());
    }
    posters.setEntries(entries);
    screen.advance(16ms);
  }

  static int cellAsked(const Request& request) {
    return request.path.section(u'/', 2, 2).section(u'.', 0, 0).toInt();
  }

  PosterListModel posters;
};

// The grid's cells start at the side inset and run from the start edge, 12 apart, in both
// directions; a wide window takes more columns and the wider inset.
TEST_F(PosterGridTest, CellsRunFromTheStartInsetInBothDirections) {
  struct Case {
    ScreenLanguage language;
    QSize window;
    int columns;
    double inset;
  };
  for (const Case& c : {Case{ScreenLanguage::english, kCompactWindow, 3, 20},
                        Case{ScreenLanguage::arabic, kCompactWindow, 3, 20},
                        Case{ScreenLanguage::english, kExpandedWindow, 8, 32},
                        Case{ScreenLanguage::arabic, kExpandedWindow, 8, 32}}) {
    loadGrid(40, c.window, c.language);
    const double width = c.window.width();
    const double cell = (width - 2 * c.inset - 12 * (c.columns - 1)) / c.columns;
    const bool mirrored = c.language == ScreenLanguage::arabic;
    for (int column = 0; column < c.columns; ++column) {
      QQuickItem* tile = screen.item(u"tile_%1"_s.arg(column));
      const double start = c.inset + column * (cell + 12);
      const double left = tile->mapToScene({0, 0}).x();
      EXPECT_NEAR(mirrored ? width - left - tile->width() : left, start, 0.05)
          << "column " << column << " of " << c.window.width();
      EXPECT_NEAR(tile->width(), cell, 0.01);
      EXPECT_NEAR(tile->mapToScene({0, 0}).y(), 0, 0.01);
    }
    QQuickItem* below = screen.item(u"tile_%1"_s.arg(c.columns));
    EXPECT_NEAR(below->mapToScene({0, 0}).y(), 1.5 * cell + 8 + 40 + 18, 0.05) << "the next row";
  }
}

// Scrolling far through a long grid keeps only the cells near the view alive, whatever the pace of
// the scroll, and every cell reused on the way shows its new item.
TEST_F(PosterGridTest, ScrollingFarKeepsOnlyTheCellsNearTheViewEachShowingItsItem) {
  for (const int rowsAFrame : {1, 5}) {
    QQuickItem* grid = loadGrid(451);
    const double row = grid->property("cellHeight").toDouble();
    const double end = grid->property("contentHeight").toDouble() - grid->height();
    // The three columns of a compact window, over the rows in view and one either side.
    const int nearView = 3 * (int(std::ceil(grid->height() / row)) + 2);
    EXPECT_LE(grid->property("alive").toInt(), nearView) << "the first screenful";
    int mostAlive = 0;
    for (double y = 0; y <= end; y += rowsAFrame * row) {
      grid->setProperty("contentY", y);
      screen.advance(16ms);
      mostAlive = std::max(mostAlive, grid->property("alive").toInt());
      if (int(y / row) % 20 == 7) {
        expectTilesShowTheirItems();
      }
    }
    grid->setProperty("contentY", end);
    screen.advance(16ms);
    expectTilesShowTheirItems();
    EXPECT_EQ(shownTiles(u"tile_450"_s).size(), 1u) << "the last row, of one cell";
    // A frame that jumps past the view takes the cells that left it.
    EXPECT_LE(mostAlive, 2 * nearView) << rowsAFrame << " rows a frame";
    grid->setProperty("contentY", 0);
    screen.advance(16ms);
    expectTilesShowTheirItems();
  }
}

// Tab visits the posters in the grid's order, also after rows were reused out of turn by a scroll
// down and back up.
TEST_F(PosterGridTest, TabVisitsThePostersInTheGridsOrder) {
  QQuickItem* grid = loadGrid(451);
  const double row = grid->property("cellHeight").toDouble();
  for (const int top : {12, 30, 9, 10}) {
    grid->setProperty("contentY", top * row);
    screen.advance(16ms);
  }
  child(screen.item(u"tile_30"_s), u"tilePoster"_s)->forceActiveFocus(Qt::TabFocusReason);
  for (int cell = 31; cell < 37; ++cell) {
    screen.pressKey(Qt::Key_Tab);
    QQuickItem* focused = screen.focusedItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->parentItem()->objectName(), u"tile_%1"_s.arg(cell));
  }
}

// The tile that has the keyboard's focus: its cell's number, or -1 when no tile has it.
int focusedCell(const ScreenStage& stage) {
  QQuickItem* focused = stage.focusedItem();
  if (!focused || !focused->parentItem()) {
    return -1;
  }
  const QString name = focused->parentItem()->objectName();
  return name.startsWith(u"tile_"_s) ? name.mid(5).toInt() : -1;
}

// The arrow keys move the focus between the posters of a 3-column grid of 451 (a last row of
// one): along the rows and on across their ends, mirrored in Arabic, up and down a column and
// into the short last row, never off the grid; the poster reached shows its ring and speaks its
// title, and a poster out of view is scrolled into it.
TEST_F(PosterGridTest, ArrowKeysMoveTheFocusFromPosterToPoster) {
  struct Step {
    Qt::Key key;
    int cell;
  };
  struct Case {
    ScreenLanguage language;
    int start;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {ScreenLanguage::english,
       4,
       {{Qt::Key_Right, 5},
        {Qt::Key_Right, 6},
        {Qt::Key_Left, 5},
        {Qt::Key_Down, 8},
        {Qt::Key_Up, 5},
        {Qt::Key_Up, 2},
        {Qt::Key_Up, 2},
        {Qt::Key_Left, 1},
        {Qt::Key_Left, 0},
        {Qt::Key_Left, 0}}},
      {ScreenLanguage::arabic,
       4,
       {{Qt::Key_Left, 5},
        {Qt::Key_Left, 6},
        {Qt::Key_Right, 5},
        {Qt::Key_Down, 8},
        {Qt::Key_Right, 7}}},
      {ScreenLanguage::english,
       446,
       {{Qt::Key_Down, 449}, {Qt::Key_Right, 450}, {Qt::Key_Right, 450}, {Qt::Key_Up, 447}}},
      {ScreenLanguage::english,
       448,
       {{Qt::Key_Down, 450}, {Qt::Key_Down, 450}, {Qt::Key_Left, 449}}},
  };
  for (const Case& c : cases) {
    QQuickItem* grid = loadGrid(451, kCompactWindow, c.language);
    const double row = grid->property("cellHeight").toDouble();
    grid->setProperty("contentY", (c.start / 3) * row);
    screen.advance(16ms);
    child(screen.item(u"tile_%1"_s.arg(c.start)), u"tilePoster"_s)
        ->forceActiveFocus(Qt::TabFocusReason);
    for (const Step& step : c.steps) {
      screen.pressKey(step.key);
      screen.advance(16ms);
      ASSERT_EQ(focusedCell(screen), step.cell) << "after key " << step.key << " from " << c.start;
      QQuickItem* poster = screen.focusedItem();
      EXPECT_TRUE(child(poster, u"posterRing"_s)->isVisible()) << step.cell;
      EXPECT_EQ(QAccessible::queryAccessibleInterface(poster)->text(QAccessible::Name),
                u"Movie %1"_s.arg(step.cell + 1));
    }
  }
}

// Holding Down from the first poster walks its column to the grid's end: each poster reached is
// scrolled wholly into view; Up walks back to the top.
TEST_F(PosterGridTest, TheFocusedPosterIsScrolledIntoView) {
  QQuickItem* grid = loadGrid(451);
  child(screen.item(u"tile_1"_s), u"tilePoster"_s)->forceActiveFocus(Qt::TabFocusReason);
  const auto expectInView = [&](int cell) {
    QQuickItem* tile = screen.focusedItem()->parentItem();
    ASSERT_EQ(focusedCell(screen), cell);
    const double top = tile->mapToScene({0, 0}).y();
    EXPECT_GE(top, -0.5) << cell;
    EXPECT_LE(top + tile->height(), grid->height() + 0.5) << cell;
  };
  for (int cell = 4; cell < 451; cell += 3) {
    screen.pressKey(Qt::Key_Down);
    screen.advance(16ms);
    expectInView(cell);
  }
  for (int cell = 448 - 3; cell >= 1; cell -= 3) {
    screen.pressKey(Qt::Key_Up);
    screen.advance(16ms);
    expectInView(cell);
  }
}

// Scrolling far through posters whose pictures never come asks the server only for a few of them:
// at most six at a time, the pictures of posters that left the view are cancelled or never asked
// for, and the six the grid waits for at the end are those of posters at the view.
TEST_F(PosterGridTest, PicturesOfPostersScrolledPastAreCancelledOrNeverAskedFor) {
  QTemporaryDir folder;
  HttpTestServer server;
  QQuickItem* grid = loadGrid(0);
  showPostersServedLate(server, folder, 451);
  const double row = grid->property("cellHeight").toDouble();
  constexpr int kLastTop = 120;
  for (int top = 5; top <= kLastTop; top += 5) {
    grid->setProperty("contentY", top * row);
    screen.advance(16ms);
  }
  // Rows that left the view are hidden two frames later, which lets go of their pictures.
  screen.advance(48ms);
  // The six the server holds then are of posters in view or in the rows made just past it (the
  // view's other posters wait their turn), once the requests cancelled before have closed.
  const int firstInView = 3 * (kLastTop - 2);
  const int lastInView = 3 * (kLastTop + int(std::ceil(grid->height() / row)) + 2);
  const auto inView = [&](const Request& request) {
    return cellAsked(request) >= firstInView && cellAsked(request) < lastInView;
  };
  EXPECT_TRUE(waitUntil([&] {
    const QList<Request> waiting = server.stalledRequests();
    return waiting.size() == 6 && std::all_of(waiting.begin(), waiting.end(), inView);
  }));
  for (const Request& request : server.stalledRequests()) {
    EXPECT_TRUE(inView(request)) << request.path.toStdString();
  }
  const DownloadTally tally = screen.providers().get(imageCacheProvider).downloads()->tally();
  EXPECT_EQ(tally.failed, 0) << "the view's pictures waited for others to time out";
  EXPECT_LE(server.requests().size(), tally.started) << "one request a picture at most";
  // Six for the first view and for each scroll step, and six more for the view at the end, which
  // a busy machine can reach only after the step before it was cancelled.
  EXPECT_LE(tally.started, 6 * (kLastTop / 5 + 2)) << "six at a time, a frame at most";
  // The posters the view passed over, three a row: most of their pictures never reach the server.
  const int postersPassed = 3 * (kLastTop + int(std::ceil(grid->height() / row)));
  EXPECT_LT(server.requests().size(), postersPassed / 2) << "most were never asked for";
}

// Rows a shorter view no longer needs are kept for reuse, hidden once a frame has gone by; hidden,
// their posters let go of the pictures they were downloading, which would otherwise hold the
// downloads that posters still shown wait for.
TEST_F(PosterGridTest, RowsKeptForReuseGiveUpTheirPictures) {
  QTemporaryDir folder;
  HttpTestServer server;
  QQuickItem* grid = loadGrid(0);
  const double row = grid->property("cellHeight").toDouble();
  const int rowsShown = int(std::ceil(grid->height() / row));
  ASSERT_GE(rowsShown, 4);
  // The first two rows' pictures come at once, so the downloads in flight are the later rows'.
  showPostersServedLate(server, folder, 3 * rowsShown, 6);
  ASSERT_TRUE(waitUntil([&] { return server.stalledRequests().size() == 6; }));
  // Only the first row stays on screen; the rows below and beyond the list's own margin go to
  // its pool, where nothing else takes them.
  screen.resize({kCompactWindow.width(), 40});
  for (int frame = 0; frame < 3; ++frame) {
    screen.advance(16ms);
  }
  EXPECT_TRUE(waitUntil([&] { return server.stalledRequests().empty(); }));
  const DownloadTally tally = screen.providers().get(imageCacheProvider).downloads()->tally();
  EXPECT_EQ(tally.cancelled, 6) << "the hidden rows' downloads ran on until they timed out";
  EXPECT_EQ(tally.failed, 0);
}

// A model that changes under the grid shows its new items in the cells it has: fewer items drop
// the cells past the end, more add them, and a wider window takes more columns.
TEST_F(PosterGridTest, FollowsItsModelAndWidth) {
  loadGrid(40);
  posters.setEntries(posterEntries(4, u"Series"_s));
  screen.advance(16ms);
  expectTilesShowTheirItems(u"Series"_s);
  posters.setEntries(posterEntries(0));
  screen.advance(16ms);
  EXPECT_EQ(screen.root()->property("alive").toInt(), 0);
  EXPECT_EQ(screen.root()->property("contentHeight").toDouble(), 0);
  posters.setEntries(posterEntries(40));
  screen.advance(16ms);
  expectTilesShowTheirItems();
  screen.resize(kExpandedWindow);
  screen.advance(16ms);
  EXPECT_EQ(screen.root()->property("layout").value<PosterGridLayout>().columns, 8);
  expectTilesShowTheirItems();
  EXPECT_NEAR(screen.item(u"tile_8"_s)->mapToScene({0, 0}).x(), 32, 0.05) << "the second row";
}

}  // namespace
}  // namespace zelvo::testing
