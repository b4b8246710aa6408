/*
 * Brings channels, movies and series into one entry type and turns entries into display rows.
 * favoriteEntries copies the fields a list needs, movedEntry rearranges entries for a drop, and
 * favoriteRows adds places and, for entries that carry a channel, numbers and programme texts from
 * the guide. FavoriteRowModel then takes the finished rows.
 */
#include "features/favorites/favorite_rows.h"

#include <utility>

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/text_direction.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QList<FavoriteEntry> favoriteEntries(const QList<Channel>& channels) {
  QList<FavoriteEntry> entries;
  entries.reserve(channels.size());
  for (const Channel& channel : channels) {
    entries.append({.id = channel.id,
                    .name = channel.name,
                    .image = channel.logo.value_or(QString()),
                    .channel = channel});
  }
  return entries;
}

QList<FavoriteEntry> favoriteEntries(const QList<Movie>& movies) {
  QList<FavoriteEntry> entries;
  entries.reserve(movies.size());
  for (const Movie& movie : movies) {
    entries.append({.id = movie.id, .name = movie.name, .image = movie.poster.value_or(QString())});
  }
  return entries;
}

QList<FavoriteEntry> favoriteEntries(const QList<Show>& series) {
  QList<FavoriteEntry> entries;
  entries.reserve(series.size());
  for (const Show& show : series) {
    entries.append({.id = show.id, .name = show.name, .image = show.cover.value_or(QString())});
  }
  return entries;
}

QList<FavoriteEntry> movedEntry(QList<FavoriteEntry> entries, int from, int to) {
  if (from < 0 || from >= entries.size() || to < 0 || to >= entries.size()) {
    return entries;
  }
  // Taking the entry out shifts the later ones down before `to` is applied: in A B C D, moving 0
  // to 2 leaves B C D and then gives B C A D. With `to` at 3, the last place allowed, the
  // insertion appends: B C D A.
  FavoriteEntry moved = entries.takeAt(from);
  entries.insert(to, std::move(moved));
  return entries;
}

QString favoriteNowLine(const AppLocalizations& l10n, const NowNext* guide) {
  if (guide == nullptr || !guide->now) {
    return {};
  }
  return zvIsolated(guide->now->title) + u" · "_s + l10n.endsAt(Fmt::clock(guide->now->stop));
}

QList<FavoriteRow> favoriteRows(const AppLocalizations& l10n, const QList<FavoriteEntry>& entries,
                                const QHash<QString, NowNext>& guide, const QDateTime& now) {
  QList<FavoriteRow> rows;
  rows.reserve(entries.size());
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const FavoriteEntry& entry = entries[i];
    // The place is padded to two digits and grows beyond them when needed: index 0 gives "01",
    // index 99 gives "100".
    FavoriteRow row{.itemId = entry.id,
                    .name = entry.name,
                    .image = entry.image,
                    .place = u"%1"_s.arg(i + 1, 2, 10, QChar(u'0'))};
    if (entry.channel) {
      // A channel without a number of its own shows its unpadded place, which changes when the
      // list is reordered.
      row.number = QString::number(entry.channel->number.value_or(i + 1));
      const auto found = guide.constFind(EpgRepository::guideIdOf(*entry.channel));
      // A channel missing from the guide becomes a null pointer, which favoriteNowLine answers
      // with an empty line. The pointer leads into `guide`, which stays unchanged during the loop.
      const NowNext* programmes = found == guide.constEnd() ? nullptr : &*found;
      // When this is skipped, progress stays an invalid QVariant, so QML can tell "no programme"
      // from one that has just begun at 0.
      if (programmes != nullptr && programmes->now) {
        row.subtitle = programmes->now->title;
        row.subtitleEnd = u" · "_s + Fmt::range(programmes->now->start, programmes->now->stop);
        row.progress = programmes->progressAt(now);
      }
      row.nowLine = favoriteNowLine(l10n, programmes);
    }
    rows.append(std::move(row));
  }
  return rows;
}

FavoriteRowModel::FavoriteRowModel(QObject* parent) : ValueRowModel<FavoriteRow>("row", parent) {
  followCount(&FavoriteRowModel::countChanged);
}

void FavoriteRowModel::show(QList<FavoriteRow> rows) {
  // The item id is a row's identity for the diff, so a row with a new subtitle or progress still
  // counts as the same favourite.
  replaceRows(std::move(rows), [](const FavoriteRow& row) { return row.itemId; });
}

}  // namespace zelvo
