#include "support/media/media_clips.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace zelvo::testing {
namespace {

const QByteArray kTransportStream = "video/mp2t";

Response fileResponse(const QByteArray& body, const QByteArray& type) {
  return Response{.headers = {{"Content-Type", type}}, .body = body, .ranges = true};
}

// The first byte a "Range: bytes=a-..." header asks for; 0 without one.
qsizetype rangeStart(const QByteArray& range) {
  static const QByteArray kPrefix = "bytes=";
  if (!range.startsWith(kPrefix)) {
    return 0;
  }
  const QByteArray spec = range.mid(kPrefix.size());
  return spec.left(spec.indexOf('-')).toLongLong();
}

}  // namespace

QString mediaClipPath(const QString& name) {
  return QDir(QStringLiteral(ZELVO_MEDIA_CLIPS_DIR)).filePath(name);
}

QByteArray mediaClip(const QString& name) {
  QFile file(mediaClipPath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("missing media clip: " + name.toStdString());
  }
  return file.readAll();
}

QUrl serveClip(HttpTestServer& server, const QString& target, const QString& clip) {
  server.route(target, fileResponse(mediaClip(clip), "application/octet-stream"));
  return server.url(target);
}

QUrl serveClipCutAt(HttpTestServer& server, const QString& target, const QString& clip,
                    qsizetype cutAt) {
  server.route(target, [body = mediaClip(clip), cutAt](const Request& request) {
    const qsizetype from = rangeStart(request.header("Range"));
    if (from >= cutAt) {
      return Response{.interruption = Interruption::dropBeforeHeaders()};
    }
    Response response = fileResponse(body, "application/octet-stream");
    response.interruption = Interruption::dropAfter(cutAt - from);
    return response;
  });
  return server.url(target);
}

QUrl serveHls(HttpTestServer& server, const QString& folder) {
  server.route(
      folder + QStringLiteral("/index.m3u8"),
      fileResponse(mediaClip(QStringLiteral("hls/index.m3u8")), "application/vnd.apple.mpegurl"));
  const QStringList segments =
      QDir(mediaClipPath(QStringLiteral("hls"))).entryList({QStringLiteral("*.ts")}, QDir::Files);
  for (const QString& segment : segments) {
    server.route(folder + QLatin1Char('/') + segment,
                 fileResponse(mediaClip(QStringLiteral("hls/") + segment), kTransportStream));
  }
  return server.url(folder + QStringLiteral("/index.m3u8"));
}

QUrl serveLive(HttpTestServer& server, const QString& target, const QString& clip,
               std::optional<qsizetype> dropAfter) {
  Response response{.headers = {{"Content-Type", kTransportStream}},
                    .body = mediaClip(clip),
                    .chunkSize = 16 * 1024,
                    .trickle = Trickle{.sliceSize = 64 * 1024, .pauseMs = 20}};
  if (dropAfter) {
    response.interruption = Interruption::dropAfter(*dropAfter);
  }
  server.route(target, response);
  return server.url(target);
}

QList<Request> requestsFor(const HttpTestServer& server, const QString& path) {
  QList<Request> matching;
  for (const Request& request : server.requests()) {
    if (request.path == path) {
      matching.append(request);
    }
  }
  return matching;
}

}  // namespace zelvo::testing
