#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "core/time/scheduler.h"
#include "features/shell/account_problem/account_problem.h"
#include "features/shell/account_problem/account_problem_content.h"
#include "features/shell/account_problem/server_countdown.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class OnlineFlag;
class Router;
class SyncController;

namespace engine {
class MessageChannels;
}

// The account-problem view's state and actions: follows accountProblemProvider and the interface
// language, gives the view its emblem, texts, status row and buttons, and runs the server-down
// countdown on the container's scheduler. The countdown runs while the view is `active` (shown)
// and the problem is the server's: it starts at 10 each time it starts, counts down once a second
// and on the second after 1 starts the sync again and goes back to 10. Retries start the
// account's sync and do not wait for it.
class AccountProblemViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // Whether there is a problem to show.
  Q_PROPERTY(bool shown READ shown NOTIFY contentChanged)
  // The AccountProblemKind as a number; -1 without a problem.
  Q_PROPERTY(int kind READ kind NOTIFY contentChanged)
  // A ZvIcons value.
  Q_PROPERTY(int emblemIcon READ emblemIcon NOTIFY contentChanged)
  Q_PROPERTY(QColor emblemColor READ emblemColor NOTIFY contentChanged)
  Q_PROPERTY(QColor discColor READ discColor NOTIFY contentChanged)
  Q_PROPERTY(QString title READ title NOTIFY contentChanged)
  Q_PROPERTY(QString body READ body NOTIFY contentChanged)
  Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY contentChanged)
  Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY contentChanged)
  Q_PROPERTY(QString statusValue READ statusValue NOTIFY contentChanged)
  Q_PROPERTY(bool countsDown READ countsDown NOTIFY contentChanged)
  Q_PROPERTY(QString retryingLabel READ retryingLabel NOTIFY contentChanged)
  Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged)
  Q_PROPERTY(QString primaryLabel READ primaryLabel NOTIFY contentChanged)
  // A ZvIcons value; -1 for none.
  Q_PROPERTY(int primaryIcon READ primaryIcon NOTIFY contentChanged)
  Q_PROPERTY(QString secondaryLabel READ secondaryLabel NOTIFY contentChanged)
  // Whether the view is shown; the countdown runs only then.
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

 public:
  explicit AccountProblemViewModel(QObject* parent = nullptr);
  ~AccountProblemViewModel() override;

  bool shown() const { return content_.has_value(); }
  int kind() const { return problem_ && content_ ? int(problem_->kind) : -1; }
  int emblemIcon() const { return content_ ? int(content_->emblem) : -1; }
  QColor emblemColor() const { return content_ ? content_->emblemColor : QColor(); }
  QColor discColor() const { return content_ ? content_->discColor : QColor(); }
  QString title() const { return content_ ? content_->title : QString(); }
  QString body() const { return content_ ? content_->body : QString(); }
  bool hasStatus() const { return content_ && content_->status; }
  QString statusLabel() const;
  QString statusValue() const { return hasStatus() ? *content_->status : QString(); }
  bool countsDown() const { return content_ && content_->countsDown; }
  QString retryingLabel() const;
  QString countdown() const { return countdown_.text(); }
  QString primaryLabel() const { return content_ ? content_->primary.label : QString(); }
  int primaryIcon() const;
  QString secondaryLabel() const { return content_ ? content_->secondary.label : QString(); }
  bool active() const { return active_; }
  void setActive(bool active);

  // The buttons' taps.
  Q_INVOKABLE void primary();
  Q_INVOKABLE void secondary();

 Q_SIGNALS:
  void contentChanged();
  void countdownChanged();
  void activeChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void follow(const std::optional<AccountProblem>& problem);
  void onLanguageChanged() override;
  void refresh();
  // Starts the countdown at 10 when it should run and does not, stops it when it should not run.
  void updateCountdown();
  void tick();
  void perform(ProblemAction action);
  void retry();

  std::shared_ptr<const Observable<std::optional<AccountProblem>>> problems_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<OnlineFlag> online_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<engine::MessageChannels> channels_;
  std::shared_ptr<Scheduler> scheduler_;
  std::optional<AccountProblem> problem_;
  std::optional<AccountProblemContent> content_;
  ServerCountdown countdown_;
  TimerHandle tick_;
  bool active_ = true;
};

}  // namespace zelvo
