#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

#include "support/http_test_server.h"

namespace zelvo::testing {

// The clips that make_clips.sh makes for the test programs of the player (see there).
QString mediaClipPath(const QString& name);
QByteArray mediaClip(const QString& name);

// Serves a clip at `target` as a file: whole, or the byte range asked for.
QUrl serveClip(HttpTestServer& server, const QString& target, const QString& clip);

// Serves a clip as serveClip does over a connection that gives out part-way: every response stops
// at byte `cutAt` of the clip, and every request for a range from there on fails.
QUrl serveClipCutAt(HttpTestServer& server, const QString& target, const QString& clip,
                    qsizetype cutAt);

// Serves the HLS clip under `folder`: its playlist at `folder`/index.m3u8 and its segments beside
// it. Returns the playlist's address.
QUrl serveHls(HttpTestServer& server, const QString& folder);

// Serves a clip as a live stream does: no length, no ranges, sent in slices as it goes; with
// `dropAfter`, the connection drops after that many bytes.
QUrl serveLive(HttpTestServer& server, const QString& target, const QString& clip,
               std::optional<qsizetype> dropAfter = std::nullopt);

// The requests the server read for one path, in order.
QList<Request> requestsFor(const HttpTestServer& server, const QString& path);

}  // namespace zelvo::testing
