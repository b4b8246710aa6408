#include <QAccessible>
#include <QQmlProperty>
#include <QQuickItem>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/epg_repository.h"
#include "data/session/session_providers.h"
#include "features/common/preview/live_preview_model.h"
#include "features/player/fake_player_engine.h"
#include "shared/format/fmt.h"
#include "support/screen_test.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kPreviewCardProbe = testsFileUrl(u"features/live/LivePreviewProbe.qml");
const QString kAccount = u"home"_s;

struct CardReading {
  QAccessible::Role role;
  QString name;
};

CardReading spoken(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  if (accessible == nullptr) {
    return {QAccessible::NoRole, QString()};
  }
  return {accessible->role(), accessible->text(QAccessible::Name)};
}

QString text(QQuickItem* item) {
  return item->property("text").toString();
}

Channel channel(const QString& id, const QString& name) {
  return {.accountId = kAccount,
          .id = id,
          .name = name,
          .number = 7,
          .epgId = id + u".tv"_s,
          .streamUrl = u"http://stream.test/"_s + id,
          .catchupDays = 0,
          .sortIndex = 0};
}

// The probe over a playlist account whose guide holds 19:00–20:00, 20:00–21:00 and 21:30–22:30 on
// "news.tv", with fake engines; the clock starts at 21:10 local time.
class LivePreviewCardTest : public ScreenTest {
 protected:
  LivePreviewCardTest() {
    engines = FakeEngines::install(screen.providers());
    screen.providers().override(
        platformFoldersProvider,
        std::make_shared<PlatformFolders>(
            PlatformFolders{.applicationSupport = folder.path(), .temporary = folder.path()}));
    screen.providers().override(activeAccountIdProvider,
                                std::make_shared<Observable<std::optional<QString>>>(kAccount));
    screen.time().advance(70min);  // 21:10
    zelvo::testing::waitFor(database().write([this](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = kAccount,
                                        .kind = AccountKind::m3u,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(100)});
      for (const Channel& row : {channel(u"news"_s, u"News"_s), channel(u"film"_s, u"Film"_s)}) {
        writer.insertRow<db::ChannelsTable>(row);
      }
      for (const EpgProgramme& row : schedule) {
        writer.insertRow<db::EpgProgrammesTable>(row);
      }
    }));
  }

  static QDateTime at(int hour, int minute) {
    return QDateTime(ScreenStage::kStart.date(), QTime(hour, minute), Qt::UTC);
  }
  static EpgProgramme programme(int fromHour, int fromMinute, int toHour, int toMinute,
                                const QString& title) {
    return {.accountId = kAccount,
            .channelId = u"news.tv"_s,
            .start = at(fromHour, fromMinute),
            .stop = at(toHour, toMinute),
            .title = title};
  }

  void load(const Channel& shown, const std::optional<NowNext>& guide,
            ScreenLanguage language = ScreenLanguage::english, QSize size = kCompactWindow) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kPreviewCardProbe),
                {{u"channel"_s, QVariant::fromValue(shown)},
                 {u"nowNext"_s, guide ? QVariant::fromValue(*guide) : QVariant()}},
                size);
    zelvo::testing::waitFor(database().read([](db::Reader&) {}));
    screen.advance(100ms);
  }

  ZelvoDatabase& database() { return screen.providers().get(databaseProvider); }
  LivePreviewModel& previewModel() {
    return *qobject_cast<LivePreviewModel*>(
        screen.item(u"preview")->findChild<QObject*>(u"livePreviewModel"_s));
  }
  QStringList scheduleTexts() {
    QStringList texts;
    for (QQuickItem* row : screen.findAll(u"scheduleMark")) {
      texts.append(text(row));
    }
    return texts;
  }

  QTemporaryDir folder;
  std::shared_ptr<FakeEngines> engines;
  const QList<EpgProgramme> schedule{programme(19, 0, 20, 0, u"Early"_s),
                                     programme(20, 0, 21, 0, u"Middle"_s),
                                     programme(21, 30, 22, 30, u"Late"_s)};
};

// What the schedule of the fixture shows at 21:10 in one language: each row's state, in title
// case, and the last row's spoken name.
struct ScheduleWords {
  ScreenLanguage language;
  QStringList marks;
  QString lastRowSpoken;
};

class ScheduleLabelsTest : public LivePreviewCardTest,
                           public ::testing::WithParamInterface<ScheduleWords> {};

TEST_P(ScheduleLabelsTest, TheScheduleLabelsTheWindowInTitleCase) {
  load(channel(u"news"_s, u"News"_s), std::nullopt, GetParam().language);
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return scheduleTexts().size() == 3;
  }));
  EXPECT_EQ(scheduleTexts(), GetParam().marks);
  EXPECT_EQ(text(screen.findAll(u"scheduleRange").front()), Fmt::range(at(19, 0), at(20, 0)));
  EXPECT_EQ(spoken(screen.findAll(u"scheduleRow2").front()).name,
            GetParam().lastRowSpoken + Fmt::range(at(21, 30), at(22, 30)));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScheduleLabelsTest,
                         ::testing::Values(ScheduleWords{ScreenLanguage::english,
                                                         {u"Ended"_s, u"Ended"_s, u"Next"_s},
                                                         u"Next, Late, "_s},
                                           ScheduleWords{ScreenLanguage::arabic,
                                                         {u"انتهى"_s, u"انتهى"_s, u"التالي"_s},
                                                         u"التالي, Late, "_s}),
                         [](const ::testing::TestParamInfo<ScheduleWords>& words) {
                           return words.param.language == ScreenLanguage::arabic ? "Arabic"
                                                                                 : "English";
                         });

// The schedule's rows in either reading direction: the time range's 92-pixel box holds its text
// and keeps a gap of 10 on the title's side, which lies after it (right in English, left in
// Arabic).
class ScheduleRowLayoutTest : public LivePreviewCardTest,
                              public ::testing::WithParamInterface<ScreenLanguage> {};

TEST_P(ScheduleRowLayoutTest, TheTimeRangeHoldsItsTextAndKeepsAGapBeforeTheTitle) {
  load(channel(u"news"_s, u"News"_s), std::nullopt, GetParam());
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return scheduleTexts().size() == 3;
  }));
  const std::vector<QQuickItem*> ranges = screen.findAll(u"scheduleRange");
  const std::vector<QQuickItem*> titles = screen.findAll(u"scheduleTitle");
  ASSERT_EQ(ranges.size(), titles.size());
  const bool rightToLeft = GetParam() == ScreenLanguage::arabic;
  for (std::size_t row = 0; row < ranges.size(); ++row) {
    const QRectF range = ranges[row]->mapRectToScene(ranges[row]->boundingRect());
    const QRectF title = titles[row]->mapRectToScene(titles[row]->boundingRect());
    EXPECT_EQ(range.width(), 92);
    EXPECT_LE(ranges[row]->property("contentWidth").toReal(), range.width()) << "row " << row;
    EXPECT_EQ(rightToLeft ? range.left() - title.right() : title.left() - range.right(), 10)
        << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, ScheduleRowLayoutTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const ::testing::TestParamInfo<ScreenLanguage>& language) {
                           return language.param == ScreenLanguage::arabic ? "Arabic" : "English";
                         });

TEST_F(LivePreviewCardTest, WithoutAProgrammeOnAirTheCardSaysSoAndShowsNoSlots) {
  const NowNext futureOnly{.next = programme(21, 30, 22, 30, u"Late"_s)};
  load(channel(u"news"_s, u"News"_s), futureOnly, ScreenLanguage::arabic);
  EXPECT_EQ(text(screen.item(u"cardTitle")), u"لا توجد بيانات للدليل"_s);
  EXPECT_FALSE(screen.item(u"cardSlots")->isVisible());
  EXPECT_FALSE(screen.item(u"previewStart")->isVisible()) << "no times without a programme";
  EXPECT_EQ(spoken(screen.item(u"preview")).name, u"News, "_s);
}

// The card and the preview in either language.
class CardLanguageTest : public LivePreviewCardTest,
                         public ::testing::WithParamInterface<ScreenLanguage> {
 protected:
  static NowNext guide() {
    return {.now = programme(20, 0, 22, 0, u"Evening news"_s),
            .next = programme(22, 0, 22, 45, u"Weather"_s)};
  }
  static QRectF inScene(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }
};

// In the narrowest card (the live screen's at 390 pixels, inset 20 on each side), the now slot's
// label shows its time range whole.
TEST_P(CardLanguageTest, TheNowSlotShowsItsWholeTimeRangeInTheNarrowestCard) {
  load(channel(u"news"_s, u"News"_s), guide(), GetParam(), QSize(350, 844));
  std::vector<QQuickItem*> labels = screen.findAll(u"slotLabel");
  ASSERT_EQ(labels.size(), 2);
  for (QQuickItem* label : labels) {
    EXPECT_FALSE(label->property("truncated").toBool()) << text(label).toStdString();
    EXPECT_LE(label->property("contentWidth").toReal(), label->width())
        << text(label).toStdString();
  }
  EXPECT_TRUE(text(labels.front()).endsWith(Fmt::range(at(20, 0), at(22, 0))));
}

// The start time, the progress and the stop time run from the start edge, the bar filling from it
// like every progress bar (from the right in Arabic), each time reading left to right; the mute and
// full-screen buttons keep to the end (the left in Arabic).
TEST_P(CardLanguageTest, ThePreviewsTimesRunFromTheStartWithTheButtonsAtTheEnd) {
  load(channel(u"news"_s, u"News"_s), guide(), GetParam());
  const QRectF start = inScene(screen.item(u"previewStart"));
  const QRectF progress = inScene(screen.item(u"previewProgress"));
  const QRectF stop = inScene(screen.item(u"previewStop"));
  const QRectF fill =
      inScene(screen.item(u"previewProgress")->findChild<QQuickItem*>(u"progressFill"_s));
  const QRectF mute = inScene(screen.item(u"previewMute"));
  const QRectF fullScreen = inScene(screen.item(u"previewFullScreen"));
  EXPECT_GT(fill.width(), 0);
  EXPECT_LT(fill.width(), progress.width());
  for (const char* time : {"previewStart", "previewStop"}) {
    EXPECT_EQ(screen.item(QString::fromLatin1(time))->property("readingDirection").toInt(),
              Qt::LeftToRight)
        << time << " reads left to right";
  }
  if (GetParam() == ScreenLanguage::arabic) {
    EXPECT_LT(progress.right(), start.left());
    EXPECT_LT(stop.right(), progress.left());
    EXPECT_EQ(fill.right(), progress.right());
    EXPECT_LE(fullScreen.right(), mute.left());
    EXPECT_LT(mute.right(), stop.left());
  } else {
    EXPECT_LT(start.right(), progress.left());
    EXPECT_LT(progress.right(), stop.left());
    EXPECT_EQ(fill.left(), progress.left());
    EXPECT_LT(stop.right(), mute.left());
    EXPECT_LE(mute.right(), fullScreen.left());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CardLanguageTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const ::testing::TestParamInfo<ScreenLanguage>& language) {
                           return language.param == ScreenLanguage::arabic ? "Arabic" : "English";
                         });

TEST_F(LivePreviewCardTest, TheCardAndPreviewShowTheProgrammeOnAir) {
  const NowNext guide{.now = programme(21, 0, 22, 0, u"Evening news"_s),
                      .next = programme(22, 0, 22, 45, u"Weather"_s)};
  load(channel(u"news"_s, u"News"_s), guide);
  EXPECT_EQ(text(screen.item(u"cardTitle")), u"Evening news"_s);
  EXPECT_EQ(text(screen.item(u"cardChannelNumber")), u"7"_s);
  EXPECT_EQ(spoken(screen.item(u"nowSlot")).name,
            u"Now · "_s + Fmt::range(at(21, 0), at(22, 0)) + u", Evening news"_s);
  EXPECT_EQ(spoken(screen.item(u"nextSlot")).name,
            u"Next · "_s + Fmt::clock(at(22, 0)) + u", Weather"_s);
  EXPECT_EQ(text(screen.item(u"previewStart")), Fmt::clock(at(21, 0)));
  EXPECT_EQ(text(screen.item(u"previewStop")), Fmt::clock(at(22, 0)));
  EXPECT_NEAR(screen.item(u"previewProgress")->property("value").toDouble(), 10.0 / 60, 1e-3);
  const CardReading preview = spoken(screen.item(u"preview"));
  EXPECT_EQ(preview.role, QAccessible::Button);
  EXPECT_EQ(preview.name, u"News, Evening news"_s);
}

TEST_F(LivePreviewCardTest, MuteSurvivesAChannelChangeAndFullScreenIsAsked) {
  load(channel(u"news"_s, u"News"_s), std::nullopt);
  ASSERT_TRUE(waitUntil([&] { return engines->made() == 1 && !engines->last().opened().empty(); }));
  QQuickItem* mute = screen.item(u"previewMute");
  EXPECT_EQ(spoken(mute).role, QAccessible::Button);
  EXPECT_EQ(spoken(mute).name, u"Mute"_s);
  EXPECT_TRUE(previewModel().muted());

  screen.click(mute);
  EXPECT_FALSE(previewModel().muted());
  EXPECT_EQ(spoken(mute).name, u"Mute"_s) << "the same label in both states";
  QQmlProperty(screen.root(), u"channel"_s)
      .write(QVariant::fromValue(channel(u"film"_s, u"Film"_s)));
  ASSERT_TRUE(waitUntil([&] { return engines->last().opened().size() == 2; }));
  EXPECT_FALSE(previewModel().muted()) << "sound stays on for the next channel";
  EXPECT_EQ(engines->last().calls().last(), u"volume 100"_s);

  screen.click(u"previewFullScreen");
  screen.click(u"preview");
  EXPECT_EQ(screen.root()->property("fullScreenRequests").toInt(), 2);
}

}  // namespace
}  // namespace zelvo::testing
