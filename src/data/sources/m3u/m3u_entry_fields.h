#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

#include "data/models/catalog_records.h"
#include "data/models/utf8_text.h"
#include "data/sources/m3u/m3u_parser.h"
#include "data/sources/m3u/m3u_scanner.h"
#include "data/sources/m3u/text_interner.h"

namespace zelvo {

// The tvg-type attribute in lower case, as far as the catalogue cares.
enum class M3uTypeHint { none, live, movie, vod, series, other };

// An integer written in decimal or, after "0x", in hexadecimal, with an optional sign and
// surrounding white space; none for anything else or a value beyond 64 bits.
std::optional<qint64> parseM3uInteger(QByteArrayView text);

// The fields of a playlist entry that the catalogue uses, read from an M3uEntry.
class PlaylistEntryFields {
 public:
  explicit PlaylistEntryFields(const M3uEntry& entry) : entry_(entry) {}

  const QString& title() const { return entry_.title; }
  const QString& url() const { return entry_.url; }
  const std::optional<QString>& group() const { return entry_.group; }
  const std::optional<HeaderList>& headers() const { return entry_.headers; }
  std::optional<QString> tvgId() const;
  Utf8Text logo() const;  // null when absent
  std::optional<qint64> number() const;
  std::optional<qint64> catchupDays() const;
  M3uTypeHint type() const;

 private:
  std::optional<QString> attribute(const QString& key) const;
  std::optional<QString> firstOf(const QString& key, const QString& fallbackKey) const;

  const M3uEntry& entry_;
};

// The same fields read straight from the playlist's bytes. Texts are decoded only when the
// catalogue keeps or hashes them; groups are shared through `groups`.
class RawEntryFields {
 public:
  RawEntryFields(const M3uRawEntry& entry, TextInterner& groups);

  const QString& title() const { return title_; }
  const QString& url() const { return url_; }
  const std::optional<QString>& group() const { return group_; }
  std::optional<HeaderList> headers() const {
    return headers_.isEmpty() ? std::nullopt : std::optional(headers_.list());
  }
  std::optional<QString> tvgId() const;
  Utf8Text logo() const;  // null when absent
  std::optional<qint64> number() const;
  std::optional<qint64> catchupDays() const;
  M3uTypeHint type() const;

  // The attributes of an #EXTINF line that the catalogue uses; the others are never decoded.
  enum class Wanted {
    tvgId,
    tvgName,
    groupTitle,
    tvgType,
    tvgLogo,
    logo,
    tvgChno,
    channelNumber,
    catchupDays,
    timeshift,
    count
  };

 private:
  std::optional<QByteArrayView> value(Wanted key) const { return values_[size_t(key)]; }
  std::optional<QByteArrayView> firstOf(Wanted key, Wanted fallbackKey) const {
    const auto found = value(key);
    return found ? found : value(fallbackKey);
  }

  std::array<std::optional<QByteArrayView>, size_t(Wanted::count)> values_{};
  QString title_;
  QString url_;
  std::optional<QString> group_;
  const HeaderMap& headers_;
};

}  // namespace zelvo
