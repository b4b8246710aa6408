// Every Xtream reader turns any answer into its records or a not-an-IPTV-server failure, never a
// crash; kept list elements are numbered 0, 1, 2, ...
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/failure/failure.h"
#include "data/sources/xtream/xtream_parsers.h"

namespace {

template <typename List>
void requireNumbered(const List& items) {
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (items[i].sortIndex != i) {
      std::abort();
    }
  }
}

void readAll(const QByteArray& bytes) {
  requireNumbered(zelvo::parseXtreamCategories({bytes, zelvo::ContentKind::series}));
  requireNumbered(zelvo::parseXtreamLiveStreams(bytes));
  requireNumbered(zelvo::parseXtreamVodStreams(bytes));
  requireNumbered(zelvo::parseXtreamSeriesList(bytes));
  zelvo::parseXtreamVodInfo(bytes);
  const zelvo::SeriesDetails details = zelvo::parseXtreamSeriesInfo({bytes, QStringLiteral("1")});
  for (qsizetype i = 1; i < details.episodes.size(); ++i) {
    if (details.episodes[i].season < details.episodes[i - 1].season) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    readAll(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const zelvo::ZelvoFailure& failure) {
    if (!failure.is<zelvo::NotIptvServerFailure>()) {
      std::abort();
    }
  }
  return 0;
}
