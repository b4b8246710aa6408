#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "features/browse/poster_list_model.h"
#include "features/common/account_query.h"

namespace zelvo {

// The listing below a browsing screen's chips: the posters of one query's rows, shown in the
// model it is given, and whether the query's first list is still awaited (or failed first) or
// holds nothing. One query at a time: following another, or none, lets the last one go.
class PosterListing final : public QObject {
  Q_OBJECT

 public:
  // In the order of the screens' own listing states, whose first is their landing.
  enum class State { none, loading, empty, shown };

  explicit PosterListing(PosterListModel& model, QObject* parent = nullptr);

  template <typename Row>
  void follow(std::unique_ptr<AccountQuery<QList<Row>>> query,
              QList<PosterListEntry> (*posters)(const QList<Row>&)) {
    const AccountQuery<QList<Row>>* source = query.get();
    read_ = [source, posters]() -> std::optional<QList<PosterListEntry>> {
      return source->value() ? std::optional(posters(*source->value())) : std::nullopt;
    };
    query_ = std::move(query);
    connect(query_.get(), &ObservableBase::changed, this, &PosterListing::show);
    show();
  }
  void stop();

  State state() const { return state_; }

 Q_SIGNALS:
  void stateChanged();

 private:
  void show();
  void setState(State state);

  PosterListModel& model_;
  std::unique_ptr<ObservableBase> query_;
  std::function<std::optional<QList<PosterListEntry>>()> read_;
  State state_ = State::none;
};

}  // namespace zelvo
