#include "features/parental/parental_lists.h"

#include <algorithm>
#include <iterator>

#include "features/common/live/channel_order.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Where a channel without a number sorts.
constexpr qint64 kNoNumber = qint64(1) << 30;

}  // namespace

LockKind categoryLockKind(ContentKind kind) {
  switch (kind) {
    case ContentKind::movie:
      return LockKind::movieCategory;
    case ContentKind::series:
      return LockKind::seriesCategory;
    case ContentKind::live:
      break;
  }
  return LockKind::liveCategory;
}

bool isLocked(const LockableCategory& entry, const QSet<LockKey>& locks) {
  return locks.contains({entry.kind, entry.category.id});
}

int lockedCount(const QList<LockableCategory>& categories, const QSet<LockKey>& locks) {
  return int(
      std::count_if(categories.begin(), categories.end(),
                    [&locks](const LockableCategory& entry) { return isLocked(entry, locks); }));
}

QString categorySubtitle(const AppLocalizations& l10n, const LockableCategory& entry,
                         bool adultFilter) {
  if (!entry.count) {
    return {};
  }
  const int count = int(*entry.count);
  QString subtitle;
  switch (entry.kind) {
    case LockKind::movieCategory:
      subtitle = l10n.moviesCount(count);
      break;
    case LockKind::seriesCategory:
      subtitle = l10n.seriesCount(count);
      break;
    case LockKind::liveCategory:
    case LockKind::channel:
      subtitle = l10n.channelsCount(count);
      break;
  }
  if (entry.category.isAdult && adultFilter) {
    subtitle += l10n.hiddenSuffix();
  }
  return subtitle;
}

QList<Channel> byChannelNumber(QList<Channel> channels) {
  std::stable_sort(channels.begin(), channels.end(), [](const Channel& left, const Channel& right) {
    return left.number.value_or(kNoNumber) < right.number.value_or(kNoNumber);
  });
  return channels;
}

QString lockedChannelSubtitle(const Channel& channel, const QList<LockableCategory>& categories) {
  QStringList parts;
  if (channel.categoryId) {
    const auto category = std::find_if(
        categories.begin(), categories.end(), [&channel](const LockableCategory& entry) {
          return entry.kind == LockKind::liveCategory && entry.category.id == *channel.categoryId;
        });
    if (category != categories.end()) {
      parts.append(category->category.name);
    }
  }
  if (channel.number) {
    parts.append(QString::number(*channel.number));
  }
  return parts.join(u" · "_s);
}

std::vector<int> pickableChannels(const QList<Channel>& channels, const ChannelNameIndex* names,
                                  const QSet<LockKey>& locks, const QString& query) {
  const QString needle = channelNeedle(query);
  const auto unlocked = [&](int index) {
    return locks.isEmpty() || !locks.contains({LockKind::channel, channels[index].id});
  };
  std::vector<int> rows;
  if (needle.isEmpty()) {
    rows.reserve(std::size_t(channels.size()));
    for (int index = 0; index < channels.size(); ++index) {
      if (unlocked(index)) {
        rows.push_back(index);
      }
    }
    return rows;
  }
  std::vector<int> byName = names != nullptr ? names->matching(needle) : std::vector<int>();
  bool isNumber = false;
  const qint64 number = needle.toLongLong(&isNumber);
  // Only the plain decimal text of a number matches it: "010" or "+10" names no channel's number.
  if (isNumber && QString::number(number) == needle) {
    std::vector<int> byNumber;
    for (int index = 0; index < channels.size(); ++index) {
      if (channels[index].number == number) {
        byNumber.push_back(index);
      }
    }
    std::vector<int> merged;
    merged.reserve(byName.size() + byNumber.size());
    std::set_union(byName.begin(), byName.end(), byNumber.begin(), byNumber.end(),
                   std::back_inserter(merged));
    byName = std::move(merged);
  }
  std::erase_if(byName, [&](int index) { return !unlocked(index); });
  return byName;
}

}  // namespace zelvo
