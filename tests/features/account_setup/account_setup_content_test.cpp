#include "features/account_setup/account_setup_content.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/failure/failure.h"
#include "features/account_setup/account_setup_decision.h"
#include "features/account_setup/setup_section_line.h"
#include "features/account_setup/setup_stats.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const ZelvoFailure kServerError(ServerErrorFailure{.statusCode = 500});

const SectionProgress kWaiting;
const SectionProgress kLoading = SectionProgress::writing(5, 10);
const SectionProgress kReady = SectionProgress::ready(10);
const SectionProgress kFailed = SectionProgress::failedWith(kServerError);

AccountSync syncOf(const SectionProgress& live, const SectionProgress& movies,
                   const SectionProgress& series, std::optional<double> guide = std::nullopt,
                   bool guideFailed = false) {
  return {.catalog = {.live = live, .movies = movies, .series = series},
          .guide = guide ? std::optional(GuideRefreshProgress{*guide}) : std::nullopt,
          .guideFailure = guideFailed ? std::optional(kServerError) : std::nullopt};
}

std::unique_ptr<AppLocalizations> english() {
  return lookupAppLocalizations(u"en");
}

std::unique_ptr<AppLocalizations> arabic() {
  return lookupAppLocalizations(u"ar");
}

TEST(AccountSetupDecisionTest, ChoosesTheViewAndItsFadeKey) {
  struct Case {
    const char* name;
    AccountSync sync;
    SetupView view;
    QString key;
  };
  for (const Case& example : std::vector<Case>{
           {"no record yet", AccountSync{}, SetupView::loading, u"load"_s},
           {"channels loading", syncOf(kLoading, kWaiting, kWaiting), SetupView::loading,
            u"load"_s},
           {"sign-in failed", syncOf(kFailed, kFailed, kFailed), SetupView::failed, u"fail"_s},
           {"channels failed, the rest loaded", syncOf(kFailed, kReady, kReady, 1.0),
            SetupView::failed, u"fail"_s},
           {"movies failed after the channels", syncOf(kReady, kFailed, kLoading),
            SetupView::loading, u"fail"_s},
           {"series failed, guide done", syncOf(kReady, kReady, kFailed, 1.0), SetupView::loading,
            u"fail"_s},
           {"catalogue in, guide not started", syncOf(kReady, kReady, kReady), SetupView::loading,
            u"load"_s},
           {"catalogue in, guide half way", syncOf(kReady, kReady, kReady, 0.5), SetupView::loading,
            u"load"_s},
           {"catalogue and guide in", syncOf(kReady, kReady, kReady, 1.0), SetupView::allSet,
            u"done"_s},
           {"guide failed counts as done", syncOf(kReady, kReady, kReady, 0.5, true),
            SetupView::allSet, u"done"_s},
           {"series still loading, guide done", syncOf(kReady, kReady, kLoading, 1.0),
            SetupView::loading, u"load"_s},
       }) {
    EXPECT_EQ(setupViewOf(example.sync), example.view) << example.name;
    EXPECT_EQ(setupFadeKeyOf(example.sync), example.key) << example.name;
  }
}

TEST(SetupSectionLineTest, FigureColourTitleAndBarFollowThePhase) {
  const auto en = english();
  const auto ar = arabic();
  struct Case {
    const char* name;
    SectionProgress progress;
    const AppLocalizations& l10n;
    SetupSectionLine line;
  };
  for (const Case& example : std::vector<Case>{
           {"waiting", kWaiting, *en, {.figure = u"Waiting"_s}},
           {"waiting, Arabic", kWaiting, *ar, {.figure = u"في الانتظار"_s}},
           {"loading without a total",
            SectionProgress::started(),
            *en,
            {.figure = QString(), .titleBright = true}},
           {"loading with a total",
            SectionProgress::writing(1200, 4800),
            *ar,
            {.figure = u"1,200 / 4,800"_s, .titleBright = true, .fraction = 0.25}},
           {"loading with a total of 0",
            SectionProgress::writing(0, 0),
            *en,
            {.figure = u"0 / 0"_s, .titleBright = true, .fraction = 0}},
           {"ready",
            SectionProgress::ready(3),
            *en,
            {.figure = u"3 ✓"_s,
            .tone = SectionTone::ready,
            .titleBright = true,
            .solidBar = true,
            .fraction = 1}},
           {"failed",
            kFailed,
            *en,
            {.figure = u"Unavailable"_s, .tone = SectionTone::failed, .titleBright = true}},
           {"failed, Arabic",
            kFailed,
            *ar,
            {.figure = u"غير متاح"_s, .tone = SectionTone::failed, .titleBright = true}},
       }) {
    EXPECT_EQ(setupSectionLine(example.progress, example.l10n), example.line) << example.name;
  }
}

TEST(SetupStatsTest, CountsTheAccountAndTheDaysOfGuide) {
  const auto en = english();
  const auto ar = arabic();
  const Account account{
      .id = u"a"_s, .name = u"Home"_s, .liveCount = 1234, .movieCount = 0, .seriesCount = 56};
  const auto values = [](const QList<SetupStat>& stats) {
    QStringList result;
    for (const SetupStat& stat : stats) {
      result << stat.value;
    }
    return result;
  };
  struct Case {
    std::optional<Account> account;
    qint64 days;
    const AppLocalizations& l10n;
    QStringList values;
  };
  for (const Case& example : std::vector<Case>{
           {account, 0, *en, {u"1,234"_s, u"0"_s, u"56"_s, u"—"_s}},
           {account, 1, *en, {u"1,234"_s, u"0"_s, u"56"_s, u"1 day"_s}},
           {account, 7, *en, {u"1,234"_s, u"0"_s, u"56"_s, u"7 days"_s}},
           {std::nullopt, 2, *en, {u"0"_s, u"0"_s, u"0"_s, u"2 days"_s}},
           {account, 0, *ar, {u"1,234"_s, u"0"_s, u"56"_s, u"—"_s}},
           {account, 1, *ar, {u"1,234"_s, u"0"_s, u"56"_s, u"يوم واحد"_s}},
           {account, 2, *ar, {u"1,234"_s, u"0"_s, u"56"_s, u"يومان"_s}},
           {account, 3, *ar, {u"1,234"_s, u"0"_s, u"56"_s, u"3 أيام"_s}},
           {account, 14, *ar, {u"1,234"_s, u"0"_s, u"56"_s, u"14 يومًا"_s}},
       }) {
    EXPECT_EQ(values(setupStats(example.account, example.days, example.l10n)), example.values)
        << example.days << " days in " << example.l10n.localeName().toStdString();
  }

  QStringList labels;
  for (const SetupStat& stat : setupStats(account, 0, *en)) {
    labels << stat.label;
  }
  EXPECT_EQ(labels, (QStringList{u"Live channels"_s, u"Movies"_s, u"Series"_s, u"TV guide"_s}));
}

TEST(AccountSetupContentTest, TellsTheFailureAndNamesTheActiveAccount) {
  const auto en = english();
  const Account account{.id = u"a"_s, .name = u"Home <b>Cinema</b>"_s};

  const AccountSetupContent failed =
      accountSetupContent(syncOf(kFailed, kFailed, kFailed), account, *en);
  EXPECT_EQ(failed.failureBody,
            u"The provider’s server has a problem (error 500). Try again later."_s);
  EXPECT_EQ(failed.failureDetail, u"HTTP 500"_s);
  EXPECT_FALSE(failed.liveReady);

  const AccountSetupContent done =
      accountSetupContent(syncOf(kReady, kReady, kReady, 1.0), account, *en);
  EXPECT_EQ(done.summaryBody,
            u"“\u2068Home <b>Cinema</b>\u2069” is connected and saved on this device."_s);
  EXPECT_TRUE(done.failureBody.isEmpty());
  EXPECT_TRUE(done.liveReady);
  EXPECT_EQ(accountSetupContent(syncOf(kReady, kReady, kReady, 1.0), std::nullopt,
                                *lookupAppLocalizations(u"ar"))
                .summaryBody,
            u"تم ربط «» وحفظه على هذا الجهاز."_s);

  QStringList titles;
  for (const SetupSectionRow& row : done.sections) {
    titles << row.title;
  }
  EXPECT_EQ(titles, (QStringList{u"Channels"_s, u"Movies"_s, u"Series"_s}));
}

}  // namespace
}  // namespace zelvo
