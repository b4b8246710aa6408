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
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/json/json_value.h"
#include "data/sources/epg/xmltv_parser.h"
#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/xtream/xtream_parsers.h"

namespace {

// The whole file in one allocation with room for the JSON reader's read-ahead after it, so that
// the reader takes the text where it lies instead of copying it.
QByteArray readAllWithReadAhead(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("cannot open " + path.toStdString());
  }
  QByteArray bytes;
  bytes.reserve(file.size() + zelvo::kJsonReadAheadSize);
  bytes.resize(file.size());
  if (file.read(bytes.data(), bytes.size()) != bytes.size()) {
    throw std::runtime_error("cannot read " + path.toStdString());
  }
  return bytes;
}

// Every channel over the seven days of the generated guide, which starts at `from`.
zelvo::XmltvResult readGuide(const QString& path, const QDateTime& from) {
  const zelvo::XmltvFilter filter{.from = from, .to = from.addDays(7)};
  return zelvo::XmltvParser::parseFile(path, filter);
}

// Prints the count of records and ends the process at once: like the peers' runtimes, the reader
// leaves its records to the operating system rather than freeing them one by one, so the time
// measured is that of reading the file into records.
[[noreturn]] void reportAndExit(qsizetype entries) {
  std::printf("{\"entries\": %lld}\n", static_cast<long long>(entries));
  std::fflush(stdout);
  std::_Exit(0);
}

[[noreturn]] void readAndReport(std::string_view kind, const QString& path) {
  if (kind == "m3u") {
    const zelvo::CatalogSnapshot snapshot = zelvo::parseM3uCatalogFile(path);
    reportAndExit(snapshot.channels.size() + snapshot.movies.size() + snapshot.episodes.size());
  }
  if (kind == "xmltv") {
    const QDateTime from(QDate(2026, 12, 14), QTime(0, 0), QTimeZone(3600));
    const zelvo::XmltvResult guide = readGuide(path, from);
    reportAndExit(guide.programmes.size());
  }
  if (kind == "xtream") {
    const auto movies = zelvo::parseXtreamVodStreams(readAllWithReadAhead(path));
    reportAndExit(movies.size());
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
    readAndReport(argv[1], QString::fromLocal8Bit(argv[2]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvo_read: %s\n", e.what());
    return 1;
  }
}
