/*
 * Checks the programme list read for one guide id and the labelled rows a model builds from it.
 * Programmes are written to the database at offsets in minutes from the test clock, then read back
 * through the provider or the model. Readings finish some time after they are asked for, so the
 * tests wait for an expected state, and advancing the clock by a tick starts a fresh reading.
 * Database, settings, clock and providers belong to one container, whose account and settings are
 * prepared before anything is read.
 */
#include "features/live/schedule_provider.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/feature_providers.h"
#include "features/live/live_schedule_model.h"
#include "support/data_container.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

// The titles of a schedule, "(none)" while it has no value.
QString titlesOf(const LiveSchedule& schedule) {
  // A missing value and an empty list stay apart: the first gives "(none)", the second an empty
  // string. The checks for a guide id without programmes and for a failed reading rest on that
  // difference.
  if (!schedule.value()) {
    return u"(none)"_s;
  }
  QStringList titles;
  for (const EpgProgramme& programme : *schedule.value()) {
    titles.append(programme.title);
  }
  return titles.join(u' ');
}

// The channel whose guide id is "one.tv".
Channel oneTv() {
  return Channel{.accountId = u"home"_s,
                 .id = u"c1"_s,
                 .name = u"One"_s,
                 .epgId = u"one.tv"_s,
                 .catchupDays = 0,
                 .sortIndex = 0};
}

// An account whose guide holds programmes of "one.tv" around the start time (20:00), each titled
// by its offset in minutes from it.
class ScheduleProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The account id is the one addProgramme writes and oneTv carries, so the rows, the channel
    // and the active account agree.
    container.usePreferences();
    container.addPlaylistAccount(u"home"_s);
    container.changeSettings({.activeAccountId = [] { return std::optional(u"home"_s); },
                              .localeCode = [] { return std::optional(u"en"_s); }});
  }

  Providers& providers() { return container.providers; }
  QDateTime now() const { return container.time.clock().now(); }

  // Moves the guide's programmes away, so that every reading of them fails, or back again.
  void breakGuide(bool broken) {
    // Renaming keeps the rows, so the repaired guide gives the same programmes as before. Calls
    // have to alternate, true first: each statement needs the table under the name the other one
    // leaves.
    container.write([broken](db::Writer& writer) {
      writer.execute(broken ? "ALTER TABLE epg_programmes RENAME TO epg_programmes_away"
                            : "ALTER TABLE epg_programmes_away RENAME TO epg_programmes");
    });
  }

  // A programme of `minutes` length from `offset` minutes after the start time.
  void addProgramme(qint64 offset, qint64 minutes, const QString& channel = u"one.tv"_s) {
    // Offsets count from the clock at the moment of the call, so a programme added after an
    // advance lands later. With the clock at 20:00, offset 479 and 30 minutes run from 03:59 to
    // 04:29 the next day.
    const QDateTime start = now().addSecs(offset * 60);
    container.write([=](db::Writer& writer) {
      writer.insert<db::EpgProgrammesTable>({.accountId = u"home"_s,
                                             .channelId = channel,
                                             .start = start,
                                             .stop = start.addSecs(minutes * 60),
                                             .title = QString::number(offset)});
    });
  }

  QString settled(const LiveSchedule& schedule, const QString& expected) {
    // The outcome of the wait is dropped and the titles are read once more, so a failed comparison
    // prints the list that was there instead of a bare false.
    testing::waitUntil([&] { return titlesOf(schedule) == expected; });
    return titlesOf(schedule);
  }

  testing::DataContainer container;
};

TEST_F(ScheduleProviderTest, ReadsThreeHoursBackToEightAheadAgainOnEveryTick) {
  addProgramme(-240, 60);  // stops exactly three hours before: outside
  // Runs from -200 to -140, across the window's start at -180: overlapping the window is enough to
  // be listed.
  addProgramme(-200, 60);
  addProgramme(0, 30);
  addProgramme(479, 30);
  addProgramme(480, 30);  // starts exactly eight hours after: outside
  addProgramme(0, 30, u"other.tv"_s);
  const std::shared_ptr<LiveSchedule> schedule = liveScheduleProvider.get(providers(), u"one.tv"_s);
  EXPECT_EQ(settled(*schedule, u"-200 0 479"_s), u"-200 0 479"_s);

  addProgramme(30, 30);
  EXPECT_EQ(titlesOf(*schedule), u"-200 0 479"_s) << "the guide is read, not watched";
  // A tick is half a minute, so the window now ends 480.5 minutes after the start time and takes
  // in the programme at 480. The one at -240 stops at -180, still before the new beginning at
  // -179.5.
  container.time.advance(kClockTick);
  EXPECT_EQ(settled(*schedule, u"-200 0 30 479 480"_s), u"-200 0 30 479 480"_s)
      << "read again, over a window moved on with the clock";

  const std::shared_ptr<LiveSchedule> none = liveScheduleProvider.get(providers(), u"none.tv"_s);
  EXPECT_EQ(settled(*none, QString()), QString()) << "an empty list for a guide id without any";
}

TEST_F(ScheduleProviderTest, TheModelLabelsTheRowsAndMovesThemWithTheClock) {
  addProgramme(-60, 60);
  addProgramme(0, 1);
  addProgramme(1, 60);
  addProgramme(61, 60);
  addProgramme(121, 60);
  LiveScheduleModel model;
  model.setChannel(QVariant::fromValue(oneTv()));
  model.attach(providers());
  // Joining the labels checks number and order at once: a fifth row would lengthen the string.
  const auto labels = [&] {
    QStringList texts;
    for (const ScheduleRowFace& row : model.rows()) {
      texts.append(row.label);
    }
    return texts.join(u' ');
  };
  EXPECT_TRUE(testing::waitUntil([&] { return labels() == u"Ended Now Next Later"_s; }))
      << labels().toStdString();
  container.time.advance(kClockTick);
  container.time.advance(kClockTick);
  EXPECT_TRUE(testing::waitUntil([&] { return labels() == u"Ended Now Next Later"_s; }))
      << "one minute on, the window starts one later: " << labels().toStdString();
  // The labels read the same before and after the move, so the title tells them apart: at 20:01
  // the programme at 0 has ended and leads, 1 is on, 61 is next, 121 is later, and -60 has dropped
  // out.
  EXPECT_EQ(model.rows().first().title, u"0"_s);
}

TEST_F(ScheduleProviderTest, AFailedReadingShowsNoProgrammesUntilOneSucceeds) {
  addProgramme(-10, 30);
  const std::shared_ptr<LiveSchedule> schedule = liveScheduleProvider.get(providers(), u"one.tv"_s);
  LiveScheduleModel model;
  model.setChannel(QVariant::fromValue(oneTv()));
  model.attach(providers());
  ASSERT_EQ(settled(*schedule, u"-10"_s), u"-10"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return model.rows().size() == 1; }));

  breakGuide(true);
  container.time.advance(kClockTick);
  ASSERT_TRUE(testing::waitUntil([&] { return schedule->error() != nullptr; }));
  EXPECT_EQ(titlesOf(*schedule), u"(none)"_s) << "the last list is not shown for the failed one";
  EXPECT_TRUE(model.rows().isEmpty());

  breakGuide(false);
  container.time.advance(kClockTick);
  EXPECT_EQ(settled(*schedule, u"-10"_s), u"-10"_s);
  EXPECT_FALSE(schedule->error());
  EXPECT_EQ(model.rows().size(), 1);
}

}  // namespace
}  // namespace zelvo
