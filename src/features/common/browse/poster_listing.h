#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "features/common/account_query.h"
#include "features/common/browse/poster_list_model.h"

namespace zelvo {

// The listing below a browsing screen's chips: the posters of one query's rows, shown in the
// model it is given, and whether the query's first list is still awaited (or failed first) or
// holds nothing. It shows one query at a time and keeps every query it has shown, by its key, for
// as long as it lives, so that coming back to a listing shows its list at once.
class PosterListing final : public QObject {
  Q_OBJECT

 public:
  // In the order of the screens' own listing states, whose first is their landing.
  enum class State { none, loading, empty, shown };

  explicit PosterListing(PosterListModel& model, QObject* parent = nullptr);

  // Shows the query kept under `key`, opened with `open` (giving a
  // unique_ptr<AccountQuery<QList<Row>>>) the first time; every query of one key has one row type.
  template <typename Row, typename Open>
  void follow(const QString& key, Open open, QList<PosterListEntry> (*posters)(const QList<Row>&)) {
    auto found = kept_.constFind(key);
    if (found == kept_.cend()) {
      found = kept_.insert(key, std::shared_ptr<ObservableBase>(open()));
    }
    const auto* source = static_cast<const AccountQuery<QList<Row>>*>(found->get());
    showOnly(found->get(), [source, posters]() -> std::optional<QList<PosterListEntry>> {
      return source->value() ? std::optional(posters(*source->value())) : std::nullopt;
    });
  }
  // Shows nothing; the queries stay kept.
  void stop();

  State state() const { return state_; }

 Q_SIGNALS:
  void stateChanged();

 private:
  using Read = std::function<std::optional<QList<PosterListEntry>>()>;

  void showOnly(const ObservableBase* query, Read read);
  void show();
  void setState(State state);

  PosterListModel& model_;
  QHash<QString, std::shared_ptr<ObservableBase>> kept_;
  QMetaObject::Connection following_;
  Read read_;
  State state_ = State::none;
};

}  // namespace zelvo
