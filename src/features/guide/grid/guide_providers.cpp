#include "features/guide/grid/guide_providers.h"

#include <algorithm>
#include <utility>

#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/live/live_providers.h"
#include "features/guide/grid/guide_day.h"
#include "features/guide/grid/guide_filter.h"

namespace zelvo {

DayProgrammes::DayProgrammes(Sources sources, GuideDayKey key)
    : sources_(std::move(sources)), key_(std::move(key)) {
  connect(sources_.channels.get(), &ObservableBase::changed, this, &DayProgrammes::refresh);
  connect(sources_.activeAccountId.get(), &ObservableBase::changed, this, &DayProgrammes::refresh);
  refresh();
}

DayProgrammes::~DayProgrammes() {
  releaseInBackground(std::move(value_));
}

void DayProgrammes::refresh() {
  const std::optional<QString>& accountId = sources_.activeAccountId->value();
  const ChannelRows& rows = sources_.channels->value();
  if (rows == readRows_ && accountId == readAccountId_) {
    return;
  }
  readRows_ = rows;
  readAccountId_ = accountId;
  const quint64 generation = ++generation_;
  if (value_ && valueAccountId_ != accountId.value_or(QString())) {
    value_.reset();
    error_ = nullptr;
    Q_EMIT changed();
  }
  if (!rows) {
    return;
  }
  const QList<Channel> channels = filterGuideChannels(*rows, key_.filterText);
  QStringList guideIds;
  const qsizetype count = std::min(channels.size(), kGuideChannelLimit);
  guideIds.reserve(count);
  for (qsizetype index = 0; index < count; ++index) {
    guideIds.append(EpgRepository::guideIdOf(channels.at(index)));
  }
  runDetached(read(QPointer<DayProgrammes>(this), generation, sources_.guide,
                   Reading{.accountId = accountId.value_or(QString()),
                           .guideIds = std::move(guideIds),
                           .from = key_.day}),
              "guide day reading");
}

QCoro::Task<> DayProgrammes::read(QPointer<DayProgrammes> self, quint64 generation,
                                  std::shared_ptr<EpgRepository> guide, Reading reading) {
  const QString accountId = reading.accountId;
  try {
    // The guide stays alive for the whole reading, whatever becomes of the day.
    auto asking = guide->programmes(std::move(reading.accountId), std::move(reading.guideIds),
                                    reading.from, reading.from.addSecs(kGuideDaySeconds));
    GuideProgrammeMap map = co_await std::move(asking);
    if (self && self->generation_ == generation) {
      self->valueAccountId_ = accountId;
      self->deliver(std::move(map));
    }
  } catch (...) {
    if (self && self->generation_ == generation) {
      self->fail(std::current_exception());
    }
  }
}

void DayProgrammes::deliver(GuideProgrammeMap map) {
  if (value_ == map && !error_) {
    return;
  }
  value_ = std::move(map);
  error_ = nullptr;
  Q_EMIT changed();
}

void DayProgrammes::fail(std::exception_ptr error) {
  error_ = std::move(error);
  Q_EMIT changed();
}

const ProviderFamily<DayProgrammes, GuideDayKey> dayProgrammesProvider{
    MemberLife::autoDisposed, [](Providers& providers, const GuideDayKey& key) {
      return std::make_shared<DayProgrammes>(
          DayProgrammes::Sources{
              .activeAccountId = providers.share(activeAccountIdProvider),
              .channels = liveChannelsProvider.get(providers, kAllChannelsKey.toString()),
              .guide = providers.share(epgRepositoryProvider),
          },
          key);
    }};

const DisposableProvider<AccountQuery<QList<MediaCategory>, QList<LiveCategory>>>
    guideCategoriesProvider{[](Providers& providers) {
      return std::make_shared<AccountQuery<QList<MediaCategory>, QList<LiveCategory>>>(
          providers.share(activeAccountIdProvider),
          [catalog = providers.share(catalogRepositoryProvider)](const QString& accountId) {
            return catalog->watchCategories(accountId, ContentKind::live);
          },
          [](const QList<MediaCategory>& categories) {
            QList<LiveCategory> entries;
            entries.reserve(categories.size());
            for (const MediaCategory& category : categories) {
              entries.append(LiveCategory{.key = category.id,
                                          .label = category.name,
                                          .icon = iconForCategory(category.name),
                                          .count = 0});
            }
            return entries;
          });
    }};

}  // namespace zelvo
