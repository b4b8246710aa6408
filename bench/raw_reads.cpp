/*
 * Reads the program's database with hand-written statements, giving benchmarks a floor to hold the
 * program's own reads against. One part answers what is on now and next for a set of guide
 * channels, another lists an account's channel names, each through prepared statements stepped row
 * by row. The last part times the channel list statement that the program itself ran, taken from
 * the statement log, against the floor statement. The program must therefore have read the whole
 * channel list before those timings are asked for.
 */
#include "bench/raw_reads.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/repositories/epg_repository.h"

namespace zelvo::bench {
namespace {

std::optional<std::string> optionalText(const RawStatement& row, int column) {
  if (row.isNull(column)) {
    return std::nullopt;
  }
  return row.text(column).toStdString();
}

}  // namespace

// Guide times are stored unshifted, so the instant is moved back by the account's shift for the
// query and the rows are moved forward again. With a shift of 60 minutes and an instant of 10000,
// `at` is 6400, and a programme stored at 6000 comes back as 9600. A channel with no matching row
// gets no entry in the result.
std::unordered_map<std::string, RawNowNext> nowNextRaw(const RawDatabase& database,
                                                       const QString& account, QStringList guideIds,
                                                       qint64 instant) {
  std::sort(guideIds.begin(), guideIds.end());
  RawStatement shiftQuery(database, "SELECT guide_shift_minutes FROM accounts WHERE id = ?");
  shiftQuery.bind(1, account);
  // Minutes become seconds here; an unknown account counts as unshifted.
  const qint64 shift = shiftQuery.step() ? shiftQuery.integer(0) * 60 : 0;
  const qint64 at = instant - shift;

  // The unary plus keeps SQLite from using an index for the term on stop, leaving the channel and
  // the start to narrow the search.
  RawStatement query(database,
                     "SELECT start, stop, title, description, category, image "
                     "FROM epg_programmes WHERE account_id = ? AND channel_id = ? "
                     "AND +stop > ? AND start < ? ORDER BY start LIMIT 2");
  std::unordered_map<std::string, RawNowNext> result;
  for (const QString& channel : guideIds) {
    query.bind(1, account)
        .bind(2, channel)
        .bind(3, at)
        .bind(4, at + EpgRepository::kLookAheadSeconds);
    std::vector<RawProgramme> rows;
    while (query.step()) {
      rows.push_back({.start = query.integer(0) + shift,
                      .stop = query.integer(1) + shift,
                      .title = query.text(2).toStdString(),
                      .description = optionalText(query, 3),
                      .category = optionalText(query, 4),
                      .image = optionalText(query, 5)});
    }
    // The statement is used again for the next channel, and SQLite refuses new bindings until it
    // is reset.
    query.reset();
    if (rows.empty()) {
      continue;
    }
    RawNowNext entry;
    // Rows have not stopped yet and come by start, so a first row that starts later means a gap
    // now: it is the next programme, and a second row is dropped.
    if (rows.front().start - shift > at) {
      entry.next = std::move(rows.front());
    } else {
      entry.now = std::move(rows.front());
      if (rows.size() > 1) {
        entry.next = std::move(rows[1]);
      }
    }
    result.emplace(channel.toStdString(), std::move(entry));
  }
  return result;
}

QStringList channelNamesRaw(const QString& databaseFile, const QString& account) {
  const RawDatabase database(databaseFile);
  RawStatement channels(database, kChannelListFloor);
  channels.bind(1, account);
  const int nameColumn = channels.columnIndex("name");
  QStringList names;
  while (channels.step()) {
    channels.touchColumns();
    names.append(channels.text(nameColumn));
  }
  return names;
}

namespace {

// The clock starts before the statement is prepared, so preparing counts as well as reading the
// rows.
double readAll(const RawDatabase& database, const std::string& sql, const QString& account) {
  const auto start = std::chrono::steady_clock::now();
  RawStatement statement(database, sql);
  statement.bind(1, account);
  while (statement.step()) {
    statement.touchColumns();
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Needs at least one value; for an even count it takes the upper of the middle two.
double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

StatementTimes timeChannelListStatements(const QString& databaseFile, const QString& account,
                                         int runs) {
  const std::vector<std::string> recorded = statement_log::seen(kChannelListStatement);
  // The whole list's statement ends there; the statement of the list's first rows goes on with
  // a limit.
  const auto whole = std::find_if(recorded.begin(), recorded.end(), [](const std::string& sql) {
    return sql.ends_with(kChannelListStatement);
  });
  if (whole == recorded.end()) {
    throw std::logic_error("the program ran no statement for the whole channel list");
  }
  const RawDatabase database(databaseFile);
  std::vector<double> program;
  std::vector<double> floor;
  for (int run = 0; run < runs; ++run) {
    // Taking turns at going first keeps a warmed cache from favouring one side throughout.
    if (run % 2 == 0) {
      program.push_back(readAll(database, *whole, account));
      floor.push_back(readAll(database, kChannelListFloor, account));
    } else {
      floor.push_back(readAll(database, kChannelListFloor, account));
      program.push_back(readAll(database, *whole, account));
    }
  }
  return {.program = medianOf(program), .floor = medianOf(floor)};
}

void reportChannelListStatements(benchmark::State& state, const QString& databaseFile,
                                 const QString& account) {
  printPlans(RawDatabase(databaseFile), "The account's channels", kChannelListStatement,
             kChannelListFloor);
  const StatementTimes times = timeChannelListStatements(databaseFile, account, 7);
  state.counters["statement_ms"] = times.program;
  state.counters["floor_statement_ms"] = times.floor;
  state.counters["statement_vs_floor"] = times.program / times.floor;
}

}  // namespace zelvo::bench
