#include "data/sources/m3u/m3u_parser.h"

#include <QUrl>
#include <utility>

#include "data/sources/m3u/m3u_entry_fields.h"
#include "data/sources/m3u/m3u_scanner.h"
#include "data/sources/m3u/text_interner.h"

namespace zelvo {
namespace {

// Keeps every entry with all its attributes.
class PlaylistCollector final : public M3uEntrySink {
 public:
  void entry(const M3uRawEntry& raw) override {
    const RawEntryFields fields(raw, groups_);
    M3uAttributes attributes;
    if (raw.info) {
      attributes = parseAttributes(*raw.info, m3uAttributesStart(*raw.info)).attributes;
    }
    entries.append(
        {fields.title(), fields.url(), std::move(attributes), fields.group(), fields.headers()});
  }

  QList<M3uEntry> entries;

 private:
  TextInterner groups_;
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
