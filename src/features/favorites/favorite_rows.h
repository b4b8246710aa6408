#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "features/common/value_row_model.h"

namespace zelvo {

class AppLocalizations;

// One favourite as the favourites screen lists it: a channel with its row, or a movie or series.
struct FavoriteEntry {
  QString id;
  QString name;
  // The channel's logo, the movie's poster or the series' cover; empty for none.
  QString image;
  std::optional<Channel> channel;

  friend bool operator==(const FavoriteEntry&, const FavoriteEntry&) = default;
};

QList<FavoriteEntry> favoriteEntries(const QList<Channel>& channels);
QList<FavoriteEntry> favoriteEntries(const QList<Movie>& movies);
QList<FavoriteEntry> favoriteEntries(const QList<Show>& series);

// The list with the entry at `from` taken out and put back at `to`, counted in the list without
// it; the list as it was when either lies outside it.
QList<FavoriteEntry> movedEntry(QList<FavoriteEntry> entries, int from, int to);

// "Title · ends 21:30" for a current programme; empty without one.
QString favoriteNowLine(const AppLocalizations& l10n, const NowNext* guide);

// One row of the channel list or of the edit list.
struct FavoriteRow {
  Q_GADGET
  QML_VALUE_TYPE(favoriteRow)
  Q_PROPERTY(QString itemId MEMBER itemId CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString image MEMBER image CONSTANT)
  Q_PROPERTY(QString number MEMBER number CONSTANT)
  Q_PROPERTY(QString place MEMBER place CONSTANT)
  Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
  Q_PROPERTY(QString subtitleEnd MEMBER subtitleEnd CONSTANT)
  Q_PROPERTY(QVariant progress MEMBER progress CONSTANT)
  Q_PROPERTY(QString nowLine MEMBER nowLine CONSTANT)

 public:
  QString itemId;
  QString name;
  QString image;
  // The channel's number, else its place in the list from 1; empty for movies and series.
  QString number;
  // The place in the list from "01".
  QString place;
  // The current programme's title, and " · " with its time range (which the row never cuts);
  // empty without one.
  QString subtitle;
  QString subtitleEnd;
  // The current programme's elapsed share; undefined without one.
  QVariant progress;
  // The current programme and when it ends; empty without one.
  QString nowLine;

  friend bool operator==(const FavoriteRow&, const FavoriteRow&) = default;
};

// The rows of `entries`, channels with their programmes of `guide` (by guide id) at `now`.
QList<FavoriteRow> favoriteRows(const AppLocalizations& l10n, const QList<FavoriteEntry>& entries,
                                const QHash<QString, NowNext>& guide, const QDateTime& now);

// The favourites of one tab, taken through diffs. Role: row.
class FavoriteRowModel : public ValueRowModel<FavoriteRow> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the favourites screen's view-model")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  explicit FavoriteRowModel(QObject* parent = nullptr);

  void show(QList<FavoriteRow> rows);

 Q_SIGNALS:
  void countChanged();
};

}  // namespace zelvo
