#pragma once

#include <QDateTime>
#include <QString>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/db/data_enums.h"
#include "data/db/sqlite.h"

namespace zelvo::db {

// One field of a companion: absent, or present with a value. For a column that may be null the
// field's type is an optional, and a present field may hold null (std::nullopt).
template <typename T>
class Field {
 public:
  Field() = default;  // absent
  template <typename U>
  requires std::constructible_from<T, U&&> Field(U&& value)
      : value_(std::in_place, std::forward<U>(value)) {}  // NOLINT: present

  bool isPresent() const { return value_.has_value(); }
  // Only for a present field.
  const T& value() const { return *value_; }

  friend bool operator==(const Field&, const Field&) = default;

 private:
  std::optional<T> value_;
};

enum class SqlType { Text, Integer, Real };

// The error of a read that finds a value the system never writes: NULL in a column that may not
// be null, or an unknown enumeration name.
class InvalidRowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How one C++ type is stored in a column: its SQL type, binding, reading (none for NULL) and text
// form.
template <typename T>
struct SqlTraits;

template <>
struct SqlTraits<QString> {
  static constexpr SqlType type = SqlType::Text;
  static void bind(sqlite::Statement& statement, int index, const QString& value) {
    statement.bind(index, QStringView(value));
  }
  static std::optional<QString> read(const sqlite::Statement& statement, int column) {
    const std::optional<std::string_view> text = statement.columnUtf8OrNull(column);
    if (!text) {
      return std::nullopt;
    }
    return QString::fromUtf8(*text);
  }
  static QString text(const QString& value) { return value; }
  static QString literal(const QString& value) {
    return QChar(u'\'') + QString(value).replace(QChar(u'\''), QStringLiteral("''")) + QChar(u'\'');
  }
};

// Reads the texts of one column row after row, sharing a value equal to the previous row's instead
// of making it again: the account's id on every row of a list, a category's id on runs of rows.
class NeighbourText {
 public:
  std::optional<QString> read(const sqlite::Statement& statement, int column) {
    const std::optional<std::string_view> text = statement.columnUtf8OrNull(column);
    if (!text) {
      return std::nullopt;
    }
    if (!previous_ || *text != previousBytes_) {
      previousBytes_.assign(*text);
      previous_ = QString::fromUtf8(*text);
    }
    return previous_;
  }

 private:
  std::string previousBytes_;
  std::optional<QString> previous_;
};

template <>
struct SqlTraits<qint64> {
  static constexpr SqlType type = SqlType::Integer;
  static void bind(sqlite::Statement& statement, int index, qint64 value) {
    statement.bind(index, value);
  }
  static std::optional<qint64> read(const sqlite::Statement& statement, int column) {
    return statement.columnIntOrNull(column);
  }
  static QString text(qint64 value) { return QString::number(value); }
  static QString literal(qint64 value) { return QString::number(value); }
};

template <>
struct SqlTraits<double> {
  static constexpr SqlType type = SqlType::Real;
  static void bind(sqlite::Statement& statement, int index, double value) {
    statement.bind(index, value);
  }
  static std::optional<double> read(const sqlite::Statement& statement, int column) {
    return statement.columnDoubleOrNull(column);
  }
  static QString text(double value) { return QString::number(value, 'g', 17); }
  static QString literal(double value) { return QString::number(value, 'g', 17); }
};

// Booleans are INTEGER 1 or 0; on reading any integer but 0 is true.
template <>
struct SqlTraits<bool> {
  static constexpr SqlType type = SqlType::Integer;
  static void bind(sqlite::Statement& statement, int index, bool value) {
    statement.bind(index, qint64{value ? 1 : 0});
  }
  static std::optional<bool> read(const sqlite::Statement& statement, int column) {
    const std::optional<qint64> value = statement.columnIntOrNull(column);
    if (!value) {
      return std::nullopt;
    }
    return *value != 0;
  }
  static QString text(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
  }
  static QString literal(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
};

// Date-times are INTEGER whole seconds since the epoch: a fraction of a second is dropped on
// writing (toward zero), and reading gives the UTC date-time of that instant. Reading keeps clear
// of local time, whose every conversion has the C library look the system's time zone up again
// (costly on lists of many rows); what shows a date converts it to local time there.
template <>
struct SqlTraits<QDateTime> {
  static constexpr SqlType type = SqlType::Integer;
  static qint64 seconds(const QDateTime& value) { return value.toMSecsSinceEpoch() / 1000; }
  static void bind(sqlite::Statement& statement, int index, const QDateTime& value) {
    statement.bind(index, seconds(value));
  }
  static std::optional<QDateTime> read(const sqlite::Statement& statement, int column) {
    const std::optional<qint64> seconds = statement.columnIntOrNull(column);
    if (!seconds) {
      return std::nullopt;
    }
    return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC);
  }
  static QString text(const QDateTime& value) { return value.toString(Qt::ISODateWithMs); }
  static QString literal(const QDateTime& value) { return QString::number(seconds(value)); }
};

// Enumerations are TEXT holding the value's name; an unknown name fails the read.
template <StoredEnum Enum>
struct SqlTraits<Enum> {
  static constexpr SqlType type = SqlType::Text;
  static void bind(sqlite::Statement& statement, int index, Enum value) {
    statement.bind(index, nameOf(value));
  }
  static std::optional<Enum> read(const sqlite::Statement& statement, int column) {
    const std::optional<QString> name = SqlTraits<QString>::read(statement, column);
    if (!name) {
      return std::nullopt;
    }
    if (const auto value = enumNamed<Enum>(*name)) {
      return *value;
    }
    throw InvalidRowError("unknown " + QStringView(EnumNames<Enum>::type).toString().toStdString() +
                          " value '" + name->toStdString() + "'");
  }
  static QString text(Enum value) {
    return QStringView(EnumNames<Enum>::type).toString() + QChar(u'.') + nameOf(value);
  }
  static QString literal(Enum value) {
    return QChar(u'\'') + nameOf(value).toString() + QChar(u'\'');
  }
};

// A column that may be null.
template <typename T>
struct SqlTraits<std::optional<T>> {
  static constexpr SqlType type = SqlTraits<T>::type;
  static void bind(sqlite::Statement& statement, int index, const std::optional<T>& value) {
    if (value) {
      SqlTraits<T>::bind(statement, index, *value);
    } else {
      statement.bindNull(index);
    }
  }
  static QString text(const std::optional<T>& value) {
    return value ? SqlTraits<T>::text(*value) : QStringLiteral("null");
  }
};

template <typename T>
inline constexpr bool kIsNullable = false;
template <typename T>
inline constexpr bool kIsNullable<std::optional<T>> = true;

// The type whose SqlTraits read a column of type T: T itself, or what a column that may be null
// holds when it is not.
template <typename T>
struct StoredType {
  using type = T;
};
template <typename T>
struct StoredType<std::optional<T>> {
  using type = T;
};
template <typename T>
using StoredTypeOf = typename StoredType<T>::type;

// The field of a column of type T from its value read as it may be: NULL fails the read of a
// column that may not be null.
template <typename T>
T fieldOf(std::optional<StoredTypeOf<T>> value, std::string_view name) {
  if constexpr (kIsNullable<T>) {
    return value;
  } else {
    if (!value) {
      throw InvalidRowError("NULL in the column '" + std::string(name) +
                            "', which may not be null");
    }
    return *std::move(value);
  }
}

// Reads a value of a column; NULL fails the read of a column that may not be null.
template <typename T>
T readNotNull(const sqlite::Statement& statement, int column, std::string_view name) {
  return fieldOf<T>(SqlTraits<StoredTypeOf<T>>::read(statement, column), name);
}

// One column of a table: its SQL definition and the fields of the row record and the companion
// that hold its value.
template <typename Row, typename Companion, typename T>
struct Column {
  using Type = T;

  std::string_view name;   // the SQL name, e.g. "display_host"
  std::string_view field;  // the record's field name, e.g. "displayHost"
  T Row::*rowField;
  Field<T> Companion::*companionField;
  std::optional<T> defaultValue = std::nullopt;  // used when an insert leaves the field absent
  std::string_view constraint = {};              // extra SQL after the type and default

  static constexpr bool nullable = kIsNullable<T>;
  // An insert must give a value for a column that may not be null and has no default.
  bool requiredOnInsert() const { return !nullable && !defaultValue.has_value(); }
};

template <typename Row, typename Companion, typename T>
Column<Row, Companion, T> column(std::string_view name, std::string_view field, T Row::*rowField,
                                 Field<T> Companion::*companionField,
                                 std::type_identity_t<std::optional<T>> defaultValue = std::nullopt,
                                 std::string_view constraint = {}) {
  return {name, field, rowField, companionField, std::move(defaultValue), constraint};
}

// The constraint of every account-owned column `account_id`.
inline constexpr std::string_view kAccountReference = "REFERENCES accounts (id) ON DELETE CASCADE";

}  // namespace zelvo::db
