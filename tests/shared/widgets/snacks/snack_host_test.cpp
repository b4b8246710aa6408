#include "shared/widgets/snacks/snack_host.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <limits>
#include <vector>

#include "core/providers/providers.h"
#include "shared/widgets/navigation/chrome_insets.h"
#include "support/time/manual_time.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

// The host of a container with manual time and a layer that shows its snacks: the test removes
// snacks as the layer's views would when their exit has run.
class SnackHostTest : public ::testing::Test {
 protected:
  SnackHostTest() {
    time.install(providers);
    host().attachLayer(&layer);
  }

  ShownSnack* show(const QString& message, SnackOptions options = {}) {
    host().showZvSnack(ZvIcons::info, message, std::move(options));
    return host().current();
  }

  SnackHost& host() { return providers.get(snackHostProvider); }

  Providers providers;
  ManualTime time{QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC)};
  QObject layer;
};

TEST_F(SnackHostTest, ASnackIsCurrentUntilItsTimerDismissesItAfterFourSeconds) {
  ShownSnack* snack = show(u"Saved"_s);
  ASSERT_NE(snack, nullptr);
  EXPECT_EQ(snack->message(), u"Saved"_s);
  EXPECT_EQ(host().rowCount(), 1);
  EXPECT_EQ(host().data(host().index(0), SnackHost::SnackRole).value<ShownSnack*>(), snack);

  time.advance(3999ms);
  EXPECT_TRUE(snack->shown());
  time.advance(1ms);
  EXPECT_FALSE(snack->shown());
  EXPECT_EQ(host().current(), nullptr);
  EXPECT_EQ(host().rowCount(), 1) << "on screen until its view has run the exit";

  snack->remove();
  EXPECT_EQ(host().rowCount(), 0);
}

TEST_F(SnackHostTest, ANewerSnackDismissesTheCurrentOneAndHasItsOwnFourSeconds) {
  ShownSnack* first = show(u"First"_s);
  time.advance(1s);
  ShownSnack* second = show(u"Second"_s);
  EXPECT_FALSE(first->shown());
  EXPECT_TRUE(second->shown());
  EXPECT_EQ(host().rowCount(), 2) << "the first leaves while the second enters";

  first->remove();
  EXPECT_EQ(host().current(), second) << "removing an older snack leaves the current one";
  time.advance(3999ms);
  EXPECT_TRUE(second->shown());
  time.advance(1ms);
  EXPECT_FALSE(second->shown());
}

// Dismissal from the timer, the action, a newer snack or a swipe: whichever comes first counts,
// and removal happens once, however often it is asked for.
TEST_F(SnackHostTest, OnlyTheFirstDismissalAndTheFirstRemovalCount) {
  ShownSnack* snack = show(u"Saved"_s);
  QSignalSpy dismissals(snack, &ShownSnack::shownChanged);
  QSignalSpy removals(snack, &ShownSnack::removedChanged);
  QSignalSpy rowsRemoved(&host(), &SnackHost::rowsRemoved);

  snack->dismiss();
  snack->dismiss();
  time.advance(5s);
  snack->remove();
  snack->remove();
  snack->dismiss();
  EXPECT_EQ(dismissals.count(), 1);
  EXPECT_EQ(removals.count(), 1);
  EXPECT_EQ(rowsRemoved.count(), 1);
}

TEST_F(SnackHostTest, ASwipedSnackIsGoneAndItsTimerDoesNothing) {
  ShownSnack* swiped = show(u"Swiped"_s);
  QSignalSpy dismissals(swiped, &ShownSnack::shownChanged);
  swiped->remove();
  EXPECT_EQ(host().rowCount(), 0);
  EXPECT_EQ(host().current(), nullptr);

  time.advance(1s);
  ShownSnack* next = show(u"Next"_s);
  time.advance(3500ms);  // past the swiped snack's four seconds
  EXPECT_TRUE(next->shown());
  EXPECT_EQ(host().current(), next);
  EXPECT_EQ(dismissals.count(), 1);
}

TEST_F(SnackHostTest, TheActionDismissesFirstThenCallsBackOnce) {
  std::vector<bool> shownWhenCalled;
  ShownSnack* snack = nullptr;
  snack = show(u"Removed"_s, {.actionLabel = u"Undo"_s,
                              .onAction = [&] { shownWhenCalled.push_back(snack->shown()); }});
  EXPECT_TRUE(snack->hasAction());
  snack->act();
  snack->act();  // a second tap while it leaves
  EXPECT_EQ(shownWhenCalled, std::vector<bool>{false});
  EXPECT_EQ(host().current(), nullptr);
}

TEST_F(SnackHostTest, AnActionLabelWithoutACallbackDoesNothing) {
  ShownSnack* snack = show(u"Removed"_s, {.actionLabel = u"Undo"_s});
  EXPECT_EQ(snack->actionLabel(), u"Undo"_s);
  EXPECT_FALSE(snack->hasAction());
  snack->act();
  EXPECT_TRUE(snack->shown());
}

// The offset is worked out when a snack is shown; a snack on screen stays where it is when the
// chrome comes or goes.
TEST_F(SnackHostTest, EachSnackKeepsTheBottomOffsetOfTheMomentItWasShown) {
  auto& insets = providers.get(chromeInsetsProvider);
  insets.setBottom(72);
  ShownSnack* overBar = show(u"Over the bar"_s);
  insets.setBottom(0);
  EXPECT_EQ(overBar->bottomOffset(), 84);

  host().setBottomSafePadding(40);
  EXPECT_EQ(show(u"Over the padding"_s)->bottomOffset(), 52);
  EXPECT_EQ(overBar->bottomOffset(), 84);
}

// Only the first layer shows the snacks. Without one, nothing runs an exit: a dismissed snack is
// removed at once, and those the layer was taking away go with it.
TEST_F(SnackHostTest, WithoutALayerADismissedSnackIsRemovedAtOnce) {
  QObject secondLayer;
  EXPECT_FALSE(host().attachLayer(&secondLayer));
  host().detachLayer(&secondLayer);

  ShownSnack* leaving = show(u"Leaving"_s);
  ShownSnack* shown = show(u"Shown"_s);
  EXPECT_EQ(host().rowCount(), 2);
  host().detachLayer(&layer);
  EXPECT_TRUE(leaving->removed());
  EXPECT_EQ(host().rowCount(), 1);

  time.advance(4s);
  EXPECT_TRUE(shown->removed());
  EXPECT_EQ(host().rowCount(), 0);
  EXPECT_TRUE(host().attachLayer(&secondLayer));
}

TEST_F(SnackHostTest, EachContainerHasItsOwnCurrentSnack) {
  Providers otherProviders;
  ManualTime otherTime(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
  otherTime.install(otherProviders);
  SnackHost& other = otherProviders.get(snackHostProvider);
  ASSERT_NE(&other, &host());

  ShownSnack* here = show(u"Here"_s);
  other.showZvSnack(ZvIcons::info, u"There"_s, {});
  EXPECT_TRUE(here->shown());
  EXPECT_EQ(host().current(), here);
  EXPECT_EQ(other.rowCount(), 1);
}

TEST(ChromeInsetsTest, NotifiesOnlyWhenTheBottomChanges) {
  ChromeInsets insets;
  QSignalSpy changes(&insets, &ChromeInsets::bottomChanged);
  insets.setBottom(72);
  insets.setBottom(72);
  EXPECT_EQ(changes.count(), 1);
  insets.setBottom(0);
  EXPECT_EQ(changes.count(), 2);
  insets.setBottom(std::numeric_limits<qreal>::quiet_NaN());
  insets.setBottom(std::numeric_limits<qreal>::quiet_NaN());
  EXPECT_EQ(changes.count(), 4) << "a value that is not a number always counts as changed";
}

}  // namespace
}  // namespace zelvo
