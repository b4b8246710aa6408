#include "features/series_details/series_episode_list.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QString stateLabelOf(const AppLocalizations& l10n, EpisodeState state, int number) {
  switch (state) {
    case EpisodeState::watched:
      return l10n.homeWatched();
    case EpisodeState::inProgress:
      return l10n.continueWatching();
    case EpisodeState::upNext:
      return l10n.upNext();
    case EpisodeState::normal:
      break;
  }
  return l10n.episodeNumber(number);
}

SeriesEpisodeRow rowOf(const AppLocalizations& l10n, qsizetype index, const CatalogEpisode& episode,
                       const QHash<QString, WatchProgress>& progress,
                       const SeriesPosition& position) {
  const EpisodeState state = episodeStateOf(index, episode, progress, position);
  SeriesEpisodeRow row{
      .episodeId = episode.id.toString(),
      .title = QString::number(episode.episode) + u". "_s + episode.title.toString(),
      .stateLabel = stateLabelOf(l10n, state, episode.episode),
      .state = state,
      .still = episode.still.toString(),
      .plot = episode.plot.toString(),
  };
  const auto stored = progress.constFind(row.episodeId);
  const bool timed = stored != progress.cend() && stored->durationMs > 0;
  if (state == EpisodeState::watched) {
    row.fraction = 1;
  } else if (timed) {
    row.fraction = std::clamp(double(stored->positionMs) / double(stored->durationMs), 0.0, 1.0);
  }
  QStringList meta;
  if (episode.durationSecs) {
    row.runtime = Fmt::runtime(l10n, std::chrono::seconds(*episode.durationSecs));
    meta.append(row.runtime);
  }
  if (state == EpisodeState::inProgress && timed) {
    meta.append(Fmt::left(l10n, std::chrono::milliseconds(
                                    std::max<qint64>(0, stored->durationMs - stored->positionMs))));
  }
  row.meta = meta.join(u" · "_s);
  return row;
}

}  // namespace

QList<SeriesEpisodeRow> seriesEpisodeRows(const AppLocalizations& l10n,
                                          const QList<CatalogEpisode>& episodes, int season,
                                          const QHash<QString, WatchProgress>& progress,
                                          const SeriesPosition& position) {
  QList<SeriesEpisodeRow> rows;
  for (qsizetype index = 0; index < episodes.size(); ++index) {
    if (episodes[index].season == season) {
      rows.append(rowOf(l10n, index, episodes[index], progress, position));
    }
  }
  return rows;
}

SeriesEpisodeList::SeriesEpisodeList(QObject* parent) : KeyedListModel(parent) {
  connect(this, &QAbstractItemModel::rowsInserted, this, &SeriesEpisodeList::countChanged);
  connect(this, &QAbstractItemModel::rowsRemoved, this, &SeriesEpisodeList::countChanged);
  connect(this, &QAbstractItemModel::modelReset, this, &SeriesEpisodeList::countChanged);
}

void SeriesEpisodeList::setEpisodes(QList<SeriesEpisodeRow> rows) {
  replaceRows(std::move(rows), [](const SeriesEpisodeRow& row) { return row.episodeId; });
}

QVariant SeriesEpisodeList::data(const QModelIndex& index, int role) const {
  const SeriesEpisodeRow* row = rowAt(index);
  if (row == nullptr) {
    return {};
  }
  switch (role) {
    case EpisodeIdRole:
      return row->episodeId;
    case TitleRole:
      return row->title;
    case StateLabelRole:
      return row->stateLabel;
    case StateRole:
      return int(row->state);
    case StillRole:
      return row->still;
    case FractionRole:
      return row->fraction;
    case MetaRole:
      return row->meta;
    case RuntimeRole:
      return row->runtime;
    case PlotRole:
      return row->plot;
    default:
      return {};
  }
}

QHash<int, QByteArray> SeriesEpisodeList::roleNames() const {
  return {{EpisodeIdRole, "episodeId"}, {TitleRole, "title"},     {StateLabelRole, "stateLabel"},
          {StateRole, "state"},         {StillRole, "still"},     {FractionRole, "fraction"},
          {MetaRole, "meta"},           {RuntimeRole, "runtime"}, {PlotRole, "plot"}};
}

}  // namespace zelvo
