#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class CatalogRepository;
class ParentalService;
class PlayerScreenModel;
class Providers;
class Router;

// Zapping between live channels behind the parental check: a locked channel plays only after
// the PIN, when one is set and the parental controls are not unlocked. Part of the player screen's
// model, whose controller plays the channel; every step after a wait first checks that the screen
// is still open, so a zap outlasting the screen ends quietly.
class PlayerZapping : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the player screen's model")

 public:
  explicit PlayerZapping(PlayerScreenModel& screen);
  ~PlayerZapping() override;

  // Reads the services a zap needs.
  void attach(Providers& providers);

  // Plays the channel after the parental check; completes when it plays, or when the check, the
  // PIN entry or the closing of the screen stopped it.
  QCoro::Task<> zapTo(Channel channel);
  // Plays the channel after (forward) or before the playing one in its category, if any.
  QCoro::Task<> zapToAdjacent(bool forward);
  // Plays the channel of that id of the active account, as zapTo; nothing for an unknown id.
  QCoro::Task<> zapToId(QString channelId);
  // zapTo for QML, with a Channel or a channel id; runs on by itself.
  Q_INVOKABLE void zap(const QVariant& channel);
  // zapToAdjacent for QML; runs on by itself.
  Q_INVOKABLE void zapAdjacent(bool forward);

 private:
  bool screenOpen() const;
  // Plays the channel the lookup finds, as zapTo; nothing when it finds none or fails.
  QCoro::Task<> zapToFound(QCoro::Task<std::optional<Channel>> lookup);

  PlayerScreenModel& screen_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<AccountQuery<QSet<LockKey>>> locks_;
  std::shared_ptr<ParentalService> parental_;
  std::shared_ptr<CatalogRepository> catalog_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
};

}  // namespace zelvo
