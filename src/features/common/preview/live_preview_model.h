#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/engine_state.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppLocale;
class AppSettingsController;
class CatalogRepository;
class ParentalService;
class SnackHost;

// One live channel playing inside another screen, with an engine of its own:
//
//   LivePreviewModel { channel: row; muted: true; active: tabShown }
//
// Each channel (a Channel row in a QVariant) is one open attempt, numbered by a token: an attempt
// drops its result as soon as a newer one has begun or the model has gone, so quick changes of
// channel open only the last one. A channel that the parental locks cover, while a PIN is set and
// no unlock runs, closes the engine and shows nothing. The engine is made on the first open and
// kept for later channels; `muted` only sets its volume (0 or 100), `active` false pauses it and
// true plays it again. While there is no engine (a locked channel closed it, or no attempt has
// played yet), the preview's place shown again and a change of the account's locks open the
// channel anew, so that an unlock made meanwhile (the PIN entered for the player) or a lock taken
// off brings the video back. A failure (no address, or an error of the engine) shows one snack per
// attempt, whose action tries again.
class LivePreviewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant channel READ channel WRITE setChannel NOTIFY channelChanged)
  Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  // The engine for a VideoView; null while nothing plays.
  Q_PROPERTY(QObject* engine READ engineObject NOTIFY engineChanged)
  // Where the picture's fade goes: 1 once the engine shows a picture without an error, else 0.
  Q_PROPERTY(qreal pictureOpacity READ pictureOpacity NOTIFY pictureOpacityChanged)

 public:
  explicit LivePreviewModel(QObject* parent = nullptr);
  ~LivePreviewModel() override;

  QVariant channel() const;
  void setChannel(const QVariant& channel);
  bool muted() const { return muted_; }
  void setMuted(bool muted);
  bool active() const { return active_; }
  void setActive(bool active);
  QObject* engineObject() const;
  qreal pictureOpacity() const { return pictureOpacity_; }

  // The engine while one exists; for tests and for views that are not QML.
  PlayerEngine* engine() const { return engine_.get(); }

  // Starts a new attempt for the current channel.
  Q_INVOKABLE void retry() { open(); }

 Q_SIGNALS:
  void channelChanged();
  void mutedChanged();
  void activeChanged();
  void engineChanged();
  void pictureOpacityChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void open();
  // Opens the channel again while there is no engine.
  void reopen();
  // The steps of an attempt once the account's locks are known.
  QCoro::Task<> resume(quint64 token);
  static QCoro::Task<> play(QPointer<LivePreviewModel> self, quint64 token, Channel channel,
                            QString accountId);
  bool isCurrent(quint64 token) const { return token == openToken_; }
  void makeEngine();
  void close();
  void failed();
  void onEngine(const EngineState& state);
  void setPictureOpacity(qreal opacity);

  std::optional<Channel> channel_;
  bool muted_ = true;
  bool active_ = true;

  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  std::shared_ptr<const AccountQuery<QSet<LockKey>>> locks_;
  std::shared_ptr<ParentalService> parental_;
  std::shared_ptr<CatalogRepository> catalog_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<AppLocale> locale_;
  std::shared_ptr<SnackHost> snacks_;
  PlayerEngineFactory makeEngine_;
  StreamUrlRewriter rewriteUrl_;

  // The attempt waiting for the account's first lock set, if any.
  std::optional<quint64> waitingForLocks_;
  quint64 openToken_ = 0;
  std::optional<quint64> failedToken_;
  qreal pictureOpacity_ = 0;
  // Declared before the engine's listener, so the listener goes first.
  std::unique_ptr<PlayerEngine> engine_;
  std::unique_ptr<QObject> engineListener_;
};

}  // namespace zelvo
