#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <string>
#include <unordered_map>

#include "bench/raw_sqlite.h"

// Floors of the program's reads that several benchmarks share, on SQLite's C API.

namespace zelvo::bench {

struct RawProgramme {
  qint64 start = 0;
  qint64 stop = 0;
  std::string title;
  std::optional<std::string> description;
  std::optional<std::string> category;
  std::optional<std::string> image;
};

struct RawNowNext {
  std::optional<RawProgramme> now;
  std::optional<RawProgramme> next;
};

// The account's shift, then per guide channel in key order its first two programmes by start
// that stop after `instant` and start within the guide's look-ahead, through the primary key;
// keyed by guide channel id.
std::unordered_map<std::string, RawNowNext> nowNextRaw(const RawDatabase& database,
                                                       const QString& account, QStringList guideIds,
                                                       qint64 instant);

// The floor's statement for an account's channel list: the same rows and columns as the
// program's, in the same order, read through the index that holds that order.
inline constexpr const char* kChannelListFloor =
    "SELECT * FROM channels INDEXED BY channels_in_order WHERE account_id = ? ORDER BY sort_index";
// What the program's statement for the whole channel list of an account holds.
inline constexpr const char* kChannelListStatement =
    R"("channels" WHERE account_id = ? ORDER BY sort_index)";

// The names of the account's channels in their order, read with kChannelListFloor (every
// column of each row read, as a reader of whole rows does).
QStringList channelNamesRaw(const QString& databaseFile, const QString& account);

// The program's statement for the account's whole channel list (the first recorded that ends with
// kChannelListStatement) and the floor's, both run on SQLite's C API reading every column of every
// row, in turn `runs` times each: the median milliseconds of each. Shows the plans apart from
// what the program does with the rows.
struct StatementTimes {
  double program = 0;
  double floor = 0;
};
StatementTimes timeChannelListStatements(const QString& databaseFile, const QString& account,
                                         int runs);

// Prints the plans of the program's statement for the channel list and of the floor's, and puts
// the figures of timeChannelListStatements beside a benchmark's own.
void reportChannelListStatements(benchmark::State& state, const QString& databaseFile,
                                 const QString& account);

}  // namespace zelvo::bench
