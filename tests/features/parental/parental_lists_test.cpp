/*
 * Checks the rules behind the parental screens' lists: which channels a query offers for locking,
 * how locked channels are ordered and described, how categories are counted and marked, and how
 * delays and PIN modes are read. Most tests call plain functions on small hand-made values and
 * compare the result directly. The channel picker's test is different: it fills a database,
 * attaches the model and counts its signals to see how the list arrives in stages.
 */
#include "features/parental/parental_lists.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "data/db/tables.h"
#include "features/common/feature_providers.h"
#include "features/common/live/channel_order.h"
#include "features/common/live/live_channels.h"
#include "features/parental/channel_picker_model.h"
#include "features/parental/pin_entry_model.h"
#include "shared/l10n/app_localizations.h"
#include "support/data_container.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// All channels get the same account and sort index, so an expected order or match can come only
// from the fields a test sets itself.
Channel channel(const QString& id, const QString& name, std::optional<qint64> number,
                std::optional<QString> category = std::nullopt) {
  return {.accountId = u"a"_s,
          .id = id,
          .name = name,
          .number = number,
          .categoryId = std::move(category),
          .sortIndex = 0};
}

// The picker answers with row numbers into the full list. They are turned into ids so that a
// failure can be read, and they make sense only with the same list that was searched.
QStringList idsOf(const QList<Channel>& channels, const std::vector<int>& rows) {
  QStringList ids;
  for (const int row : rows) {
    ids.append(channels[row].id);
  }
  return ids;
}

TEST(PickableChannels, MatchesANameInAnyCaseOrANumberWrittenExactly) {
  const auto channels = std::make_shared<const QList<Channel>>(QList<Channel>{
      channel(u"ten"_s, u"Ten Sports"_s, 10),
      channel(u"hundred"_s, u"Century"_s, 100),
      channel(u"named"_s, u"Hits 100"_s, 7),
      channel(u"bare"_s, u"10 Radio"_s, std::nullopt),
      channel(u"locked"_s, u"Locked 10"_s, 10),
  });
  const ChannelNameIndex names = *indexChannelNames(channels);
  // The locked channel is missing from every result below, even where its name and number match.
  // The category lock names an id that no channel here has, so it removes nothing.
  const QSet<LockKey> locks{{LockKind::channel, u"locked"_s},
                            {LockKind::liveCategory, u"anything"_s}};
  const struct {
    QString query;
    QStringList listed;
  } cases[] = {
      {u""_s, {u"ten"_s, u"hundred"_s, u"named"_s, u"bare"_s}},
      {u"10"_s, {u"ten"_s, u"named"_s, u"bare"_s}},
      {u" 100 "_s, {u"hundred"_s, u"named"_s}},
      {u"010"_s, {}},
      {u"HITS"_s, {u"named"_s}},
      {u"7"_s, {u"named"_s}},
      {u"nothing"_s, {}},
  };
  for (const auto& [query, listed] : cases) {
    EXPECT_EQ(idsOf(*channels, pickableChannels(*channels, &names, locks, query)), listed)
        << query.toStdString();
  }
}

TEST(LockedChannels, ComeByNumberWithTheNumberlessLast) {
  // The values tell numeric order from text order: as text, 1000000 would come before 2 and 20.
  // The channel without a number is put in first, so its last place can't be left over from the
  // input.
  const QList<Channel> sorted =
      byChannelNumber({channel(u"none"_s, u"N"_s, std::nullopt), channel(u"twenty"_s, u"T"_s, 20),
                       channel(u"big"_s, u"B"_s, 1'000'000), channel(u"two"_s, u"W"_s, 2)});
  QStringList ids;
  for (const Channel& one : sorted) {
    ids.append(one.id);
  }
  EXPECT_EQ(ids, (QStringList{u"two"_s, u"twenty"_s, u"big"_s, u"none"_s}));
}

TEST(LockedChannels, SayTheirOfferedLiveCategoryAndTheirNumber) {
  const QList<LockableCategory> offered{{.category = {.accountId = u"a"_s,
                                                      .kind = ContentKind::live,
                                                      .id = u"news"_s,
                                                      .name = u"News"_s,
                                                      .sortIndex = 0,
                                                      .isAdult = false},
                                         .count = 3,
                                         .kind = LockKind::liveCategory},
                                        {.category = {.accountId = u"a"_s,
                                                      .kind = ContentKind::movie,
                                                      .id = u"films"_s,
                                                      .name = u"Films"_s,
                                                      .sortIndex = 0,
                                                      .isAdult = false},
                                         .count = 3,
                                         .kind = LockKind::movieCategory}};
  // Category and number are joined by the dot only when both are there; either one stands alone,
  // and with neither the subtitle is empty.
  EXPECT_EQ(lockedChannelSubtitle(channel(u"c"_s, u"C"_s, 12, u"news"_s), offered), u"News · 12"_s);
  EXPECT_EQ(lockedChannelSubtitle(channel(u"c"_s, u"C"_s, std::nullopt, u"news"_s), offered),
            u"News"_s);
  EXPECT_EQ(lockedChannelSubtitle(channel(u"c"_s, u"C"_s, 12, u"films"_s), offered), u"12"_s)
      << "a movie category of the same id is no live category";
  EXPECT_EQ(lockedChannelSubtitle(channel(u"c"_s, u"C"_s, std::nullopt), offered), QString());
}

TEST(LockableCategories, CountTheirItemsAndMarkHiddenOnesWhileTheFilterIsOn) {
  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(u"en");
  // The category's own kind stays live for all entries, while the lock kind varies. The expected
  // texts follow the lock kind, so a movie lock counts movies.
  const auto entry = [](LockKind kind, bool adult) {
    return LockableCategory{.category = {.accountId = u"a"_s,
                                         .kind = ContentKind::live,
                                         .id = u"x"_s,
                                         .name = u"X"_s,
                                         .sortIndex = 0,
                                         .isAdult = adult},
                            .count = 12,
                            .kind = kind};
  };
  EXPECT_EQ(categorySubtitle(*english, entry(LockKind::liveCategory, false), true),
            english->channelsCount(12));
  // The hidden mark needs both an adult category and the filter switched on. The entry before
  // lacks the first and the one after lacks the second, so both show the bare count.
  EXPECT_EQ(categorySubtitle(*english, entry(LockKind::movieCategory, true), true),
            english->moviesCount(12) + u" · hidden"_s);
  EXPECT_EQ(categorySubtitle(*english, entry(LockKind::seriesCategory, true), false),
            english->seriesCount(12));
  // Adult and filtered like the entry marked hidden above, but without a count: the subtitle is
  // then empty, with no mark standing alone.
  LockableCategory uncounted = entry(LockKind::movieCategory, true);
  uncounted.count.reset();
  EXPECT_EQ(categorySubtitle(*english, uncounted, true), QString()) << "nothing until counted";
  const QList<LockableCategory> all{entry(LockKind::liveCategory, false),
                                    entry(LockKind::movieCategory, false),
                                    entry(LockKind::seriesCategory, false)};
  // A lock matches by kind and id together. All three categories share the id "x", so comparing
  // ids alone would give 3; the channel lock matches none of them.
  EXPECT_EQ(lockedCount(all, {{LockKind::movieCategory, u"x"_s}, {LockKind::channel, u"x"_s}}), 1);
}

TEST(RelockDelays, ReadInEachLanguagesPluralForms) {
  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(u"en");
  const std::unique_ptr<AppLocalizations> arabic = lookupAppLocalizations(u"ar");
  // The numbers are picked for Arabic, where 1, 5 and 15 each take a different form of the noun
  // and 60 shares the form of 15. English needs only singular and plural.
  const struct {
    int minutes;
    QString english;
    QString arabic;
  } cases[] = {
      {1, u"1 minute"_s, u"دقيقة واحدة"_s},
      {5, u"5 minutes"_s, u"5 دقائق"_s},
      {15, u"15 minutes"_s, u"15 دقيقة"_s},
      {60, u"60 minutes"_s, u"60 دقيقة"_s},
  };
  for (const auto& [minutes, inEnglish, inArabic] : cases) {
    EXPECT_EQ(english->minutesCount(minutes), inEnglish);
    EXPECT_EQ(arabic->minutesCount(minutes), inArabic);
  }
}

// While the whole list is read, the picker offers the list's first rows, and the whole list then
// adds the rest after them without sending the view back to its first row. A filter waits for the
// whole list.
TEST(ChannelPickerModelTest, TheFirstRowsShowWhileTheWholeListIsReadUnlessFiltered) {
  testing::DataContainer container;
  container.usePreferences();
  container.addPlaylistAccount(u"home"_s);
  container.activate(u"home"_s);
  // Twice the first batch, so the complete list is clearly longer than the head. The 111 matches
  // expected below also depend on it: c0 to c199 must all exist and c1000 must not, so kHeadRows
  // has to lie between 100 and 500.
  const int whole = 2 * int(LiveChannels::kHeadRows);
  container.write([whole](db::Writer& writer) {
    for (int number = 0; number < whole; ++number) {
      const QString id = u"c"_s + QString::number(number);
      writer.insert<db::ChannelsTable>(
          {.accountId = u"home"_s, .id = id, .name = id, .sortIndex = number});
    }
  });
  // Known before the picker opens, as on the parental screen.
  const auto hidden = hiddenCategoriesProvider.get(container.providers, ContentKind::live);
  ASSERT_TRUE(testing::waitUntil([&] { return hidden->value().has_value(); }));

  // Without a query two lists are shown, the head and then everything. With one, a single list
  // comes, since a filter over the head alone would give an incomplete answer: 1 + 10 + 100 names
  // contain "c1".
  const struct {
    QString query;
    QList<int> counts;  // the rows offered each time the picker shows another list
  } cases[] = {
      {QString(), {int(LiveChannels::kHeadRows), whole}},
      {u"c1"_s, {111}},  // c1, c10-c19, c100-c199
  };
  for (const auto& [query, counts] : cases) {
    SCOPED_TRACE(query.toStdString());
    ChannelPickerModel picker;
    // Set before attaching, so that the first list shown is already the filtered one.
    picker.setQuery(query);
    QList<int> shown;
    int replaced = 0;
    // Both signals are connected before attach() starts the reading; otherwise the first list
    // could be missed and the wait below would time out.
    QObject::connect(picker.rows(), &LiveChannelList::rowsShown, &picker,
                     [&] { shown.append(picker.rows()->rowCount()); });
    QObject::connect(picker.rows(), &LiveChannelList::replaced, &picker, [&] { ++replaced; });
    picker.attach(container.providers);
    ASSERT_TRUE(testing::waitUntil([&] { return shown.size() == counts.size(); }));
    EXPECT_EQ(shown, counts);
    // One replacement in both cases: the complete list that follows the head is added to it, and a
    // second replacement would throw the view back to its first row.
    EXPECT_EQ(replaced, 1);
  }
}

TEST(PinModes, AreNamedByTheLocationAndVerifyUnlessNamedOtherwise) {
  EXPECT_EQ(pinModeOf(u"create"_s), PinMode::create);
  EXPECT_EQ(pinModeOf(u"change"_s), PinMode::change);
  // Names are compared exactly, so "Create" with a capital is not the create mode. A missing or
  // unknown name falls back to verify as well.
  for (const QString& name : {u"verify"_s, QString(), u"Create"_s, u"delete"_s}) {
    EXPECT_EQ(pinModeOf(name), PinMode::verify) << name.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
