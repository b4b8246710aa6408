#include "features/common/live/live_providers.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/feature_providers.h"

namespace zelvo {
namespace {

using ChannelQuery = LiveChannels::Source;

// Opens the query of a channel list for an account, its first rows alone when given a limit.
using OpenChannels =
    std::function<ChannelQuery::Query(const QString& accountId, std::optional<qint64> limit)>;

// The query of a list and that of its head. The head's is made first, so that its run comes first
// to the reading thread.
struct ChannelQueries {
  std::shared_ptr<ChannelQuery> head;
  std::shared_ptr<ChannelQuery> whole;
};

ChannelQueries channelQueries(Providers& providers, const OpenChannels& open) {
  const auto query = [&](std::optional<qint64> limit) {
    return std::make_shared<ChannelQuery>(
        providers.share(activeAccountIdProvider),
        [open, limit](const QString& accountId) { return open(accountId, limit); });
  };
  std::shared_ptr<ChannelQuery> head = query(LiveChannels::kHeadRows);
  return {.head = std::move(head), .whole = query(std::nullopt)};
}

// The channels that pass a fixed filter, as the database finds them.
std::shared_ptr<LiveChannels> filteredChannels(Providers& providers, ChannelFilter filter) {
  ChannelQueries queries = channelQueries(
      providers, [catalog = providers.share(catalogRepositoryProvider), filter = std::move(filter)](
                     const QString& accountId, std::optional<qint64> limit) {
        return catalog->watchChannels(accountId, filter, limit);
      });
  return std::make_shared<LiveChannels>(std::move(queries.whole), std::move(queries.head));
}

// The queries are opened again whenever the hidden categories change, since they are part of
// their condition. While they are not known yet nothing is read, and the pick keeps the list back.
std::shared_ptr<LiveChannels> unhiddenChannels(Providers& providers) {
  std::shared_ptr<const HiddenCategories> hidden =
      hiddenCategoriesProvider.get(providers, ContentKind::live);
  ChannelQueries queries = channelQueries(
      providers,
      [catalog = providers.share(catalogRepositoryProvider), hidden](
          const QString& accountId, std::optional<qint64> limit) -> ChannelQuery::Query {
        const std::optional<QSet<QString>>& ids = hidden->value();
        if (!ids) {
          return nullptr;
        }
        return catalog->watchChannels(
            accountId, ChannelFilter{.excludeCategoryIds = QStringList(ids->begin(), ids->end())},
            limit);
      });
  // The whole list's query first: the head's alone never stands for the list.
  for (ChannelQuery* query : {queries.whole.get(), queries.head.get()}) {
    QObject::connect(hidden.get(), &ObservableBase::changed, query, [query] { query->reopen(); });
  }
  return std::make_shared<LiveChannels>(
      std::move(queries.whole), std::move(queries.head),
      [hidden](const QList<Channel>& rows) -> std::optional<QList<Channel>> {
        if (!hidden->value()) {
          return std::nullopt;
        }
        return rows;
      },
      std::vector<std::shared_ptr<const ObservableBase>>{hidden});
}

}  // namespace

const Provider<AccountQuery<QSet<LockKey>>> locksProvider{[](Providers& providers) {
  return std::make_shared<AccountQuery<QSet<LockKey>>>(
      providers.share(activeAccountIdProvider),
      [locks = providers.share(lockRepositoryProvider)](const QString& accountId) {
        return locks->watchLocks(accountId);
      });
}};

const ProviderFamily<LiveChannels, QString> liveChannelsProvider{
    MemberLife::autoDisposed, [](Providers& providers, const QString& key) {
      if (key == kAllChannelsKey) {
        return unhiddenChannels(providers);
      }
      if (key == kFavoriteChannelsKey) {
        return std::make_shared<LiveChannels>(favoriteChannelsProvider.get(providers));
      }
      if (key == kLockedChannelsKey) {
        // A join of the channels with the locks: the few locks lead to their channels, so no
        // list of every channel is read to be reduced.
        return filteredChannels(providers, ChannelFilter{.lockedOnly = true});
      }
      return filteredChannels(providers, ChannelFilter{.categoryId = key});
    }};

const DisposableProvider<AccountQuery<QHash<QString, qint64>>> liveCategoryCountsProvider{
    [](Providers& providers) {
      return std::make_shared<AccountQuery<QHash<QString, qint64>>>(
          providers.share(activeAccountIdProvider),
          [catalog = providers.share(catalogRepositoryProvider)](const QString& accountId) {
            return catalog->watchCategoryCounts(accountId, ContentKind::live);
          });
    }};

}  // namespace zelvo
