#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <stop_token>

#include "features/common/live/channel_order.h"
#include "features/common/live/live_channels.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The lower-cased names of the newest channel list a screen shows, made off the UI thread once per
// list. The making of an index for a list that is no longer the newest (or after the screen has
// gone) is stopped, so it does not compete with reading the next list; one made all the same is
// dropped, like a replaced one on a worker thread, since it holds its list.
class ChannelNameIndexer : public QObject {
  Q_OBJECT

 public:
  explicit ChannelNameIndexer(QObject* parent = nullptr);
  ~ChannelNameIndexer() override;

  // Makes the index of `channels` unless it is the newest list already; none for null or empty.
  void follow(const ChannelRows& channels);
  // The index of `channels` when it is made; null otherwise.
  const ChannelNameIndex* indexOf(const ChannelRows& channels) const;

 Q_SIGNALS:
  // The index of the newest list is made.
  void indexed();

 private:
  static QCoro::Task<> build(QPointer<ChannelNameIndexer> self, ChannelRows channels,
                             std::stop_token stop);

  ChannelRows newest_;
  // Stops the making of the newest list's index.
  std::stop_source building_;
  std::shared_ptr<const ChannelNameIndex> index_;
};

}  // namespace zelvo
