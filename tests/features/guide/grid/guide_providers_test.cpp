#include "features/guide/grid/guide_providers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "data/db/tables.h"
#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/grid/guide_test_data.h"
#include "support/data_container.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::berlinTime;
using testing::guideChannel;
using testing::guideProgramme;
using testing::liveCategory;

const QString kHomeAccount = u"home"_s;
const QString kOther = u"other"_s;

// The guide ids of a map with their programmes' titles, sorted: "a.tv:News b.tv:Film Sport";
// "(none)" while there is no map.
QString shown(const DayProgrammes& day) {
  if (!day.value()) {
    return u"(none)"_s;
  }
  QStringList entries;
  for (auto entry = day.value()->cbegin(); entry != day.value()->cend(); ++entry) {
    QStringList titles;
    for (const EpgProgramme& programme : entry.value()) {
      titles.append(programme.title);
    }
    entries.append(entry.key() + u':' + titles.join(u' '));
  }
  entries.sort();
  return entries.join(u' ');
}

QString settled(const DayProgrammes& day, const QString& expected) {
  testing::waitUntil([&] { return shown(day) == expected; });
  return shown(day);
}

// Every map a day shows from now on.
class DayRecorder {
 public:
  explicit DayRecorder(const DayProgrammes& day) {
    QObject::connect(&day, &ObservableBase::changed, &context_,
                     [this, &day] { lines_.append(shown(day)); });
  }
  const QStringList& lines() const { return lines_; }

 private:
  QObject context_;
  QStringList lines_;
};

// Two accounts, the first active, on Sunday 2 March 2025 at 10:00 in Berlin.
class GuideProvidersTest : public ::testing::Test {
 protected:
  GuideProvidersTest() : container(berlinTime(2025, 3, 2, 10, 0).toUTC()) {}

  void SetUp() override {
    container.usePreferences();
    container.addPlaylistAccount(kHomeAccount);
    container.addPlaylistAccount(kOther);
    container.activate(kHomeAccount);
  }

  Providers& providers() { return container.providers; }

  std::shared_ptr<DayProgrammes> day(const QDateTime& midnight, const QString& filterText = {}) {
    return dayProgrammesProvider.get(providers(), GuideDayKey{midnight, filterText});
  }

  // A programme from `hour`:`minute` for an hour on 2 March, titled `title`.
  static EpgProgramme hourAt(const QString& guideId, int hour, int minute, const QString& title,
                             const QString& accountId = kHomeAccount) {
    const QDateTime start = berlinTime(2025, 3, 2, hour, minute);
    return guideProgramme(accountId, guideId, start, start.addSecs(3600), title);
  }

  testing::DataContainer container;
  const QDateTime sunday = berlinTime(2025, 3, 2, 0, 0);
};

TEST_F(GuideProvidersTest, ReadsTheProgrammesOfTheFilteredChannelsOverExactlyTwentyFourHours) {
  const QDateTime next = sunday.addSecs(24 * 3600);
  testing::writeGuide(
      providers(), {liveCategory(kHomeAccount, u"news"_s, u"News"_s, 0)},
      {guideChannel(kHomeAccount, u"a"_s, u"news"_s, 0),
       guideChannel(kHomeAccount, u"free"_s, std::nullopt, 1)},
      {guideProgramme(kHomeAccount, u"a.tv"_s, sunday.addSecs(-3600), sunday, u"EndsAtMidnight"_s),
       guideProgramme(kHomeAccount, u"a.tv"_s, sunday.addSecs(-1800), sunday.addSecs(1800),
                      u"Late"_s),
       hourAt(u"a.tv"_s, 10, 0, u"News"_s),
       guideProgramme(kHomeAccount, u"a.tv"_s, next.addSecs(-60), next.addSecs(3600),
                      u"LastMinute"_s),
       guideProgramme(kHomeAccount, u"a.tv"_s, next, next.addSecs(3600), u"NextDay"_s),
       hourAt(u"free.tv"_s, 10, 0, u"Free"_s)});

  EXPECT_EQ(settled(*day(sunday), u"a.tv:Late News LastMinute free.tv:Free"_s),
            u"a.tv:Late News LastMinute free.tv:Free"_s);
  EXPECT_EQ(settled(*day(sunday, u"news"_s), u"a.tv:Late News LastMinute"_s),
            u"a.tv:Late News LastMinute"_s)
      << "a channel without a category goes with any filter";
  EXPECT_EQ(settled(*day(sunday, u"kids"_s), QString()), QString())
      << "a filter naming no listed category reads no channel";
}

TEST_F(GuideProvidersTest, ReadsTwentyFourHoursFromMidnightOnADayOfTwentyThreeHours) {
  // 30 March 2025 has 23 hours in Berlin: 24 hours from its midnight reach 01:00 of 31 March.
  const QDateTime spring = berlinTime(2025, 3, 30, 0, 0);
  const QDateTime monday = berlinTime(2025, 3, 31, 0, 0);
  testing::writeGuide(providers(), {}, {guideChannel(kHomeAccount, u"a"_s, std::nullopt, 0)},
                      {guideProgramme(kHomeAccount, u"a.tv"_s, monday.addSecs(1800),
                                      monday.addSecs(3000), u"Inside"_s),
                       guideProgramme(kHomeAccount, u"a.tv"_s, monday.addSecs(3600),
                                      monday.addSecs(7200), u"Outside"_s)});
  EXPECT_EQ(settled(*day(spring), u"a.tv:Inside"_s), u"a.tv:Inside"_s);
}

TEST_F(GuideProvidersTest, ReadsOnlyTheFirstFourHundredChannelsOfTheFilteredList) {
  QList<Channel> channels;
  QList<EpgProgramme> programmes;
  for (int index = 0; index < 402; ++index) {
    const QString id = u"c%1"_s.arg(index, 3, 10, QChar(u'0'));
    // Every tenth channel has no category, so the filter moves the cut.
    channels.append(guideChannel(kHomeAccount, id,
                                 index % 10 == 0 ? std::nullopt : std::optional(u"news"_s), index));
    programmes.append(hourAt(id + u".tv"_s, 10, 0, id));
  }
  testing::writeGuide(providers(), {liveCategory(kHomeAccount, u"news"_s, u"News"_s, 0)}, channels,
                      programmes);

  const std::shared_ptr<DayProgrammes> all = day(sunday);
  ASSERT_TRUE(testing::waitUntil([&] { return all->value().has_value(); }));
  EXPECT_EQ(all->value()->size(), 400);
  EXPECT_TRUE(all->value()->contains(u"c399.tv"_s));
  EXPECT_FALSE(all->value()->contains(u"c400.tv"_s));

  const std::shared_ptr<DayProgrammes> news = day(sunday, u"news"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return news->value().has_value(); }));
  EXPECT_EQ(news->value()->size(), 361) << "the 361 channels of the news category";
  EXPECT_TRUE(news->value()->contains(u"c401.tv"_s));
  EXPECT_FALSE(news->value()->contains(u"c010.tv"_s));
}

TEST_F(GuideProvidersTest, ReadsAgainForANewChannelListAndKeepsTheLastMapMeanwhile) {
  testing::writeGuide(providers(), {}, {guideChannel(kHomeAccount, u"a"_s, std::nullopt, 0)},
                      {hourAt(u"a.tv"_s, 10, 0, u"News"_s), hourAt(u"b.tv"_s, 11, 0, u"Film"_s)});
  const std::shared_ptr<DayProgrammes> today = day(sunday);
  ASSERT_EQ(settled(*today, u"a.tv:News"_s), u"a.tv:News"_s);
  const DayRecorder recorder(*today);

  testing::writeGuide(providers(), {}, {guideChannel(kHomeAccount, u"b"_s, std::nullopt, 1)}, {});
  EXPECT_EQ(settled(*today, u"a.tv:News b.tv:Film"_s), u"a.tv:News b.tv:Film"_s);
  EXPECT_EQ(recorder.lines(), QStringList{u"a.tv:News b.tv:Film"_s})
      << "no empty map while the new list is read";

  testing::writeGuide(providers(), {}, {}, {hourAt(u"a.tv"_s, 12, 0, u"Later"_s)});
  testing::writeGuide(providers(), {}, {}, {hourAt(u"a.tv"_s, 13, 0, u"Later"_s)});
  EXPECT_EQ(shown(*today), u"a.tv:News b.tv:Film"_s) << "the guide is read, not watched";
}

TEST_F(GuideProvidersTest, ShowsNothingOfTheFormerAccountAfterASwitch) {
  testing::writeGuide(
      providers(), {},
      {guideChannel(kHomeAccount, u"a"_s, std::nullopt, 0),
       guideChannel(kOther, u"z"_s, std::nullopt, 0)},
      {hourAt(u"a.tv"_s, 10, 0, u"Home"_s), hourAt(u"z.tv"_s, 10, 0, u"Other"_s, kOther)});
  const std::shared_ptr<DayProgrammes> today = day(sunday);
  ASSERT_EQ(settled(*today, u"a.tv:Home"_s), u"a.tv:Home"_s);
  const DayRecorder recorder(*today);

  container.activate(kOther);
  EXPECT_EQ(settled(*today, u"z.tv:Other"_s), u"z.tv:Other"_s);
  EXPECT_FALSE(recorder.lines().contains(u"a.tv:Home"_s));
  EXPECT_EQ(recorder.lines().first(), u"(none)"_s) << "the switch drops the former map at once";
}

TEST_F(GuideProvidersTest, AFailedReadingCarriesItsFailureAndKeepsTheLastMap) {
  testing::writeGuide(providers(), {}, {guideChannel(kHomeAccount, u"a"_s, std::nullopt, 0)},
                      {hourAt(u"a.tv"_s, 10, 0, u"News"_s)});
  const std::shared_ptr<DayProgrammes> today = day(sunday);
  ASSERT_EQ(settled(*today, u"a.tv:News"_s), u"a.tv:News"_s);
  EXPECT_FALSE(today->error());

  container.write([](db::Writer& writer) { writer.execute("DROP TABLE epg_programmes"); });
  testing::writeGuide(providers(), {}, {guideChannel(kHomeAccount, u"b"_s, std::nullopt, 1)}, {});
  ASSERT_TRUE(testing::waitUntil([&] { return today->error() != nullptr; }));
  EXPECT_EQ(shown(*today), u"a.tv:News"_s);

  const std::shared_ptr<DayProgrammes> monday = day(sunday.addDays(1));
  ASSERT_TRUE(testing::waitUntil([&] { return monday->error() != nullptr; }));
  EXPECT_FALSE(monday->value()) << "a day that never read has no map";
}

TEST_F(GuideProvidersTest, OneMemberPerDayAndFilterWhileHeld) {
  const std::shared_ptr<DayProgrammes> first = day(sunday, u"news"_s);
  EXPECT_EQ(day(sunday, u"news"_s), first);
  EXPECT_NE(day(sunday, u"kids"_s), first);
  EXPECT_NE(day(sunday.addDays(1), u"news"_s), first);
  EXPECT_EQ(first->key(), (GuideDayKey{sunday, u"news"_s}));
}

TEST_F(GuideProvidersTest, FilterCategoriesAreEveryLiveCategoryHiddenOnesIncluded) {
  testing::writeGuide(providers(),
                      {liveCategory(kHomeAccount, u"n"_s, u"World News"_s, 0),
                       liveCategory(kHomeAccount, u"x"_s, u"Late Night"_s, 1, true),
                       liveCategory(kHomeAccount, u"k"_s, u"Kids"_s, 2),
                       MediaCategory{.accountId = kHomeAccount,
                                     .kind = ContentKind::movie,
                                     .id = u"m"_s,
                                     .name = u"Films"_s,
                                     .sortIndex = 3}},
                      {}, {});
  const auto categories = guideCategoriesProvider.get(providers());
  ASSERT_TRUE(
      testing::waitUntil([&] { return categories->value() && categories->value()->size() == 3; }));
  EXPECT_EQ(*categories->value(),
            (QList<LiveCategory>{{u"n"_s, u"World News"_s, ZvIcons::globe, 0},
                                 {u"x"_s, u"Late Night"_s, ZvIcons::series, 0},
                                 {u"k"_s, u"Kids"_s, ZvIcons::sun, 0}}));
}

}  // namespace
}  // namespace zelvo
