#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "data/db/data_enums.h"
#include "data/models/catalog_records.h"

namespace zelvo {

// Readers of Xtream answers. Each is a plain function of the answer's bytes, so the big lists can
// be read on a worker thread. Every field is read leniently; list elements without their id are
// skipped, and the kept ones are numbered in order of appearance. They fail only with the
// NotIptvServerFailure of a body that is not JSON.

using CategoryAnswer = std::pair<QByteArray, ContentKind>;
// An answer about one series and the id it was asked for.
using SeriesInfoAnswer = std::pair<QByteArray, QString>;

QList<CatalogCategory> parseXtreamCategories(const CategoryAnswer& answer);
QList<CatalogChannel> parseXtreamLiveStreams(const QByteArray& bytes);
QList<CatalogMovie> parseXtreamVodStreams(const QByteArray& bytes);
QList<CatalogSeries> parseXtreamSeriesList(const QByteArray& bytes);
MovieDetails parseXtreamVodInfo(const QByteArray& bytes);
SeriesDetails parseXtreamSeriesInfo(const SeriesInfoAnswer& answer);

}  // namespace zelvo
