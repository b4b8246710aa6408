/*
 * Merges three channel lists into one short list and pairs each channel with its programmes. A
 * change of an input starts a detached coroutine on copies of the current values, which reads the
 * catalogue's head and the guide and hands the result back. The generation counter, raised by each
 * refresh and each account switch, decides on return whether that result or failure may still be
 * stored.
 */
#include "features/common/live_now.h"

#include <QPointer>
#include <QStringList>
#include <utility>

#include "core/async/detached_task.h"
#include "data/repositories/catalog_repository.h"

namespace zelvo {

QList<Channel> pickLiveChannels(const QList<Channel>& favorites, const QList<Channel>& recents,
                                const QList<Channel>& catalog, const QSet<QString>& hidden) {
  QList<Channel> picked;
  QSet<QString> pickedIds;
  for (const QList<Channel>* source : {&favorites, &recents, &catalog}) {
    for (const Channel& channel : *source) {
      // Checked before each channel, so a full list ends all three loops at once.
      if (picked.size() == kLiveNowLimit) {
        return picked;
      }
      if (channel.categoryId && hidden.contains(*channel.categoryId)) {
        continue;
      }
      if (!pickedIds.contains(channel.id)) {
        pickedIds.insert(channel.id);
        picked.append(channel);
      }
    }
  }
  return picked;
}

LiveNow::LiveNow(Sources sources) : sources_(std::move(sources)) {
  for (const ObservableBase* input : std::initializer_list<const ObservableBase*>{
           sources_.clock.get(), sources_.favorites.get(), sources_.recents.get(),
           sources_.hiddenLive.get()}) {
    connect(input, &ObservableBase::changed, this, &LiveNow::refresh);
  }
  connect(sources_.activeAccountId.get(), &ObservableBase::changed, this, &LiveNow::accountChanged);
  refresh();
}

// Raising the generation orphans a running computation, so the old account's channels cannot
// arrive after the reset. The next change of another input starts the new one.
void LiveNow::accountChanged() {
  ++generation_;
  value_.reset();
  error_ = nullptr;
  Q_EMIT changed();
}

void LiveNow::refresh() {
  // Raised before the inputs are checked: when one has lost its value, the running computation is
  // dropped though no new one starts.
  const quint64 generation = ++generation_;
  const auto& favorites = sources_.favorites->value();
  const auto& recents = sources_.recents->value();
  const auto& hidden = sources_.hiddenLive->value();
  if (!favorites || !recents || !hidden) {
    return;
  }
  runDetached(compute(QPointer<LiveNow>(this), generation,
                      Inputs{.accountId = sources_.activeAccountId->value().value_or(QString()),
                             .moment = sources_.clock->value(),
                             .favorites = *favorites,
                             .recents = *recents,
                             .hidden = *hidden}),
              "live now computation");
}

// Static, with a guarded pointer, because the object may be destroyed while the read is awaited;
// after that point self is used only once current() has confirmed it.
QCoro::Task<> LiveNow::compute(QPointer<LiveNow> self, quint64 generation, Inputs inputs) {
  // The repository stays alive for the whole computation, whatever becomes of the list.
  const std::shared_ptr<CatalogRepository> catalog = self->sources_.catalog;
  const auto current = [&self, generation] { return self && self->generation_ == generation; };
  try {
    // Copied out first, since the lambda below moves the set away.
    QStringList hiddenIds(inputs.hidden.begin(), inputs.hidden.end());
    auto reading = catalog->chooseFirstChannels(
        inputs.accountId, ChannelFilter{.excludeCategoryIds = std::move(hiddenIds)}, kLiveNowLimit,
        [favorites = std::move(inputs.favorites), recents = std::move(inputs.recents),
         hidden = std::move(inputs.hidden)](const QList<Channel>& head) {
          // The query's filter covers the catalogue rows only, so the hidden set is applied again
          // here for favourites and recents.
          return pickLiveChannels(favorites, recents, head, hidden);
        },
        inputs.moment);
    const ChosenChannels chosen = co_await std::move(reading);
    QList<LiveItem> items;
    items.reserve(chosen.channels.size());
    for (const Channel& channel : chosen.channels) {
      const auto found = chosen.guide.constFind(EpgRepository::guideIdOf(channel));
      items.append(LiveItem{
          .channel = channel,
          .nowNext = found != chosen.guide.constEnd() ? std::optional(*found) : std::nullopt});
    }
    if (current()) {
      self->deliver(std::move(items));
    }
  } catch (...) {
    if (current()) {
      self->fail(std::current_exception());
    }
  }
}

void LiveNow::deliver(QList<LiveItem> items) {
  // An equal list is still announced after a failure, because the error has to be cleared for
  // observers.
  if (value_ == items && !error_) {
    return;
  }
  value_ = std::move(items);
  error_ = nullptr;
  Q_EMIT changed();
}

void LiveNow::fail(std::exception_ptr error) {
  error_ = std::move(error);
  Q_EMIT changed();
}

}  // namespace zelvo
