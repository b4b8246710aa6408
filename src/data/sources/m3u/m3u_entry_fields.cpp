#include "data/sources/m3u/m3u_entry_fields.h"

#include <limits>
#include <string_view>

#include "core/text/hex_digit.h"
#include "data/core/utf8_bytes.h"
#include "data/models/catalog_text.h"
#include "data/sources/m3u/ascii_text.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using Wanted = RawEntryFields::Wanted;

constexpr std::array<std::string_view, size_t(Wanted::count)> kWantedKeys{
    "tvg-id", "tvg-name", "group-title",    "tvg-type",     "tvg-logo",
    "logo",   "tvg-chno", "channel-number", "catchup-days", "timeshift"};

M3uTypeHint typeHintOf(QStringView lowered) {
  if (lowered == u"live") {
    return M3uTypeHint::live;
  }
  if (lowered == u"movie") {
    return M3uTypeHint::movie;
  }
  if (lowered == u"vod") {
    return M3uTypeHint::vod;
  }
  if (lowered == u"series") {
    return M3uTypeHint::series;
  }
  return M3uTypeHint::other;
}

std::optional<qint64> parseText(const std::optional<QString>& text) {
  return text ? parseM3uInteger(QByteArrayView(text->toUtf8())) : std::nullopt;
}

std::optional<qint64> parseBytes(std::optional<QByteArrayView> bytes) {
  return bytes ? parseM3uInteger(*bytes) : std::nullopt;
}

std::optional<QString> decoded(std::optional<QByteArrayView> bytes) {
  return bytes ? std::optional(decodeUtf8(*bytes)) : std::nullopt;
}

std::optional<Wanted> wantedKey(QByteArrayView key) {
  if (isAscii(key)) {
    for (size_t at = 0; at < kWantedKeys.size(); ++at) {
      if (equalsIgnoringAsciiCase(key, kWantedKeys[at])) {
        return Wanted(at);
      }
    }
    return std::nullopt;
  }
  // Rare: a non-ASCII key may still lower-case to one of the names.
  const QString lowered = decodeUtf8(key).toLower();
  for (size_t at = 0; at < kWantedKeys.size(); ++at) {
    if (lowered == QLatin1StringView(kWantedKeys[at].data(), qsizetype(kWantedKeys[at].size()))) {
      return Wanted(at);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<qint64> parseM3uInteger(QByteArrayView text) {
  text = trimmedUtf8(text);
  const bool negative = text.startsWith('-');
  if (negative || text.startsWith('+')) {
    text = text.sliced(1);
  }
  unsigned base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text = text.sliced(2);
  }
  if (text.isEmpty()) {
    return std::nullopt;
  }
  const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
  quint64 magnitude = 0;
  for (const char c : text) {
    const int value = hexDigitValue(static_cast<unsigned char>(c));
    if (value < 0 || unsigned(value) >= base || magnitude > (limit - quint64(value)) / base) {
      return std::nullopt;
    }
    magnitude = magnitude * base + quint64(value);
  }
  return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

std::optional<QString> PlaylistEntryFields::tvgId() const {
  return attribute(u"tvg-id"_s);
}

Utf8Text PlaylistEntryFields::logo() const {
  return textOrNull(firstOf(u"tvg-logo"_s, u"logo"_s));
}

std::optional<qint64> PlaylistEntryFields::number() const {
  return parseText(firstOf(u"tvg-chno"_s, u"channel-number"_s));
}

std::optional<qint64> PlaylistEntryFields::catchupDays() const {
  return parseText(firstOf(u"catchup-days"_s, u"timeshift"_s));
}

M3uTypeHint PlaylistEntryFields::type() const {
  const auto type = attribute(u"tvg-type"_s);
  return type ? typeHintOf(type->toLower()) : M3uTypeHint::none;
}

std::optional<QString> PlaylistEntryFields::attribute(const QString& key) const {
  const auto found = entry_.attributes.constFind(key);
  return found == entry_.attributes.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<QString> PlaylistEntryFields::firstOf(const QString& key,
                                                    const QString& fallbackKey) const {
  auto value = attribute(key);
  return value ? value : attribute(fallbackKey);
}

RawEntryFields::RawEntryFields(const M3uRawEntry& entry, TextInterner& groups)
    : url_(decodeUtf8(entry.url)), headers_(entry.headers) {
  if (entry.info) {
    const QByteArrayView info = *entry.info;
    const qsizetype titleStart = forEachAttribute(info, m3uAttributesStart(info),
                                                  [this](QByteArrayView key, QByteArrayView value) {
                                                    if (const auto wanted = wantedKey(key)) {
                                                      values_[size_t(*wanted)] = value;
                                                    }
                                                  });
    if (titleStart < info.size()) {
      title_ = catalogLine(decodeUtf8(info.sliced(titleStart)));
    }
  }
  if (title_.isEmpty()) {
    if (const auto name = value(Wanted::tvgName)) {
      title_ = catalogLine(decodeUtf8(*name));
    } else {
      title_ = catalogLine(m3uNameFromUrl(url_).value_or(url_));
    }
  }
  if (const auto groupTitle = value(Wanted::groupTitle); groupTitle && !groupTitle->isEmpty()) {
    group_ = catalogLine(groups.intern(*groupTitle));
  } else if (entry.group) {
    group_ = catalogLine(*entry.group);
  }
  if (group_ && group_->isEmpty()) {
    group_.reset();
  }
}

std::optional<QString> RawEntryFields::tvgId() const {
  return decoded(value(Wanted::tvgId));
}

Utf8Text RawEntryFields::logo() const {
  // Taken as the bytes are: trimmed, they cannot start with a byte order mark, the one thing
  // decoding would drop.
  const auto bytes = firstOf(Wanted::tvgLogo, Wanted::logo);
  return bytes ? Utf8Text::fromUtf8(std::string_view(bytes->data(), size_t(bytes->size())))
               : Utf8Text();
}

std::optional<qint64> RawEntryFields::number() const {
  return parseBytes(firstOf(Wanted::tvgChno, Wanted::channelNumber));
}

std::optional<qint64> RawEntryFields::catchupDays() const {
  return parseBytes(firstOf(Wanted::catchupDays, Wanted::timeshift));
}

M3uTypeHint RawEntryFields::type() const {
  const auto type = value(Wanted::tvgType);
  if (!type) {
    return M3uTypeHint::none;
  }
  if (!isAscii(*type)) {
    return typeHintOf(decodeUtf8(*type).toLower());
  }
  constexpr std::array<std::string_view, 5> kNames{"", "live", "movie", "vod", "series"};
  for (const M3uTypeHint hint :
       {M3uTypeHint::live, M3uTypeHint::movie, M3uTypeHint::vod, M3uTypeHint::series}) {
    if (equalsIgnoringAsciiCase(*type, kNames[size_t(hint)])) {
      return hint;
    }
  }
  return M3uTypeHint::other;
}

}  // namespace zelvo
