#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QHash>
#include <QList>
#include <QString>

#include "core/models/keyed_list_model.h"
#include "data/db/rows.h"
#include "data/models/catalog_records.h"
#include "features/series_details/series_position.h"

namespace zelvo {

class AppLocalizations;

// One episode row of a series' page.
struct SeriesEpisodeRow {
  QString episodeId;
  // "3. The Long Night".
  QString title;
  // The state's text: "Watched", "Continue watching", "Up next" or "Episode 3".
  QString stateLabel;
  EpisodeState state = EpisodeState::normal;
  QString still;
  // The share watched on the thumbnail: 1 when watched, else the progress' share; below 0 for none.
  double fraction = -1;
  // "45 min · 35 min left"; empty when nothing is known.
  QString meta;
  // "45 min"; empty when the duration is unknown.
  QString runtime;
  QString plot;

  friend bool operator==(const SeriesEpisodeRow&, const SeriesEpisodeRow&) = default;
};

// The rows of the episodes of `season`, in list order.
QList<SeriesEpisodeRow> seriesEpisodeRows(const AppLocalizations& l10n,
                                          const QList<CatalogEpisode>& episodes, int season,
                                          const QHash<QString, WatchProgress>& progress,
                                          const SeriesPosition& position);

// The episodes of the shown season as a list model. Roles: episodeId, title, stateLabel, state
// (0 watched, 1 in progress, 2 up next, 3 other), still, fraction, meta, runtime and plot.
class SeriesEpisodeList : public KeyedListModel<SeriesEpisodeRow> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the series page's view-model")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    EpisodeIdRole = Qt::UserRole + 1,
    TitleRole,
    StateLabelRole,
    StateRole,
    StillRole,
    FractionRole,
    MetaRole,
    RuntimeRole,
    PlotRole,
  };

  explicit SeriesEpisodeList(QObject* parent = nullptr);

  void setEpisodes(QList<SeriesEpisodeRow> rows);
  // The rows the views know of, also while a new list is being announced.
  int count() const { return rowCount(); }

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void countChanged();
};

}  // namespace zelvo
