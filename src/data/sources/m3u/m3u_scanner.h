#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "data/sources/m3u/m3u_line_fields.h"
#include "data/sources/m3u/text_interner.h"

namespace zelvo {

// One address line of a playlist with what the lines before it gave it. The views stay valid
// only during the call that hands the entry over.
struct M3uRawEntry {
  std::optional<QByteArrayView> info;   // the pending #EXTINF line, trimmed
  QByteArrayView url;                   // the address as written, without the header suffix
  const HeaderMap& headers;             // the pending headers; may be empty
  const std::optional<QString>& group;  // the current #EXTGRP group, trimmed
};

class M3uEntrySink {
 public:
  virtual void entry(const M3uRawEntry& entry) = 0;

 protected:
  ~M3uEntrySink() = default;
};

// Walks a playlist line by line over its UTF-8 bytes and hands every address line to a sink.
// Carries the state between lines: the pending #EXTINF line and headers apply to the next
// address only; the current #EXTGRP group applies to every later entry. Collects the guide
// addresses of the #EXTM3U lines.
class M3uScanner {
 public:
  explicit M3uScanner(M3uEntrySink& sink) : sink_(sink) {}

  // Every line of a text. Throws ZelvoFailure(InvalidPlaylistFailure) "Not an M3U playlist"
  // when the first line with content starts an HTML page or a JSON object.
  void readText(QByteArrayView text);

  // Continues a playlist at a line that follows a non-directive line (see `nextResumePoint`),
  // where nothing is pending, with `group` as the current #EXTGRP group.
  void resumeWith(std::optional<QString> group);

  bool sawContent() const { return sawContent_; }

  // The guide addresses, in order, duplicates included. Throws
  // ZelvoFailure(InvalidPlaylistFailure) "Empty playlist" when no line had content and "No
  // channels found" when none was an address.
  QList<QString> finish() &&;

  // The guide addresses found so far, without the checks of `finish`.
  QList<QString> takeEpgUrls() { return std::move(epgUrls_); }

  // Throws what `finish` throws for a playlist, read in parts, with these totals.
  static void checkTotals(bool sawContent, qsizetype entries);

  // Where a playlist can be read on by a scanner of its own: the end of the first complete
  // non-empty line not starting with "#" among the lines that start at or after `from`. Such a
  // line ends any pending #EXTINF line and headers. -1 when there is none.
  static qsizetype nextResumePoint(QByteArrayView text, qsizetype from);

  // The current #EXTGRP group after the lines of `text`, given the one before them.
  static std::optional<QString> groupAfter(QByteArrayView text, std::optional<QString> group);

 private:
  void readLine(QByteArrayView line);  // without its "\n"
  void readDirective(QByteArrayView line);
  void readHeader(QByteArrayView line);
  void readPlayerOption(QByteArrayView line);
  void readCandidate(QByteArrayView line);
  void checkFirstContent(QByteArrayView line);

  M3uEntrySink& sink_;
  bool firstLine_ = true;
  bool sawContent_ = false;
  qsizetype entries_ = 0;
  std::optional<QByteArrayView> pendingInfo_;
  HeaderMap pendingHeaders_;
  TextInterner optionValues_;  // user agents and referrers repeat from entry to entry
  std::optional<QString> group_;
  QList<QString> epgUrls_;
};

// Whether a file that starts with `head` looks like a playlist, `whole` when `head` is all of it:
// text (no NUL byte) that the scanner reads without failing, with content and an address among
// its complete lines (all of its lines when `whole`).
bool looksLikePlaylist(QByteArrayView head, bool whole);

}  // namespace zelvo
