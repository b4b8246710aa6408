/*
 * Builds a playlist and a guide in memory from loops over fixed counts and hands them to an atomic
 * file write, the guide after compression with zlib. Channel i has the id "ch" plus i in both, so
 * the guide's channels match the first 200 of the playlist.
 */
#include "features/dev/data_check/self_test_files.h"

#include <zlib.h>

#include <QFile>
#include <stdexcept>

#include "data/core/atomic_file.h"

namespace zelvo {
namespace {

constexpr int kLiveChannels = 3000;
constexpr int kLiveGroups = 20;
constexpr int kGuideChannels = 200;
constexpr int kHoursPerDay = 24;
constexpr int kGuideCompression = 6;

// The start of every address: a plain web address on a reserved invalid host, with a one-letter
// user name and password in the Xtream path form.
constexpr char kAddressStart[] = "http://selftest.invalid/";
constexpr char kCredentials[] = "/u/p/";

QByteArray number(int value) {
  return QByteArray::number(value);
}

// Neither `kind` nor `file` brings a slash, since the constants around them supply it. The line
// feed lets the next entry start on its own line.
QByteArray address(const char* kind, const QByteArray& file) {
  return QByteArray(kAddressStart) + kind + kCredentials + file + '\n';
}

// An hour of 3 October 2026 in XMLTV's form, the 24th being midnight of 4 October.
QByteArray guideHour(int hour) {
  const QByteArray day = hour < kHoursPerDay ? "20261003" : "20261004";
  // Hour 7 is padded to "20261003070000 +0000"; hour 24 gives 24 % 24 = 0 and so "20261004000000
  // +0000".
  return day + number(hour % kHoursPerDay).rightJustified(2, '0') + "0000 +0000";
}

}  // namespace

QByteArray selfTestPlaylist() {
  QByteArray playlist("#EXTM3U\n");
  for (int i = 0; i < kLiveChannels; ++i) {
    // The groups repeat every 20 channels: channel 1234 falls in group 1234 % 20 = 14.
    playlist += "#EXTINF:-1 tvg-id=\"ch" + number(i) + "\" group-title=\"Group " +
                number(i % kLiveGroups) + "\",Channel " + number(i) + '\n';
    playlist += address("live", number(i) + ".ts");
  }
  playlist += "#EXTINF:-1 group-title=\"Movies\",Some Movie (2026)\n";
  playlist += address("movie", "1.mkv");
  playlist += "#EXTINF:-1 group-title=\"Shows\",Some Show S01E01\n";
  playlist += address("series", "2.mkv");
  return playlist;
}

QByteArray selfTestGuide() {
  QByteArray guide(R"(<?xml version="1.0" encoding="UTF-8"?><tv>)");
  for (int i = 0; i < kGuideChannels; ++i) {
    const QByteArray id = "ch" + number(i);
    guide += "<channel id=\"" + id + "\"><display-name>Channel " + number(i) +
             "</display-name></channel>";
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
      guide += "<programme start=\"" + guideHour(hour) + "\" stop=\"" + guideHour(hour + 1) +
               "\" channel=\"" + id + "\"><title>Show " + number(hour) + "</title></programme>";
    }
  }
  guide += "</tv>";
  return guide;
}

QByteArray gzipCompressed(QByteArrayView bytes, int level) {
  constexpr int kGzipWindow = MAX_WBITS + 16;  // zlib's standard window, with the gzip wrapper
  constexpr int kStandardMemory = 8;
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindow, kStandardMemory, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::runtime_error("gzip compression cannot start");
  }
  // deflateBound() gives the most that one deflate() call can need for this input, so Z_FINISH can
  // complete the stream without a loop.
  QByteArray compressed(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  // zlib counts the input of one call in a uInt, so `bytes` must fit that type.
  stream.avail_in = uInt(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = uInt(compressed.size());
  const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  compressed.truncate(qsizetype(stream.total_out));
  // Runs before the throw, so zlib's memory is released on both paths.
  deflateEnd(&stream);
  if (!whole) {
    throw std::runtime_error("gzip compression did not finish");
  }
  return compressed;
}

void writeSelfTestPlaylist(const QString& path) {
  writeFileAtomically(path, selfTestPlaylist());
}

void writeSelfTestGuide(const QString& path) {
  writeFileAtomically(path, gzipCompressed(selfTestGuide(), kGuideCompression));
}

void removeSelfTestFile(const QString& path) {
  // The result is ignored: a missing file raises no error, so the clean-up may name a playlist
  // that was never written.
  QFile::remove(path);
}

}  // namespace zelvo
