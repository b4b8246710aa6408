// zelvo_read m3u|xmltv|xtream FILE: runs one of our readers on FILE the way the program does and
// prints {"entries": N}, for timing from outside (bench/peers.sh).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "data/sources/epg/xmltv_parser.h"
#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/xtream/xtream_parsers.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("cannot open " + path.toStdString());
  }
  return file.readAll();
}

// Every channel over the seven days of the generated guide (from 2026-12-14, at UTC+01:00).
qsizetype countGuideProgrammes(const QString& path) {
  const QDateTime from(QDate(2026, 12, 14), QTime(0, 0), QTimeZone(3600));
  const zelvo::XmltvFilter filter{.from = from, .to = from.addDays(7)};
  return zelvo::XmltvParser::parseFile(path, filter).programmes.size();
}

qsizetype countEntries(std::string_view kind, const QString& path) {
  if (kind == "m3u") {
    const zelvo::CatalogSnapshot snapshot = zelvo::parseM3uCatalog(readAll(path));
    return snapshot.channels.size() + snapshot.movies.size() + snapshot.episodes.size();
  }
  if (kind == "xmltv") {
    return countGuideProgrammes(path);
  }
  if (kind == "xtream") {
    return zelvo::parseXtreamVodStreams(readAll(path)).size();
  }
  throw std::invalid_argument("unknown kind (m3u, xmltv or xtream)");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: zelvo_read m3u|xmltv|xtream FILE\n", stderr);
    return 2;
  }
  try {
    const qsizetype entries = countEntries(argv[1], QString::fromLocal8Bit(argv[2]));
    std::printf("{\"entries\": %lld}\n", static_cast<long long>(entries));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvo_read: %s\n", e.what());
    return 1;
  }
  return 0;
}
