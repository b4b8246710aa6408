#include "data/sources/m3u/m3u_scanner.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/failure/failure.h"
#include "core/text/white_space.h"
#include "data/core/utf8_bytes.h"
#include "data/sources/m3u/ascii_text.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void failPlaylist(const QString& message) {
  throw ZelvoFailure(InvalidPlaylistFailure{message});
}

enum class Directive { header, info, group, playerOption, other };

Directive directiveNamed(std::string_view upperHead) {
  if (upperHead.starts_with("#EXTM3U")) {
    return Directive::header;
  }
  if (upperHead == "#EXTINF:") {
    return Directive::info;
  }
  if (upperHead == "#EXTGRP:") {
    return Directive::group;
  }
  if (upperHead == "#EXTVLCO") {
    return Directive::playerOption;
  }
  return Directive::other;
}

// Decided by the first eight characters in upper case.
Directive directiveOf(QByteArrayView line) {
  const QByteArrayView head = line.first(qMin<qsizetype>(line.size(), 8));
  std::array<char, 8> upper{};
  for (qsizetype at = 0; at < head.size(); ++at) {
    const char c = head[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      // Rare: a non-ASCII character may still upper-case to a letter of a directive name.
      const QByteArray latin = decodeUtf8(line.first(qMin<qsizetype>(line.size(), 32)))
                                   .first(qMin<qsizetype>(line.size(), 8))
                                   .toUpper()
                                   .toLatin1();
      return directiveNamed(std::string_view(latin.data(), size_t(latin.size())));
    }
    upper[size_t(at)] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
  }
  return directiveNamed(std::string_view(upper.data(), size_t(head.size())));
}

QString groupOf(QByteArrayView groupLine) {
  return decodeUtf8(trimmedUtf8(groupLine.sliced(groupLine.indexOf(':') + 1)));
}

bool looksLikeUrl(QByteArrayView line) {
  const qsizetype scheme = line.indexOf("://");
  return (scheme >= 1 && scheme <= 11) || line.startsWith('/');
}

// Takes the entries and drops them.
class IgnoredEntries final : public M3uEntrySink {
 public:
  void entry(const M3uRawEntry&) override {}
};

}  // namespace

void M3uScanner::readLine(QByteArrayView line) {
  if (firstLine_) {
    firstLine_ = false;
    if (line.startsWith(QByteArrayView(kByteOrderMark.data(), qsizetype(kByteOrderMark.size())))) {
      line = line.sliced(qsizetype(kByteOrderMark.size()));
    }
  }
  line = trimmedUtf8(line);
  if (line.isEmpty()) {
    return;
  }
  if (!sawContent_) {
    checkFirstContent(line);
  }
  if (line.startsWith('#')) {
    readDirective(line);
  } else {
    readCandidate(line);
  }
}

void M3uScanner::readText(QByteArrayView text) {
  qsizetype start = 0;
  while (true) {
    const qsizetype end = text.indexOf('\n', start);
    if (end < 0) {
      readLine(text.sliced(start));
      return;
    }
    readLine(text.sliced(start, end - start));
    start = end + 1;
  }
}

void M3uScanner::resumeWith(std::optional<QString> group) {
  firstLine_ = false;
  sawContent_ = true;
  group_ = std::move(group);
}

QList<QString> M3uScanner::finish() && {
  checkTotals(sawContent_, entries_);
  return std::move(epgUrls_);
}

void M3uScanner::checkTotals(bool sawContent, qsizetype entries) {
  if (!sawContent) {
    failPlaylist(u"Empty playlist"_s);
  }
  if (entries == 0) {
    failPlaylist(u"No channels found"_s);
  }
}

qsizetype M3uScanner::nextResumePoint(QByteArrayView text, qsizetype from) {
  qsizetype start = from;
  if (start > 0 && text[start - 1] != '\n') {
    start = text.indexOf('\n', start);
    if (start < 0) {
      return -1;
    }
    ++start;
  }
  while (start < text.size()) {
    const qsizetype end = text.indexOf('\n', start);
    if (end < 0) {
      return -1;
    }
    const QByteArrayView line = trimmedUtf8(text.sliced(start, end - start));
    if (!line.isEmpty() && !line.startsWith('#')) {
      return end + 1;
    }
    start = end + 1;
  }
  return -1;
}

std::optional<QString> M3uScanner::groupAfter(QByteArrayView text, std::optional<QString> group) {
  // Only the last #EXTGRP line counts, so the lines are read from the end.
  qsizetype end = text.size();
  while (end > 0) {
    const qsizetype start = text.lastIndexOf('\n', end - 1) + 1;
    const QByteArrayView line = trimmedUtf8(text.sliced(start, end - start));
    if (line.startsWith('#') && directiveOf(line) == Directive::group) {
      return groupOf(line);
    }
    end = start - 1;
  }
  return group;
}

// Rejects texts that are clearly something other than a playlist, judged by their first
// characters: the start of the first line with content. An #EXTM3U header is not required: many
// playlists in the wild start straight with their entries.
void M3uScanner::checkFirstContent(QByteArrayView line) {
  sawContent_ = true;
  for (const std::string_view foreign : {"<!doctype", "<html", "{"}) {
    if (startsWithIgnoringAsciiCase(line, foreign)) {
      failPlaylist(u"Not an M3U playlist"_s);
    }
  }
}

void M3uScanner::readDirective(QByteArrayView line) {
  switch (directiveOf(line)) {
    case Directive::header:
      readHeader(line);
      return;
    case Directive::info:
      pendingInfo_ = line;
      return;
    case Directive::group:
      group_ = groupOf(line);
      return;
    case Directive::playerOption:
      readPlayerOption(line);
      return;
    case Directive::other:
      return;
  }
}

void M3uScanner::readHeader(QByteArrayView line) {
  // The first seven characters are "#EXTM3U", all ASCII, so they are seven bytes.
  const M3uAttributes attributes = parseAttributes(line, 7).attributes;
  for (const QString& key : {u"url-tvg"_s, u"x-tvg-url"_s, u"tvg-url"_s}) {
    const auto value = attributes.constFind(key);
    if (value == attributes.constEnd()) {
      continue;
    }
    for (const QStringView piece : QStringView(*value).split(u',')) {
      const QStringView url = trimmed(piece);
      if (!url.isEmpty()) {
        epgUrls_.append(url.toString());
      }
    }
  }
}

void M3uScanner::readPlayerOption(QByteArrayView line) {
  const QByteArrayView option = line.sliced(line.indexOf(':') + 1);
  const qsizetype equals = option.indexOf('=');
  if (equals < 1) {
    return;
  }
  const auto header = headerForOption(decodeUtf8(trimmedUtf8(option.first(equals))));
  if (header) {
    pendingHeaders_.set(*header, optionValues_.intern(trimmedUtf8(option.sliced(equals + 1))));
  }
}

void M3uScanner::readCandidate(QByteArrayView line) {
  const qsizetype bar = line.indexOf('|');
  if (bar >= 1) {
    pendingHeaders_.setAll(suffixHeaders(line.sliced(bar + 1)));
    line = line.first(bar);
  }
  if (looksLikeUrl(line)) {
    ++entries_;
    sink_.entry({pendingInfo_, line, pendingHeaders_, group_});
  }
  pendingInfo_.reset();
  if (!pendingHeaders_.isEmpty()) {
    pendingHeaders_ = HeaderMap();
  }
}

bool looksLikePlaylist(QByteArrayView head, bool whole) {
  if (head.contains('\0')) {
    return false;
  }
  const QByteArrayView lines = whole ? head : head.first(head.lastIndexOf('\n') + 1);
  IgnoredEntries ignored;
  M3uScanner scanner(ignored);
  try {
    scanner.readText(lines);
    std::move(scanner).finish();
  } catch (const ZelvoFailure& failure) {
    if (failure.is<InvalidPlaylistFailure>()) {
      return false;
    }
    throw;
  }
  return true;
}

}  // namespace zelvo
