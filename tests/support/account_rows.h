/*
 * Fills the tables that hold an account's data with a small, linked set of rows, so that a test
 * can tell whether something reaches all of them. It writes through the caller's writer, so the
 * rows belong to whatever write job the caller is running. The account's own row is not added
 * here. The item ids are the same for whichever account is passed, so two filled accounts differ
 * only in accountId.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include "data/db/database_session.h"
#include "data/db/tables.h"

namespace zelvo::testing {

// Gives the account one row in each of the nine tables that belong to accounts.
inline void fillAccountRows(db::Writer& writer, const QString& accountId) {
  using namespace Qt::Literals::StringLiterals;
  // Times are whole seconds from the epoch, small and fixed, so a test can compare them exactly;
  // the programme below runs from second 10 to 20.
  const auto at = [](qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds); };
  writer.insert<db::CategoriesTable>({.accountId = accountId,
                                      .kind = ContentKind::live,
                                      .id = u"c"_s,
                                      .name = u"News"_s,
                                      .sortIndex = 0});
  writer.insert<db::ChannelsTable>(
      {.accountId = accountId, .id = u"l1"_s, .name = u"Channel l1"_s, .sortIndex = 1});
  writer.insert<db::MoviesTable>(
      {.accountId = accountId, .id = u"m1"_s, .name = u"Film"_s, .sortIndex = 0});
  writer.insert<db::SeriesTable>(
      {.accountId = accountId, .id = u"s1"_s, .name = u"Show"_s, .sortIndex = 0});
  writer.insert<db::EpisodesTable>({.accountId = accountId,
                                    .id = u"e1"_s,
                                    .seriesId = u"s1"_s,
                                    .season = 1,
                                    .episode = 1,
                                    .title = u"Pilot"_s});
  // This row and the lock below point at channel l1, the progress entry at film m1 and the episode
  // at series s1, so renaming an id means changing it in each place.
  writer.insert<db::FavoritesTable>({.accountId = accountId,
                                     .kind = ContentKind::live,
                                     .itemId = u"l1"_s,
                                     .position = 0,
                                     .addedAt = at(5)});
  writer.insert<db::WatchProgressEntriesTable>(
      {.accountId = accountId, .kind = ProgressKind::movie, .itemId = u"m1"_s, .updatedAt = at(6)});
  writer.insert<db::EpgProgrammesTable>({.accountId = accountId,
                                         .channelId = u"news"_s,
                                         .start = at(10),
                                         .stop = at(20),
                                         .title = u"News"_s});
  writer.insert<db::ContentLocksTable>(
      {.accountId = accountId, .kind = LockKind::channel, .itemId = u"l1"_s});
}

}  // namespace zelvo::testing
