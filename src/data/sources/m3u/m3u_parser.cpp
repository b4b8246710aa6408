#include "data/sources/m3u/m3u_parser.h"

#include <QUrl>
#include <array>
#include <string_view>
#include <utility>

#include "data/core/failure.h"
#include "data/core/white_space.h"
#include "data/sources/m3u/utf8_text.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void failPlaylist(const QString& message) {
  throw ZelvoFailure(InvalidPlaylistFailure{message});
}

bool startsWithIgnoringAsciiCase(QByteArrayView text, std::string_view prefix) {
  if (text.size() < qsizetype(prefix.size())) {
    return false;
  }
  for (size_t at = 0; at < prefix.size(); ++at) {
    const char c = text[qsizetype(at)];
    const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    if (lower != prefix[at]) {
      return false;
    }
  }
  return true;
}

// Rejects texts that are empty or clearly something other than a playlist. An #EXTM3U header is
// not required: many playlists in the wild start straight with their entries.
void checkLooksLikePlaylist(QByteArrayView text) {
  const QByteArrayView head = trimmedStartUtf8(text);
  if (head.isEmpty()) {
    failPlaylist(u"Empty playlist"_s);
  }
  for (const std::string_view foreign : {"<!doctype", "<html", "{"}) {
    if (startsWithIgnoringAsciiCase(head, foreign)) {
      failPlaylist(u"Not an M3U playlist"_s);
    }
  }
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

std::optional<QString> nonEmpty(const std::optional<QString>& text) {
  if (!text) {
    return std::nullopt;
  }
  QString kept = trimmed(*text);
  return kept.isEmpty() ? std::nullopt : std::optional(std::move(kept));
}

std::optional<QString> attribute(const M3uAttributes& attributes, const QString& key) {
  const auto found = attributes.constFind(key);
  return found == attributes.constEnd() ? std::nullopt : std::optional(*found);
}

bool looksLikeUrl(QByteArrayView line) {
  const qsizetype scheme = line.indexOf("://");
  return (scheme >= 1 && scheme <= 11) || line.startsWith('/');
}

// The last non-empty segment of the address's path, decoded.
std::optional<QString> nameFromUrl(const QString& url) {
  const QUrl parsed(url);
  if (!parsed.isValid()) {
    return std::nullopt;
  }
  const QString path = parsed.path(QUrl::FullyDecoded);
  const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
  return segments.isEmpty() ? std::nullopt : std::optional(segments.last());
}

struct EntryInfo {
  M3uAttributes attributes;
  QString title;
};

// The attributes and title of an #EXTINF line; the duration before them is not used.
EntryInfo readInfo(QByteArrayView line) {
  const qsizetype durationStart = line.indexOf(':') + 1;
  qsizetype durationEnd = durationStart;
  while (durationEnd < line.size() && line[durationEnd] != ' ' && line[durationEnd] != ',') {
    ++durationEnd;
  }
  ParsedAttributes parsed = parseAttributes(line, durationEnd);
  QString title = parsed.titleStart >= line.size()
                      ? QString()
                      : decodeUtf8(trimmedUtf8(line.sliced(parsed.titleStart)));
  return {std::move(parsed.attributes), std::move(title)};
}

// Carries the state between lines: the pending #EXTINF line and headers apply to the next
// address only; the current #EXTGRP group applies to every later entry.
class PlaylistReader {
 public:
  void read(QByteArrayView line) {
    if (line.isEmpty()) {
      return;
    }
    if (line.startsWith('#')) {
      readDirective(line);
    } else {
      readCandidate(line);
    }
  }

  M3uPlaylist finish() && {
    if (playlist_.entries.isEmpty()) {
      failPlaylist(u"No channels found"_s);
    }
    return std::move(playlist_);
  }

 private:
  void readDirective(QByteArrayView line) {
    switch (directiveOf(line)) {
      case Directive::header:
        readHeader(line);
        return;
      case Directive::info:
        pendingInfo_ = line;
        return;
      case Directive::group:
        group_ = decodeUtf8(trimmedUtf8(line.sliced(line.indexOf(':') + 1)));
        return;
      case Directive::playerOption:
        readPlayerOption(line);
        return;
      case Directive::other:
        return;
    }
  }

  void readHeader(QByteArrayView line) {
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
          playlist_.epgUrls.append(url.toString());
        }
      }
    }
  }

  void readPlayerOption(QByteArrayView line) {
    const QByteArrayView option = line.sliced(line.indexOf(':') + 1);
    const qsizetype equals = option.indexOf('=');
    if (equals < 1) {
      return;
    }
    const auto header = headerForOption(decodeUtf8(trimmedUtf8(option.first(equals))));
    if (header) {
      pendingHeaders_.set(*header, decodeUtf8(trimmedUtf8(option.sliced(equals + 1))));
    }
  }

  void readCandidate(QByteArrayView line) {
    const qsizetype bar = line.indexOf('|');
    if (bar >= 1) {
      pendingHeaders_.setAll(suffixHeaders(line.sliced(bar + 1)));
      line = line.first(bar);
    }
    if (looksLikeUrl(line)) {
      playlist_.entries.append(entryFor(decodeUtf8(line)));
    }
    pendingInfo_.reset();
    pendingHeaders_ = HeaderMap();
  }

  M3uEntry entryFor(QString url) const {
    EntryInfo info = pendingInfo_ ? readInfo(*pendingInfo_) : EntryInfo();
    QString title = std::move(info.title);
    if (title.isEmpty()) {
      title = attribute(info.attributes, u"tvg-name"_s).value_or(nameFromUrl(url).value_or(url));
    }
    std::optional<QString> group = nonEmpty(attribute(info.attributes, u"group-title"_s));
    if (!group) {
      group = nonEmpty(group_);
    }
    std::optional<HeaderList> headers;
    if (!pendingHeaders_.isEmpty()) {
      headers = pendingHeaders_.list();
    }
    return {std::move(title), std::move(url), std::move(info.attributes), std::move(group),
            std::move(headers)};
  }

  M3uPlaylist playlist_;
  std::optional<QByteArrayView> pendingInfo_;
  HeaderMap pendingHeaders_;
  std::optional<QString> group_;
};

}  // namespace

M3uPlaylist M3uParser::parse(QByteArrayView utf8) {
  const QByteArrayView text =
      utf8.startsWith(QByteArrayView(kByteOrderMark.data(), qsizetype(kByteOrderMark.size())))
          ? utf8.sliced(qsizetype(kByteOrderMark.size()))
          : utf8;
  checkLooksLikePlaylist(text);
  PlaylistReader reader;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) {
      end = text.size();
    }
    reader.read(trimmedUtf8(text.sliced(start, end - start)));
    start = end + 1;
  }
  return std::move(reader).finish();
}

}  // namespace zelvo
