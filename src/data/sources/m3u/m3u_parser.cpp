#include "data/sources/m3u/m3u_parser.h"

#include <QUrl>
#include <utility>

#include "data/core/white_space.h"
#include "data/sources/m3u/m3u_scanner.h"
#include "data/sources/m3u/utf8_bytes.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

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

struct EntryInfo {
  M3uAttributes attributes;
  QString title;
};

// The attributes and title of an #EXTINF line; the duration before them is not used.
EntryInfo readInfo(QByteArrayView line) {
  const qsizetype durationEnd = m3uAttributesStart(line);
  ParsedAttributes parsed = parseAttributes(line, durationEnd);
  QString title = parsed.titleStart >= line.size()
                      ? QString()
                      : decodeUtf8(trimmedUtf8(line.sliced(parsed.titleStart)));
  return {std::move(parsed.attributes), std::move(title)};
}

// Keeps every entry with all its attributes.
class PlaylistCollector final : public M3uEntrySink {
 public:
  void entry(const M3uRawEntry& raw) override {
    const QString url = decodeUtf8(raw.url);
    EntryInfo info = raw.info ? readInfo(*raw.info) : EntryInfo();
    QString title = std::move(info.title);
    if (title.isEmpty()) {
      title = attribute(info.attributes, u"tvg-name"_s).value_or(m3uNameFromUrl(url).value_or(url));
    }
    std::optional<QString> group = nonEmpty(attribute(info.attributes, u"group-title"_s));
    if (!group) {
      group = nonEmpty(raw.group);
    }
    std::optional<HeaderList> headers;
    if (!raw.headers.isEmpty()) {
      headers = raw.headers.list();
    }
    entries.append(
        {std::move(title), url, std::move(info.attributes), std::move(group), std::move(headers)});
  }

  QList<M3uEntry> entries;
};

}  // namespace

qsizetype m3uAttributesStart(QByteArrayView infoLine) {
  qsizetype at = infoLine.indexOf(':') + 1;
  while (at < infoLine.size() && infoLine[at] != ' ' && infoLine[at] != ',') {
    ++at;
  }
  return at;
}

std::optional<QString> m3uNameFromUrl(const QString& url) {
  const QUrl parsed(url);
  if (!parsed.isValid()) {
    return std::nullopt;
  }
  const QString path = parsed.path(QUrl::FullyDecoded);
  const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
  return segments.isEmpty() ? std::nullopt : std::optional(segments.last());
}

M3uPlaylist M3uParser::parse(QByteArrayView utf8) {
  PlaylistCollector collector;
  M3uScanner scanner(collector);
  scanner.readText(utf8);
  QList<QString> epgUrls = std::move(scanner).finish();
  return {std::move(collector.entries), std::move(epgUrls)};
}

}  // namespace zelvo
