#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "features/common/parental/lock_decision.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Router;

// The gate in front of a guarded screen: it decides once, when it is made, whether its target is
// locked (lock_decision.h), shows nothing until then, the screen when it is open and the PIN entry
// when it is locked. Once the PIN is entered here the screen stays shown for the gate's whole
// life, even after the unlock runs out; Cancel pops the guarded location.
class PinGateModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // "settings", "series", "movie" or "channel", with the guarded item's id.
  Q_PROPERTY(QString target MEMBER targetKind_ NOTIFY targetChanged)
  Q_PROPERTY(QString targetId MEMBER targetId_ NOTIFY targetChanged)
  Q_PROPERTY(State state READ state NOTIFY stateChanged)
  // The PIN entry's pill: the lock message, or the locked channel's name and logo.
  Q_PROPERTY(QString lockTitle READ lockTitle NOTIFY stateChanged)
  Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY stateChanged)
  Q_PROPERTY(QString channelName READ channelName NOTIFY stateChanged)
  Q_PROPERTY(QString channelLogo READ channelLogo NOTIFY stateChanged)

 public:
  enum State { Deciding, Open, Locked };
  Q_ENUM(State)

  explicit PinGateModel(QObject* parent = nullptr);
  ~PinGateModel() override;

  State state() const { return state_; }
  QString lockTitle() const;
  bool hasChannel() const { return channel_.has_value(); }
  QString channelName() const { return channel_ ? channel_->name : QString(); }
  QString channelLogo() const { return channel_ ? channel_->logo.value_or(QString()) : QString(); }
  GateTarget gateTarget() const;

  // What the PIN entry reported: true opens the screen, false pops the location.
  Q_INVOKABLE void entered(bool ok);

 Q_SIGNALS:
  void targetChanged();
  void stateChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  static QCoro::Task<> decide(QPointer<PinGateModel> self, Providers& providers);
  void show(const LockDecision& decision);

  QString targetKind_;
  QString targetId_;
  State state_ = Deciding;
  std::optional<Channel> channel_;
  std::shared_ptr<Router> router_;
};

}  // namespace zelvo
