#pragma once

#include <QString>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "data/db/column.h"
#include "data/db/sqlite.h"
#include "data/db/tables.h"

namespace zelvo::db {

// The SQL and the binding that every table gets from its column list.

template <typename Table>
concept TableSpec = requires {
  typename Table::Row;
  typename Table::Companion;
  Table::name;
  Table::primaryKey;
  Table::columns();
};

// A value bound to a parameter of a hand-written condition.
using SqlArg = std::variant<std::nullptr_t, qint64, double, QString>;

// A condition with its parameters, e.g. {"account_id = ? AND id = ?", {accountId, id}}. Outside
// input goes into the parameters, never into the text.
struct Condition {
  std::string sql;
  std::vector<SqlArg> args;
};

enum class InsertMode { plain, orIgnore, orReplace };

// A write rejected before any SQL ran, because a required value is missing.
class InvalidDataError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

template <TableSpec Table, typename Visitor>
void forEachColumn(Visitor&& visitor) {
  std::apply([&](const auto&... columns) { (visitor(columns), ...); }, Table::columns());
}

inline std::string quoted(std::string_view name) {
  return '"' + std::string(name) + '"';
}

// `"name" TYPE NOT NULL DEFAULT 0 CHECK ("name" IN (0, 1))`.
template <typename ColumnT>
std::string columnDefinition(const ColumnT& column) {
  using T = typename ColumnT::Type;
  static constexpr std::string_view kTypes[] = {"TEXT", "INTEGER", "REAL"};
  std::string definition = quoted(column.name) + ' ' +
                           std::string(kTypes[static_cast<int>(SqlTraits<T>::type)]) +
                           (ColumnT::nullable ? " NULL" : " NOT NULL");
  if constexpr (!ColumnT::nullable) {
    if (column.defaultValue) {
      definition += " DEFAULT " + SqlTraits<T>::literal(*column.defaultValue).toStdString();
    }
  }
  if (!column.constraint.empty()) {
    definition += ' ' + std::string(column.constraint);
  }
  if constexpr (std::is_same_v<T, bool>) {
    definition += " CHECK (" + quoted(column.name) + " IN (0, 1))";
  }
  return definition;
}

template <TableSpec Table>
std::string createTableSql() {
  std::string sql = "CREATE TABLE IF NOT EXISTS " + quoted(Table::name) + " (";
  bool first = true;
  forEachColumn<Table>([&](const auto& column) {
    sql += (first ? "" : ", ") + columnDefinition(column);
    first = false;
  });
  sql += ", PRIMARY KEY (";
  for (std::size_t index = 0; index < Table::primaryKey.size(); ++index) {
    sql += (index == 0 ? "" : ", ") + quoted(Table::primaryKey[index]);
  }
  return sql + "));";
}

template <TableSpec Table>
std::string columnList() {
  std::string list;
  forEachColumn<Table>(
      [&](const auto& column) { list += (list.empty() ? "" : ", ") + quoted(column.name); });
  return list;
}

template <TableSpec Table>
constexpr int columnCount() {
  return static_cast<int>(std::tuple_size_v<std::decay_t<decltype(Table::columns())>>);
}

// An insert of every column, in table order.
template <TableSpec Table>
const std::string& insertSql(InsertMode mode) {
  static const std::string statements[] = {
      [] {
        std::string placeholders = "?";
        for (int index = 1; index < columnCount<Table>(); ++index) {
          placeholders += ", ?";
        }
        return "INTO " + quoted(Table::name) + " (" + columnList<Table>() + ") VALUES (" +
               placeholders + ")";
      }(),
  };
  static const std::string forMode[] = {"INSERT " + statements[0],
                                        "INSERT OR IGNORE " + statements[0],
                                        "INSERT OR REPLACE " + statements[0]};
  return forMode[static_cast<int>(mode)];
}

// A companion's text form: "ChannelsCompanion(accountId: Value(a), logo: Value.absent(), ...)".
template <TableSpec Table>
QString companionText(const typename Table::Companion& companion) {
  QString text = QString::fromUtf8(Table::companionName) + u'(';
  forEachColumn<Table>([&](const auto& column) {
    using T = typename std::decay_t<decltype(column)>::Type;
    const auto& field = companion.*column.companionField;
    text += QString::fromUtf8(column.field) + u": " +
            (field.isPresent() ? u"Value(" + SqlTraits<T>::text(field.value()) + u')'
                               : QStringLiteral("Value.absent()")) +
            u", ";
  });
  return text + QStringLiteral("rowid: Value.absent())");
}

// A row record's text form: "Channel(accountId: a, id: b, logo: null, ...)".
template <TableSpec Table>
QString rowText(const typename Table::Row& row) {
  QString text = QString::fromUtf8(Table::rowName) + u'(';
  bool first = true;
  forEachColumn<Table>([&](const auto& column) {
    using T = typename std::decay_t<decltype(column)>::Type;
    text += (first ? u"" : u", ") + QString::fromUtf8(column.field) + u": " +
            SqlTraits<T>::text(row.*column.rowField);
    first = false;
  });
  return text + u')';
}

// Which fields of a companion are present, without their values: "ChannelsCompanion(accountId:
// Value(…), logo: Value.absent(), …)". Failure texts carry no values, since one may be a stream
// address with a password in it.
template <TableSpec Table>
QString companionPresence(const typename Table::Companion& companion) {
  QString text = QString::fromUtf8(Table::companionName) + u'(';
  forEachColumn<Table>([&](const auto& column) {
    const bool present = (companion.*column.companionField).isPresent();
    text += QString::fromUtf8(column.field) +
            (present ? QStringLiteral(": Value(…), ") : QStringLiteral(": Value.absent(), "));
  });
  return text + QStringLiteral("rowid: Value.absent())");
}

// Rejects an insert that lacks a value its table requires, with a message naming each field.
template <TableSpec Table>
void validateForInsert(const typename Table::Companion& companion) {
  QString reasons;
  forEachColumn<Table>([&](const auto& column) {
    if (column.requiredOnInsert() && !(companion.*column.companionField).isPresent()) {
      reasons += u"• " + QString::fromUtf8(column.field) +
                 u": This value was required, but isn't present\n";
    }
  });
  if (!reasons.isEmpty()) {
    const QString message = QStringLiteral("Sorry, ") + companionPresence<Table>(companion) +
                            QStringLiteral(" cannot be used for that because: \n") + reasons;
    throw InvalidDataError(message.toStdString());
  }
}

// Binds every column of an insert: present fields as given, absent ones as their default or NULL.
template <TableSpec Table>
void bindInsert(sqlite::Statement& statement, const typename Table::Companion& companion) {
  int index = 1;
  forEachColumn<Table>([&](const auto& column) {
    using T = typename std::decay_t<decltype(column)>::Type;
    const auto& field = companion.*column.companionField;
    if (field.isPresent()) {
      SqlTraits<T>::bind(statement, index, field.value());
    } else if (column.defaultValue) {
      SqlTraits<T>::bind(statement, index, *column.defaultValue);
    } else {
      statement.bindNull(index);
    }
    ++index;
  });
}

// Binds every column of a whole row record.
template <TableSpec Table>
void bindRow(sqlite::Statement& statement, const typename Table::Row& row) {
  int index = 1;
  forEachColumn<Table>([&](const auto& column) {
    using T = typename std::decay_t<decltype(column)>::Type;
    SqlTraits<T>::bind(statement, index++, row.*column.rowField);
  });
}

// "SET "a" = ?, "b" = ?" for the companion's present fields; empty when none is present.
template <TableSpec Table>
std::string assignments(const typename Table::Companion& companion) {
  std::string sql;
  forEachColumn<Table>([&](const auto& column) {
    if ((companion.*column.companionField).isPresent()) {
      sql += (sql.empty() ? "" : ", ") + quoted(column.name) + " = ?";
    }
  });
  return sql;
}

// Binds the companion's present fields from `index` on; returns the next free index.
template <TableSpec Table>
int bindPresent(sqlite::Statement& statement, const typename Table::Companion& companion,
                int index) {
  forEachColumn<Table>([&](const auto& column) {
    using T = typename std::decay_t<decltype(column)>::Type;
    const auto& field = companion.*column.companionField;
    if (field.isPresent()) {
      SqlTraits<T>::bind(statement, index++, field.value());
    }
  });
  return index;
}

// An insert that, when the key exists already, sets the present fields of `update` instead. Its
// parameters are every column of the insert, then the present fields of `update`.
template <TableSpec Table>
std::string upsertSql(const typename Table::Companion& update) {
  std::string key;
  for (const auto name : Table::primaryKey) {
    key += (key.empty() ? "" : ", ") + quoted(name);
  }
  const std::string set = assignments<Table>(update);
  return insertSql<Table>(InsertMode::plain) + " ON CONFLICT (" + key + ") DO " +
         (set.empty() ? "NOTHING" : "UPDATE SET " + set);
}

inline int bindArgs(sqlite::Statement& statement, const std::vector<SqlArg>& args, int index) {
  for (const auto& arg : args) {
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::nullptr_t>) {
            statement.bindNull(index);
          } else if constexpr (std::is_same_v<V, QString>) {
            statement.bind(index, QStringView(value));
          } else {
            statement.bind(index, value);
          }
        },
        arg);
    ++index;
  }
  return index;
}

// Fills a row record from the statement's current row, its columns in table order from `first`.
template <TableSpec Table>
void readRowInto(const sqlite::Statement& statement, typename Table::Row& row, int first = 0) {
  int index = first;
  forEachColumn<Table>([&](const auto& column) {
    using T = typename std::decay_t<decltype(column)>::Type;
    row.*column.rowField = readNotNull<T>(statement, index++, column.name);
  });
}

// Reads the rows of one statement in turn, a row's texts shared with the row before where they are
// equal: a long list then holds and makes far fewer texts.
template <TableSpec Table>
class RowReader {
 public:
  void readInto(const sqlite::Statement& statement, typename Table::Row& row) {
    int index = 0;
    forEachColumn<Table>([&](const auto& column) {
      using T = typename std::decay_t<decltype(column)>::Type;
      if constexpr (std::is_same_v<StoredTypeOf<T>, QString>) {
        row.*column.rowField = fieldOf<T>(texts_[index].read(statement, index), column.name);
      } else {
        row.*column.rowField = readNotNull<T>(statement, index, column.name);
      }
      ++index;
    });
  }

 private:
  std::array<NeighbourText, columnCount<Table>()> texts_;
};

template <TableSpec Table>
typename Table::Row readRow(const sqlite::Statement& statement, int first = 0) {
  typename Table::Row row{};
  readRowInto<Table>(statement, row, first);
  return row;
}

}  // namespace zelvo::db
