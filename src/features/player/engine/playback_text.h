#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <map>

namespace zelvo {

// Whether a libmpv log line at level "error" speaks of the file that plays: lines of the modules
// "file", "stream", "cplayer", "vd" and "ad", and "ffmpeg" lines about the connection ("tcp:").
// Empty lines, a decoder probe that libmpv recovers from, a missing sound device and hints for
// libmpv's command line ("Use the --… option") are not.
bool isPlaybackErrorLine(QStringView prefix, QStringView text);

// Whether an address may be handed to libmpv: http, https, udp and rtp only, so that a playlist
// can make the player read no local file and start no other protocol handler.
bool isPlayableScheme(const QString& address);

// The address with its scheme in lower case, the only case libmpv knows ("HTTP://h/a" gives
// "http://h/a"); the rest stays as written.
QString withLowerCaseScheme(const QString& address);

// The failure of an address that isPlayableScheme refuses.
QString unplayableAddressText();

// The failure of a file that ended before the end of its media: its connection gave out.
QString endedEarlyText();

// The header lines ("Name: value") sent with a stream, by name. A field whose name or value holds a
// control character (a line break above all) is left out, so that a playlist cannot add header
// lines of its own; so is a field without a name.
QList<QByteArray> headerFieldLines(const std::map<QString, QString>& fields);

}  // namespace zelvo
