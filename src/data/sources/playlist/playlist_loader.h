#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

#include "data/core/http_client.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

struct DownloadResult {
  QByteArray bytes;  // the whole body, in the order it arrived
};

// Told how long the server took to answer: from the start of the request until its status line
// and headers arrived.
using HeadersCallback = std::function<void(std::chrono::milliseconds latency)>;

// Fetches playlists into memory and guide files onto disk, reporting progress as bytes arrive.
// Built where needed and not kept: a call reads the client only before its first suspension, so
// only the HTTP client must outlive it. Failures of the request or of reading its body are
// converted ZelvoFailures whose host fields name the download's host; an address that cannot be
// parsed fails with FormatError before anything is sent.
class PlaylistLoader {
 public:
  explicit PlaylistLoader(HttpClient& http);

  // `onProgress` is called once per received chunk with the bytes received so far and the
  // announced length, or -1 when the server announced none (or compressed the body).
  // `onHeaders`, when given, is called once, before any progress.
  QCoro::Task<DownloadResult> download(QString address, DownloadProgress onProgress,
                                       HeadersCallback onHeaders = {}) const;

  // Writes the body to `filePath` and completes with the time the download took. On failure no
  // file is left at `filePath`. A guide larger than the client's download bound, or one that would
  // leave the disk too full, fails with InvalidGuideFailure "The guide file is too large" or "The
  // disk is too full for the guide".
  QCoro::Task<std::chrono::milliseconds> downloadToFile(QString address, QString filePath,
                                                        DownloadProgress onProgress) const;

 private:
  HttpClient& http_;
};

}  // namespace zelvo
