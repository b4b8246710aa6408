#include "features/live/live_now_next.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "core/async/detached_task.h"

namespace zelvo {

LiveNowNext::LiveNowNext(Sources sources) : sources_(std::move(sources)) {
  connect(sources_.clock.get(), &ObservableBase::changed, this, &LiveNowNext::refresh);
  connect(sources_.channels.get(), &ObservableBase::changed, this, &LiveNowNext::refresh);
  refresh();
}

void LiveNowNext::refresh() {
  const quint64 generation = ++generation_;
  const ChannelRows& rows = sources_.channels->value();
  if (!rows) {
    if (value_ || error_) {
      value_.reset();
      error_ = nullptr;
      Q_EMIT changed();
    }
    return;
  }
  QStringList guideIds;
  const qsizetype count = std::min(rows->size(), kNowNextChannelLimit);
  guideIds.reserve(count);
  for (qsizetype index = 0; index < count; ++index) {
    guideIds.append(EpgRepository::guideIdOf(rows->at(index)));
  }
  runDetached(lookUp(QPointer<LiveNowNext>(this), generation, sources_.guide,
                     Lookup{.accountId = sources_.activeAccountId->value().value_or(QString()),
                            .guideIds = std::move(guideIds),
                            .at = sources_.clock->value()}),
              "now and next lookup");
}

QCoro::Task<> LiveNowNext::lookUp(QPointer<LiveNowNext> self, quint64 generation,
                                  std::shared_ptr<EpgRepository> guide, Lookup lookup) {
  try {
    // The guide stays alive for the whole lookup, whatever becomes of the map.
    auto asking =
        guide->nowNext(std::move(lookup.accountId), std::move(lookup.guideIds), lookup.at);
    Map map = co_await std::move(asking);
    if (self && self->generation_ == generation) {
      self->deliver(std::move(map));
    }
  } catch (...) {
    if (self && self->generation_ == generation) {
      self->fail(std::current_exception());
    }
  }
}

void LiveNowNext::deliver(Map map) {
  if (value_ == map && !error_) {
    return;
  }
  value_ = std::move(map);
  error_ = nullptr;
  Q_EMIT changed();
}

void LiveNowNext::fail(std::exception_ptr error) {
  value_.reset();
  error_ = std::move(error);
  Q_EMIT changed();
}

}  // namespace zelvo
