#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace zelvo {

// The enumerations stored in the database, each by the name of its value.

enum class AccountKind { xtream, m3u, file };
enum class AccountStatus { active, expired, disabled, unknown };
enum class ContentKind { live, movie, series };
enum class LockKind { liveCategory, movieCategory, seriesCategory, channel };
enum class ProgressKind { movie, episode, live };

// The name of each enumeration and of its values, in declaration order.
template <typename Enum>
struct EnumNames;

template <>
struct EnumNames<AccountKind> {
  static constexpr std::u16string_view type = u"AccountKind";
  static constexpr std::array values{u"xtream", u"m3u", u"file"};
};
template <>
struct EnumNames<AccountStatus> {
  static constexpr std::u16string_view type = u"AccountStatus";
  static constexpr std::array values{u"active", u"expired", u"disabled", u"unknown"};
};
template <>
struct EnumNames<ContentKind> {
  static constexpr std::u16string_view type = u"ContentKind";
  static constexpr std::array values{u"live", u"movie", u"series"};
};
template <>
struct EnumNames<LockKind> {
  static constexpr std::u16string_view type = u"LockKind";
  static constexpr std::array values{u"liveCategory", u"movieCategory", u"seriesCategory",
                                     u"channel"};
};
template <>
struct EnumNames<ProgressKind> {
  static constexpr std::u16string_view type = u"ProgressKind";
  static constexpr std::array values{u"movie", u"episode", u"live"};
};

template <typename Enum>
concept StoredEnum = requires {
  EnumNames<Enum>::values;
};

// The stored name of a value, e.g. "liveCategory".
template <StoredEnum Enum>
QStringView nameOf(Enum value) {
  return QStringView(EnumNames<Enum>::values[static_cast<std::size_t>(value)]);
}

// The value with exactly this name (case included), or none.
template <StoredEnum Enum>
std::optional<Enum> enumNamed(QStringView name) {
  const auto& values = EnumNames<Enum>::values;
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (name == QStringView(values[index])) {
      return static_cast<Enum>(index);
    }
  }
  return std::nullopt;
}

}  // namespace zelvo
