/*
 * Checks the plain functions behind the browse screens: grid size and arrow keys, the "new" mark,
 * rating and language texts, card contents and the category filter. No screen is loaded; each test
 * passes literal values in and compares what comes back, mostly from a table of cases whose
 * failure message names the case. The card tests build their rows with the small helpers in the
 * middle of the file, which take as arguments the fields that vary and fix the rest. Times are
 * counted from one constant moment.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <chrono>
#include <limits>
#include <optional>

#include "features/common/browse/category_providers.h"
#include "features/common/browse/language_names.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/browse/poster_grid_layout.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

// A fixed moment in UTC, passed in as the current time, so results depend on neither the clock nor
// the time zone of the machine.
const QDateTime kNow(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

// Whole columns of 136 are counted, then held between 3 and 10: 543 / 136 is 3.99 and gives 3, 544
// / 136 is exactly 4. NaN and infinity need an answer before any conversion to int, which is
// undefined for them in C++.
TEST(PosterColumnsTest, OneColumnPer136PixelsFromThreeToTen) {
  const std::pair<double, int> cases[] = {
      {0, 3},
      {407, 3},
      {408, 3},
      {543, 3},
      {544, 4},
      {1359, 9},
      {1360, 10},
      {5000, 10},
      {-20, 3},
      {std::numeric_limits<double>::quiet_NaN(), 3},
      {std::numeric_limits<double>::infinity(), 10},
  };
  for (const auto& [width, columns] : cases) {
    EXPECT_EQ(posterColumns(width), columns) << "width " << width;
  }
}

TEST(PosterGridLayoutTest, CellsAreTwoToThreePostersPlusTheCaption) {
  // Compact: 390 − 40 = 350 → 3 columns of (350 − 24) / 3.
  const PosterGridLayout compact = posterGridLayout(390, true, 0);
  // 350 / 136 would give 2 columns, so the minimum of 3 applies and cells become narrower than
  // 136. The 24 is two gaps of 12, which leaves 326 / 3 = 108.67 for a cell. Its height is 1.5
  // times that, 163, plus 8 even without a caption, so 171.
  EXPECT_EQ(compact.sideInset, 20);
  EXPECT_EQ(compact.columns, 3);
  EXPECT_DOUBLE_EQ(compact.cellWidth, 326.0 / 3);
  EXPECT_DOUBLE_EQ(compact.cellHeight, 1.5 * 326.0 / 3 + 8);

  // Wider windows: 1280 − 64 = 1216 → 8 columns; a caption adds its height and keeps the width.
  const PosterGridLayout wide = posterGridLayout(1280, false, 0);
  const PosterGridLayout captioned = posterGridLayout(1280, false, 40);
  EXPECT_EQ(wide.sideInset, 32);
  EXPECT_EQ(wide.columns, 8);
  // 1216 / 136 is 8.94, so 8 columns with 7 gaps between them: (1216 − 84) / 8 = 141.5.
  EXPECT_DOUBLE_EQ(wide.cellWidth, (1216.0 - 7 * 12) / 8);
  EXPECT_DOUBLE_EQ(captioned.cellWidth, wide.cellWidth);
  EXPECT_DOUBLE_EQ(captioned.cellHeight, wide.cellHeight + 40);
  EXPECT_EQ(wide.columnGap, 12);
  EXPECT_EQ(wide.rowGap, 18);
}

// Arrow keys over a grid of 11 cells in 4 columns (a last row of 3): within rows and on across
// their ends, the same column up and down, the short last row's last cell below a longer column,
// mirrored Left and Right, and nothing for chords, other keys or moves off the grid.
TEST(PosterGridKeyTargetTest, ArrowsMoveAlongRowsAndColumns) {
  struct Case {
    int cell;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool mirrored;
    int target;
  };
  // The rows are cells 0–3, 4–7 and 8–10, and -1 means no move. Down from 7 would be 11, past the
  // end, but a row lies below, so it stops at 10; down from 9 finds no row. Mirroring swaps Left
  // and Right and leaves Up alone. Shift and Control block a move, while KeypadModifier does not,
  // as Qt also sets it for the arrows on a keypad. A start outside the grid, such as 11 or -1,
  // goes nowhere, even where the step would land on a cell.
  const Case cases[] = {
      {5, Qt::Key_Right, {}, false, 6},
      {3, Qt::Key_Right, {}, false, 4},
      {4, Qt::Key_Left, {}, false, 3},
      {0, Qt::Key_Left, {}, false, -1},
      {10, Qt::Key_Right, {}, false, -1},
      {5, Qt::Key_Left, {}, true, 6},
      {4, Qt::Key_Right, {}, true, 3},
      {0, Qt::Key_Right, {}, true, -1},
      {6, Qt::Key_Up, {}, false, 2},
      {2, Qt::Key_Up, {}, false, -1},
      {2, Qt::Key_Down, {}, false, 6},
      {6, Qt::Key_Down, {}, false, 10},
      {7, Qt::Key_Down, {}, false, 10},
      {9, Qt::Key_Down, {}, false, -1},
      {9, Qt::Key_Up, {}, true, 5},
      {5, Qt::Key_Right, Qt::ShiftModifier, false, -1},
      {5, Qt::Key_Down, Qt::ControlModifier, false, -1},
      {5, Qt::Key_Right, Qt::KeypadModifier, false, 6},
      {5, Qt::Key_Tab, {}, false, -1},
      {11, Qt::Key_Left, {}, false, -1},
      {-1, Qt::Key_Right, {}, false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(posterGridKeyTarget(c.cell, 11, 4, c.key, c.modifiers, c.mirrored), c.target)
        << "cell " << c.cell << " key " << c.key << " mirrored " << c.mirrored;
  }
  EXPECT_EQ(posterGridKeyTarget(0, 1, 3, Qt::Key_Down, {}, false), -1) << "a lone cell";
  // Zero columns has to be caught before any row arithmetic divides by it.
  EXPECT_EQ(posterGridKeyTarget(0, 5, 0, Qt::Key_Right, {}, false), -1) << "no columns yet";
}

TEST(IsNewTest, LessThanThirtyDaysBeforeNowOrLater) {
  // The limit is exclusive: exactly 30 days ago is no longer new, one millisecond less still is.
  // Thirty days are 2,592,000,000 ms, more than a 32-bit int holds, hence the LL. A missing date
  // and an invalid one both count as not new.
  const std::pair<std::optional<QDateTime>, bool> cases[] = {
      {kNow.addDays(-30).addSecs(3600), true},  // 29 days and 23 hours ago
      {kNow.addMSecs(-(30LL * 86400 * 1000) + 1), true},
      {kNow.addDays(-30), false},
      {kNow.addDays(-400), false},
      {kNow, true},
      {kNow.addDays(2), true},  // a date in the future
      {std::nullopt, false},
      {QDateTime(), false},
  };
  for (const auto& [date, expected] : cases) {
    EXPECT_EQ(isNew(date, kNow), expected)
        << (date ? date->toString(Qt::ISODate).toStdString() : "none");
  }
}

TEST(RatingTextTest, ExactlyOneDecimal) {
  // 9.95 gives 9.9 because the nearest double lies slightly below 9.95, so rounding to one decimal
  // goes down.
  const std::pair<double, QString> cases[] = {
      {7, u"7.0"_s}, {6.66, u"6.7"_s}, {0, u"0.0"_s}, {9.95, u"9.9"_s}, {10, u"10.0"_s}};
  for (const auto& [rating, text] : cases) {
    EXPECT_EQ(ratingText(rating), text) << rating;
  }
}

TEST(LanguageNamesTest, SixLanguagesByExactCodeInBothInterfaceLanguages) {
  const auto en = lookupAppLocalizations(u"en");
  const auto ar = lookupAppLocalizations(u"ar");
  struct Case {
    QString code;
    QString english;
    QString arabic;
    QString endonym;
  };
  const Case cases[] = {
      {u"ar"_s, u"Arabic"_s, u"العربية"_s, u"العربية"_s},
      {u"en"_s, u"English"_s, u"الإنجليزية"_s, u"English"_s},
      {u"fr"_s, u"French"_s, u"الفرنسية"_s, u"Français"_s},
      {u"es"_s, u"Spanish"_s, u"الإسبانية"_s, u"Español"_s},
      {u"de"_s, u"German"_s, u"الألمانية"_s, u"Deutsch"_s},
      {u"tr"_s, u"Turkish"_s, u"التركية"_s, u"Türkçe"_s},
      // Anything else is shown as it is, upper-case and three-letter forms included.
      {u"pt"_s, u"pt"_s, u"pt"_s, u"pt"_s},
      {u"EN"_s, u"EN"_s, u"EN"_s, u"EN"_s},
      {u"ara"_s, u"ara"_s, u"ara"_s, u"ara"_s},
      {QString(), QString(), QString(), QString()},
  };
  // The endonym takes no localisations, as a language's name for itself is the same in both
  // interfaces.
  for (const Case& c : cases) {
    EXPECT_EQ(languageName(*en, c.code), c.english) << c.code.toStdString();
    EXPECT_EQ(languageName(*ar, c.code), c.arabic) << c.code.toStdString();
    EXPECT_EQ(languageEndonym(c.code), c.endonym) << c.code.toStdString();
  }
}

// The ids in these helpers hold a space or a slash, so the tests also show that a card passes ids
// on without escaping them.
Movie movie(std::optional<QString> poster) {
  return {.accountId = u"a"_s, .id = u"m 1"_s, .name = u"Dune"_s, .poster = poster, .sortIndex = 0};
}

Show show(std::optional<QString> cover, std::optional<QString> backdrop) {
  return {.accountId = u"a"_s,
          .id = u"s1"_s,
          .name = u"Dark"_s,
          .cover = cover,
          .backdrop = backdrop,
          .sortIndex = 0};
}

// Its seriesId matches the id in show(). Season and episode differ, so swapping them would show in
// the card's text.
Episode episode(std::optional<QString> still) {
  return {.accountId = u"a"_s,
          .id = u"e/4"_s,
          .seriesId = u"s1"_s,
          .season = 3,
          .episode = 4,
          .title = u"Pilot"_s,
          .still = still};
}

WatchProgress progress(ProgressKind kind, QString itemId, qint64 position, qint64 duration) {
  return {.accountId = u"a"_s,
          .kind = kind,
          .itemId = std::move(itemId),
          .positionMs = position,
          .durationMs = duration,
          .completed = false,
          .updatedAt = kNow};
}

TEST(ContinueCardFaceTest, TitleMetaAndPlaceOfAnEpisode) {
  const auto en = lookupAppLocalizations(u"en");
  const auto ar = lookupAppLocalizations(u"ar");
  // At position 0 the time left is the whole length, 95 minutes. The expected text takes its
  // wording from Fmt::left, so this test is about how the parts are joined.
  const ContinueItem item{.progress = progress(ProgressKind::episode, u"e/4"_s, 0, 95 * 60000),
                          .episode = episode(u"http://x/still.jpg"_s),
                          .show = show(u"http://x/cover.jpg"_s, u"http://x/back.jpg"_s)};
  const ContinueCardFace face = continueCardFace(*en, item, std::nullopt);
  EXPECT_EQ(face.title, u"Dark"_s);
  EXPECT_EQ(face.meta, u"S3 · E4 · "_s + Fmt::left(*en, 95min));
  EXPECT_EQ(face.artwork, u"http://x/still.jpg"_s);
  EXPECT_EQ(face.itemId, u"e/4"_s);
  EXPECT_EQ(face.seriesId, u"s1"_s);
  EXPECT_EQ(face.semanticLabel(), u"Dark, "_s + face.meta);
  // U+2068 and U+2069 open and close a directional isolate around each part, so a letter and its
  // number stay together within the right-to-left line.
  EXPECT_TRUE(continueCardFace(*ar, item, std::nullopt)
                  .meta.startsWith(u"\u2068م3\u2069 · \u2068ح4\u2069 · "_s));

  ContinueItem orphan = item;
  orphan.show.reset();
  EXPECT_EQ(continueCardFace(*en, orphan, std::nullopt).title, u"Pilot"_s)
      << "without its series row an episode shows its own title";
}

TEST(ContinueCardFaceTest, PictureIsTheFirstThereIs) {
  const auto en = lookupAppLocalizations(u"en");
  const std::optional<QString> none;
  struct Case {
    const char* what;
    ContinueItem item;
    std::optional<QString> detailsBackdrop;
    QString artwork;
  };
  const WatchProgress episodeProgress = progress(ProgressKind::episode, u"e/4"_s, 0, 1000);
  const WatchProgress movieProgress = progress(ProgressKind::movie, u"m 1"_s, 0, 1000);
  // An episode tries its still, then the series backdrop, then the series cover; a movie tries the
  // details backdrop, then its poster. An empty string counts as missing, as the second case shows
  // with an empty still. When nothing is left the artwork is empty.
  const Case cases[] = {
      {"episode without still: series backdrop",
       {.progress = episodeProgress, .episode = episode(none), .show = show(u"c"_s, u"b"_s)},
       none,
       u"b"_s},
      {"episode without still or backdrop: series cover",
       {.progress = episodeProgress, .episode = episode(u""_s), .show = show(u"c"_s, none)},
       none,
       u"c"_s},
      {"episode: a movie backdrop never counts",
       {.progress = episodeProgress, .episode = episode(none), .show = show(none, none)},
       u"d"_s,
       QString()},
      {"movie: details backdrop before poster",
       {.progress = movieProgress, .movie = movie(u"p"_s)},
       u"d"_s,
       u"d"_s},
      {"movie on a playlist account (no details): poster",
       {.progress = movieProgress, .movie = movie(u"p"_s)},
       none,
       u"p"_s},
      {"movie with nothing", {.progress = movieProgress, .movie = movie(none)}, none, QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(continueCardFace(*en, c.item, c.detailsBackdrop).artwork, c.artwork) << c.what;
  }
}

TEST(ContinueCardFaceTest, MovieFigures) {
  const auto en = lookupAppLocalizations(u"en");
  // Thirty minutes watched of a length of 0: the plain difference would be −30 minutes and the
  // fraction a division by zero, so both have to come out as 0.
  const ContinueItem item{.progress = progress(ProgressKind::movie, u"m 1"_s, 30 * 60000, 0),
                          .movie = movie(std::nullopt)};
  const ContinueCardFace face = continueCardFace(*en, item, std::nullopt);
  EXPECT_EQ(face.title, u"Dune"_s);
  EXPECT_EQ(face.fraction, 0) << "an unknown length shows an empty bar";
  EXPECT_EQ(face.meta, Fmt::left(*en, 0ms)) << "the time left is never negative";
  EXPECT_EQ(face.itemId, u"m 1"_s);
  EXPECT_EQ(face.seriesId, QString());

  // Progress whose movie row is absent: the title is empty, but the bar still works from the
  // progress alone, 250 / 1000 = 0.25.
  const ContinueItem gone{.progress = progress(ProgressKind::movie, u"m 1"_s, 250, 1000)};
  EXPECT_EQ(continueCardFace(*en, gone, std::nullopt).title, QString());
  EXPECT_DOUBLE_EQ(continueCardFace(*en, gone, std::nullopt).fraction, 0.25);
}

TEST(LiveCardFaceTest, GuideOrChannelName) {
  const Channel channel{.accountId = u"a"_s,
                        .id = u"news/1"_s,
                        .name = u"News One"_s,
                        .logo = u"http://x/logo.png"_s,
                        .catchupDays = 0,
                        .sortIndex = 0};
  // Without a programme the channel's name becomes the title, and the artwork stays empty although
  // the channel has a logo.
  const LiveCardFace bare = liveCardFace(channel, std::nullopt, kNow);
  EXPECT_EQ(bare.title, u"News One"_s);
  EXPECT_FALSE(bare.hasProgramme);
  EXPECT_TRUE(bare.timeRange.isEmpty());
  EXPECT_TRUE(bare.artwork.isEmpty());
  EXPECT_EQ(bare.channelId, u"news/1"_s);
  EXPECT_EQ(liveCardFace(channel, NowNext{}, kNow), bare) << "a guide with nothing on now";

  // On for 15 of its 60 minutes at kNow, hence the progress of 0.25 below. Its channelId differs
  // from the channel's id, and the card is filled all the same: the caller has to pass the guide
  // that belongs to the channel.
  const EpgProgramme evening{.accountId = u"a"_s,
                             .channelId = u"news"_s,
                             .start = kNow.addSecs(-15 * 60),
                             .stop = kNow.addSecs(45 * 60),
                             .title = u"Evening news"_s,
                             .image = u"http://x/p.jpg"_s};
  const LiveCardFace live = liveCardFace(channel, NowNext{.now = evening}, kNow);
  EXPECT_EQ(live.title, u"Evening news"_s);
  EXPECT_EQ(live.semanticLabel(), u"News One, Evening news"_s);
  EXPECT_TRUE(live.hasProgramme);
  EXPECT_EQ(live.artwork, u"http://x/p.jpg"_s);
  EXPECT_DOUBLE_EQ(live.progress, 0.25);
  // U+2066 opens a left-to-right isolate, which keeps the start time before the stop time inside
  // right-to-left text.
  EXPECT_TRUE(live.timeRange.startsWith(QChar(0x2066)));
}

TEST(VisibleCategoriesTest, HiddenCategoriesLeaveTheOthersInOrder) {
  const auto category = [](QString id) {
    return MediaCategory{.accountId = u"a"_s,
                         .kind = ContentKind::movie,
                         .id = id,
                         .name = id,
                         .sortIndex = 0,
                         .isAdult = false};
  };
  // The ids are out of alphabetical order and share one sortIndex, so the expected order can come
  // just from the list itself. Hiding an id that is not in the list, such as "gone", changes
  // nothing.
  const QList<MediaCategory> all{category(u"a"_s), category(u"x"_s), category(u"b"_s)};
  EXPECT_EQ(visibleCategories(all, {}), all);
  EXPECT_EQ(visibleCategories(all, {u"x"_s, u"gone"_s}),
            (QList<MediaCategory>{category(u"a"_s), category(u"b"_s)}));
  EXPECT_TRUE(visibleCategories({category(u"x"_s)}, {u"x"_s}).isEmpty());
}

}  // namespace
}  // namespace zelvo
