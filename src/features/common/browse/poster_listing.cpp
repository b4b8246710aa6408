/*
 * Follows one query at a time: each change reads it anew through read_, fills the model and then
 * sets the state.
 */
#include "features/common/browse/poster_listing.h"

namespace zelvo {

PosterListing::PosterListing(PosterListModel& model, QObject* parent)
    : QObject(parent), model_(model) {}

void PosterListing::stop() {
  disconnect(following_);
  read_ = nullptr;
  model_.setEntries({});
  setState(State::none);
}

void PosterListing::showOnly(const ObservableBase* query, Read read) {
  // The query shown until now stays kept and may still change, so its signal must no longer reach
  // show().
  disconnect(following_);
  read_ = std::move(read);
  following_ = connect(query, &ObservableBase::changed, this, &PosterListing::show);
  show();
}

void PosterListing::show() {
  std::optional<QList<PosterListEntry>> posters = read_();
  if (!posters) {
    model_.setEntries({});
    setState(State::loading);
    return;
  }
  const bool empty = posters->isEmpty();
  // Filled before the state changes, so that a listener of stateChanged finds the posters that go
  // with it.
  model_.setEntries(*std::move(posters));
  setState(empty ? State::empty : State::shown);
}

void PosterListing::setState(State state) {
  if (state != state_) {
    state_ = state;
    Q_EMIT stateChanged();
  }
}

}  // namespace zelvo
