#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zelvo {

// The files the data self-test writes and reads back, the same on every run.

// An M3U playlist of 3,000 live channels "Channel 0" to "Channel 2999" (guide ids "ch0" to
// "ch2999") in the 20 groups "Group 0" to "Group 19", then one movie in "Movies" and the first
// episode of a series in "Shows". Every address has the Xtream path form on a host that can never
// resolve; every line ends with a line feed.
QByteArray selfTestPlaylist();

// An XMLTV guide on one line: 200 channels "ch0" to "ch199", each followed by its 24 programmes
// "Show 0" to "Show 23" of one hour, covering 3 October 2026 in UTC.
QByteArray selfTestGuide();

// `bytes` as one gzip member compressed at `level`, with zlib's standard window and memory.
QByteArray gzipCompressed(QByteArrayView bytes, int level);

// Writes the playlist to `path`, replacing an earlier file. Throws std::runtime_error when it
// cannot.
void writeSelfTestPlaylist(const QString& path);
// Writes the guide, compressed with gzip at level 6, to `path`, replacing an earlier file.
// Throws std::runtime_error when it cannot.
void writeSelfTestGuide(const QString& path);
// Deletes the file at `path`, when there is one.
void removeSelfTestFile(const QString& path);

}  // namespace zelvo
