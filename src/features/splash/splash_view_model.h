#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "core/time/scheduler.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class AppSettingsController;
class Router;
class Session;
class SyncController;
enum class LaunchTarget;

// The splash stays at least this long, so that its entrance is seen.
inline constexpr std::chrono::milliseconds kSplashMinimum{1700};
// While the launch decision runs, the progress bar moves to 0.64 on the standard curve in 0.64 of
// its 1,600 ms.
inline constexpr double kSplashLoadingProgress = 0.64;
inline constexpr std::chrono::milliseconds kSplashLoadingDuration{1024};
// Once both are over, the bar fills linearly and the splash leaves when it is full.
inline constexpr std::chrono::milliseconds kSplashFinishDuration{420};

// The splash's routing: asks the session where the user lands, starts a background refresh of a
// stale catalogue when an account opens, waits for the minimum time, fills the progress bar and
// then replaces itself with the target location. The view animates the bar to `progressTarget`
// over `progressDuration` (on the standard curve when `progressCurved`, else linearly) whenever
// they change; the leave is timed here, on the container's scheduler. When the launch decision
// fails the splash stays where it is; when it breaks unexpectedly (a fault, not a failure), the
// splash leaves for the account list.
class SplashViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double progressTarget READ progressTarget NOTIFY progressChanged)
  Q_PROPERTY(int progressDuration READ progressDuration NOTIFY progressChanged)
  Q_PROPERTY(bool progressCurved READ progressCurved NOTIFY progressChanged)

 public:
  explicit SplashViewModel(QObject* parent = nullptr);
  ~SplashViewModel() override;

  double progressTarget() const { return finishing_ ? 1.0 : kSplashLoadingProgress; }
  int progressDuration() const;
  bool progressCurved() const { return !finishing_; }

  // The location the splash leaves for; none until the launch decision is made.
  const std::optional<QString>& destination() const { return destination_; }

 Q_SIGNALS:
  void progressChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  // Asks for the launch target and, for an account, starts its refresh when it is stale.
  QCoro::Task<> decide();
  // Sets where the splash leaves for, and leaves once the minimum time is over.
  void leaveFor(LaunchTarget target);
  // Fills the bar once the decision is made and the minimum time is over, then leaves.
  void finishWhenReady();

  std::shared_ptr<Session> session_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<AccountRepository> accounts_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<Scheduler> scheduler_;
  TimerHandle minimum_;
  TimerHandle finish_;
  bool minimumOver_ = false;
  bool finishing_ = false;
  std::optional<QString> destination_;
};

}  // namespace zelvo
