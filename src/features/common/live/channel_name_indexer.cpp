/*
 * Keeps a name index in step with the latest channel list: follow() cancels the former job and
 * starts another, build() stores the result and signals it, and indexOf() hands it out only for
 * the list it was made from.
 */
#include "features/common/live/channel_name_indexer.h"

#include <utility>

#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "data/core/background.h"

namespace zelvo {

ChannelNameIndexer::ChannelNameIndexer(QObject* parent) : QObject(parent) {}

ChannelNameIndexer::~ChannelNameIndexer() {
  building_.request_stop();
  releaseInBackground(std::move(index_));
  releaseInBackground(std::move(newest_));
}

void ChannelNameIndexer::follow(const ChannelRows& channels) {
  if (channels == newest_) {
    return;
  }
  building_.request_stop();
  // A stop source stays stopped once asked, so the next job needs a new one.
  building_ = std::stop_source();
  releaseInBackground(std::exchange(newest_, channels));
  if (newest_ && !newest_->isEmpty()) {
    runDetached(build(QPointer<ChannelNameIndexer>(this), newest_, building_.get_token()),
                "channel name index");
  }
}

const ChannelNameIndex* ChannelNameIndexer::indexOf(const ChannelRows& channels) const {
  return index_ && index_->channels() == channels ? index_.get() : nullptr;
}

QCoro::Task<> ChannelNameIndexer::build(QPointer<ChannelNameIndexer> self, ChannelRows channels,
                                        std::stop_token stop) {
  auto building = runOnPool(QThreadPool::globalInstance(),
                            [channels, stop] { return indexChannelNames(channels, stop); });
  std::optional<ChannelNameIndex> index = co_await std::move(building);
  // `self` is tested before its members, as the indexer may have been destroyed during the wait.
  if (!index || !self || self->newest_ != channels) {
    releaseInBackground(std::move(index));
    releaseInBackground(std::move(channels));
    co_return;
  }
  // The former index remains in place until this swap.
  releaseInBackground(
      std::exchange(self->index_, std::make_shared<const ChannelNameIndex>(std::move(*index))));
  Q_EMIT self->indexed();
}

}  // namespace zelvo
