/*
 * Describes the database schema as one struct per table, from which the templates in table_sql.h
 * build SQL and bind or read values. Each struct gives a template its table name and key, and its
 * columns() ties every SQL column to a member of the row record and a member of the companion. The
 * order of those columns fixes parameter and result positions, so inserts, reads and table
 * creation all depend on it. TableId numbers the same tables for TableSet. The index statements
 * repeat table and column names as plain text, so a rename has to reach them too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "data/db/column.h"
#include "data/db/companions.h"
#include "data/db/rows.h"

namespace zelvo::db {

// The ten tables, in the order they are created.
enum class TableId : std::uint8_t {
  // The values count up from 0 and TableSet uses them as bit positions: accounts is bit 0 and
  // content_locks is bit 9. An explicit value on an enumerator could put it beyond the end of the
  // bitset.
  accounts,
  categories,
  channels,
  movies,
  series,
  episodes,
  favorites,
  // The enumerators are spelled like the SQL table names, not like the structs: this one belongs
  // to WatchProgressEntriesTable.
  watch_progress,
  epg_programmes,
  content_locks,
};
// Kept by hand in step with TableId, and it sizes the bitset in TableSet. With an eleventh
// enumerator and the count still 10, TableSet::insert would call set(10) on ten bits, which throws
// std::out_of_range.
inline constexpr int kTableCount = 10;

// Each table: its SQL name, key, row record, companion and columns in table order.

struct AccountsTable {
  using Row = Account;
  using Companion = AccountsCompanion;
  // TableSpec does not ask for id, rowName or companionName, so a struct without them still
  // satisfies the concept and fails to compile only where a template uses the member.
  static constexpr TableId id = TableId::accounts;
  // Goes into generated SQL through quoted(), as "accounts" in double quotes. Changing it makes
  // createTableSql create a new, empty table and leaves the old one as it was.
  static constexpr std::string_view name = "accounts";
  // Used for text only: rowText starts with it, as in "Account(id: ...". No SQL depends on it.
  static constexpr std::string_view rowName = "Account";
  // Starts the texts of companionText and companionPresence, and so also shows up in the message
  // of an InvalidDataError from validateForInsert.
  static constexpr std::string_view companionName = "AccountsCompanion";
  // Holds SQL column names, not C++ field names. createTableSql writes them as the PRIMARY KEY
  // clause and upsertSql as its ON CONFLICT target, so both always name the same columns. The
  // array size has to be raised along with the list.
  static constexpr std::array<std::string_view, 1> primaryKey{"id"};
  // Returns a reference to one shared tuple, so a call after the first costs no construction. The
  // columns have different types, which is why callers go through forEachColumn instead of a loop.
  static const auto& columns() {
    // Each entry gives the SQL name, the field name used in texts, the row member, the companion
    // member and, for some, a default. bindInsert writes that default when the companion field is
    // absent: an account inserted without status gets AccountStatus::unknown and one without
    // sort_order gets 0. Because createTableSql says IF NOT EXISTS, a column added here does not
    // reach a table that already exists; that takes a separate ALTER TABLE.
    static const auto value = std::tuple{
        column("id", "id", &Account::id, &AccountsCompanion::id),
        column("name", "name", &Account::name, &AccountsCompanion::name),
        column("kind", "kind", &Account::kind, &AccountsCompanion::kind),
        column("display_host", "displayHost", &Account::displayHost,
               &AccountsCompanion::displayHost),
        column("status", "status", &Account::status, &AccountsCompanion::status,
               AccountStatus::unknown),
        column("expires_at", "expiresAt", &Account::expiresAt, &AccountsCompanion::expiresAt),
        column("max_connections", "maxConnections", &Account::maxConnections,
               &AccountsCompanion::maxConnections),
        column("is_default", "isDefault", &Account::isDefault, &AccountsCompanion::isDefault,
               false),
        column("sort_order", "sortOrder", &Account::sortOrder, &AccountsCompanion::sortOrder,
               qint64{0}),
        column("created_at", "createdAt", &Account::createdAt, &AccountsCompanion::createdAt),
        column("last_used_at", "lastUsedAt", &Account::lastUsedAt, &AccountsCompanion::lastUsedAt),
        column("last_synced_at", "lastSyncedAt", &Account::lastSyncedAt,
               &AccountsCompanion::lastSyncedAt),
        column("guide_updated_at", "guideUpdatedAt", &Account::guideUpdatedAt,
               &AccountsCompanion::guideUpdatedAt),
        column("guide_source_count", "guideSourceCount", &Account::guideSourceCount,
               &AccountsCompanion::guideSourceCount, qint64{0}),
        column("live_count", "liveCount", &Account::liveCount, &AccountsCompanion::liveCount,
               qint64{0}),
        column("movie_count", "movieCount", &Account::movieCount, &AccountsCompanion::movieCount,
               qint64{0}),
        column("series_count", "seriesCount", &Account::seriesCount,
               &AccountsCompanion::seriesCount, qint64{0}),
        column("guide_shift_minutes", "guideShiftMinutes", &Account::guideShiftMinutes,
               &AccountsCompanion::guideShiftMinutes, qint64{0}),
    };
    // The tuple is a function-local static and lives until the program ends, so references to its
    // columns stay valid. columnCount strips the reference from this return type before it takes
    // the tuple's size.
    return value;
  }
};

// The first of the tables that hang off an account. An INSERT OR REPLACE that hits an existing
// account deletes the old row first, which with foreign keys enforced also cascades to rows here;
// upsertSql updates the account in place instead.
struct CategoriesTable {
  using Row = MediaCategory;
  using Companion = CategoriesCompanion;
  static constexpr TableId id = TableId::categories;
  static constexpr std::string_view name = "categories";
  static constexpr std::string_view rowName = "MediaCategory";
  static constexpr std::string_view companionName = "CategoriesCompanion";
  // With kind in the key, one account can hold the same category id once per kind, for example id
  // 5 under two kinds as two rows.
  static constexpr std::array<std::string_view, 3> primaryKey{"account_id", "kind", "id"};
  static const auto& columns() {
    // The empty braces on account_id stand in the default's place, so that kAccountReference can
    // follow as the constraint, which columnDefinition appends to the column's SQL. The account id
    // therefore has no default to fall back on.
    static const auto value = std::tuple{
        column("account_id", "accountId", &MediaCategory::accountId,
               &CategoriesCompanion::accountId, {}, kAccountReference),
        column("kind", "kind", &MediaCategory::kind, &CategoriesCompanion::kind),
        column("id", "id", &MediaCategory::id, &CategoriesCompanion::id),
        column("name", "name", &MediaCategory::name, &CategoriesCompanion::name),
        column("sort_index", "sortIndex", &MediaCategory::sortIndex,
               &CategoriesCompanion::sortIndex),
        column("is_adult", "isAdult", &MediaCategory::isAdult, &CategoriesCompanion::isAdult,
               false),
    };
    return value;
  }
};

// The only constraint passed is the one on account_id. Nothing in the schema ties category_id to a
// row in categories, so removing a category leaves its channels in place, still carrying the old
// id.
struct ChannelsTable {
  using Row = Channel;
  using Companion = ChannelsCompanion;
  static constexpr TableId id = TableId::channels;
  static constexpr std::string_view name = "channels";
  static constexpr std::string_view rowName = "Channel";
  static constexpr std::string_view companionName = "ChannelsCompanion";
  // Ids are unique within an account only, so a lookup or condition by id has to name account_id
  // as well or it can match another account's channel.
  static constexpr std::array<std::string_view, 2> primaryKey{"account_id", "id"};
  static const auto& columns() {
    // There are 12 columns, so an insert binds parameters 1 to 12 and the update part of an upsert
    // starts at 13. If the update holds name and logo, name is 13 and logo 14, because assignments
    // and bindPresent both walk this order. Moving an entry stays consistent between them, but not
    // with a hand-written SELECT that lists the columns itself.
    static const auto value = std::tuple{
        column("account_id", "accountId", &Channel::accountId, &ChannelsCompanion::accountId, {},
               kAccountReference),
        column("id", "id", &Channel::id, &ChannelsCompanion::id),
        column("name", "name", &Channel::name, &ChannelsCompanion::name),
        column("number", "number", &Channel::number, &ChannelsCompanion::number),
        column("logo", "logo", &Channel::logo, &ChannelsCompanion::logo),
        column("category_id", "categoryId", &Channel::categoryId, &ChannelsCompanion::categoryId),
        column("epg_id", "epgId", &Channel::epgId, &ChannelsCompanion::epgId),
        column("stream_url", "streamUrl", &Channel::streamUrl, &ChannelsCompanion::streamUrl),
        column("headers", "headers", &Channel::headers, &ChannelsCompanion::headers),
        column("catchup_days", "catchupDays", &Channel::catchupDays,
               &ChannelsCompanion::catchupDays, qint64{0}),
        column("sort_index", "sortIndex", &Channel::sortIndex, &ChannelsCompanion::sortIndex),
        column("added_at", "addedAt", &Channel::addedAt, &ChannelsCompanion::addedAt),
    };
    return value;
  }
};

// The indices on movies name category_id, sort_index, added_at and rating in their own text, so
// renaming one of these columns here alone makes creating the index fail.
struct MoviesTable {
  using Row = Movie;
  using Companion = MoviesCompanion;
  static constexpr TableId id = TableId::movies;
  static constexpr std::string_view name = "movies";
  static constexpr std::string_view rowName = "Movie";
  static constexpr std::string_view companionName = "MoviesCompanion";
  static constexpr std::array<std::string_view, 2> primaryKey{"account_id", "id"};
  // readRowInto takes the columns by position from its first argument on. With first at 0,
  // account_id is read from result column 0 and sort_index from column 10; a query that joins
  // other columns in front has to pass their number.
  static const auto& columns() {
    static const auto value = std::tuple{
        column("account_id", "accountId", &Movie::accountId, &MoviesCompanion::accountId, {},
               kAccountReference),
        column("id", "id", &Movie::id, &MoviesCompanion::id),
        column("name", "name", &Movie::name, &MoviesCompanion::name),
        column("poster", "poster", &Movie::poster, &MoviesCompanion::poster),
        column("rating", "rating", &Movie::rating, &MoviesCompanion::rating),
        column("year", "year", &Movie::year, &MoviesCompanion::year),
        column("added_at", "addedAt", &Movie::addedAt, &MoviesCompanion::addedAt),
        column("category_id", "categoryId", &Movie::categoryId, &MoviesCompanion::categoryId),
        column("container_ext", "containerExt", &Movie::containerExt,
               &MoviesCompanion::containerExt),
        column("stream_url", "streamUrl", &Movie::streamUrl, &MoviesCompanion::streamUrl),
        column("sort_index", "sortIndex", &Movie::sortIndex, &MoviesCompanion::sortIndex),
    };
    return value;
  }
};

// Three names differ here: the SQL table is series, the row record is Show and the companion is
// SeriesTableCompanion. Texts from rowText therefore begin with "Show(", while the SQL says
// "series".
struct SeriesTable {
  using Row = Show;
  using Companion = SeriesTableCompanion;
  static constexpr TableId id = TableId::series;
  static constexpr std::string_view name = "series";
  static constexpr std::string_view rowName = "Show";
  static constexpr std::string_view companionName = "SeriesTableCompanion";
  static constexpr std::array<std::string_view, 2> primaryKey{"account_id", "id"};
  // The tuple holds pointers to members of Show and SeriesTableCompanion, so a new field needs an
  // entry here before it is stored or read; without one, inserts leave it out and readRow leaves
  // it at its initial value.
  static const auto& columns() {
    static const auto value = std::tuple{
        column("account_id", "accountId", &Show::accountId, &SeriesTableCompanion::accountId, {},
               kAccountReference),
        column("id", "id", &Show::id, &SeriesTableCompanion::id),
        column("name", "name", &Show::name, &SeriesTableCompanion::name),
        column("cover", "cover", &Show::cover, &SeriesTableCompanion::cover),
        column("backdrop", "backdrop", &Show::backdrop, &SeriesTableCompanion::backdrop),
        column("plot", "plot", &Show::plot, &SeriesTableCompanion::plot),
        column("rating", "rating", &Show::rating, &SeriesTableCompanion::rating),
        column("year", "year", &Show::year, &SeriesTableCompanion::year),
        column("genre", "genre", &Show::genre, &SeriesTableCompanion::genre),
        column("updated_at", "updatedAt", &Show::updatedAt, &SeriesTableCompanion::updatedAt),
        column("category_id", "categoryId", &Show::categoryId, &SeriesTableCompanion::categoryId),
        column("sort_index", "sortIndex", &Show::sortIndex, &SeriesTableCompanion::sortIndex),
    };
    return value;
  }
};

// Episodes refer to their series by series_id without a constraint. Deleting a series row does not
// delete its episodes, which is why withPropagatedChanges adds nothing for a change on series;
// code that removes a series has to remove its episodes itself.
struct EpisodesTable {
  using Row = Episode;
  using Companion = EpisodesCompanion;
  static constexpr TableId id = TableId::episodes;
  static constexpr std::string_view name = "episodes";
  static constexpr std::string_view rowName = "Episode";
  static constexpr std::string_view companionName = "EpisodesCompanion";
  // series_id is not in the key, so an episode id can occur once per account, whatever series it
  // belongs to. A plain insert of the same id under a second series fails on the key.
  static constexpr std::array<std::string_view, 2> primaryKey{"account_id", "id"};
  static const auto& columns() {
    static const auto value = std::tuple{
        column("account_id", "accountId", &Episode::accountId, &EpisodesCompanion::accountId, {},
               kAccountReference),
        column("id", "id", &Episode::id, &EpisodesCompanion::id),
        column("series_id", "seriesId", &Episode::seriesId, &EpisodesCompanion::seriesId),
        column("season", "season", &Episode::season, &EpisodesCompanion::season),
        column("episode", "episode", &Episode::episode, &EpisodesCompanion::episode),
        column("title", "title", &Episode::title, &EpisodesCompanion::title),
        column("container_ext", "containerExt", &Episode::containerExt,
               &EpisodesCompanion::containerExt),
        column("stream_url", "streamUrl", &Episode::streamUrl, &EpisodesCompanion::streamUrl),
        column("duration_secs", "durationSecs", &Episode::durationSecs,
               &EpisodesCompanion::durationSecs),
        column("plot", "plot", &Episode::plot, &EpisodesCompanion::plot),
        column("still", "still", &Episode::still, &EpisodesCompanion::still),
        column("air_date", "airDate", &Episode::airDate, &EpisodesCompanion::airDate),
    };
    return value;
  }
};

// A favorite points at its item by kind and item_id alone, with no constraint on the item's own
// table. It therefore outlives the item's row, and a reader has to expect a favorite whose item is
// gone.
struct FavoritesTable {
  using Row = Favorite;
  using Companion = FavoritesCompanion;
  static constexpr TableId id = TableId::favorites;
  static constexpr std::string_view name = "favorites";
  static constexpr std::string_view rowName = "Favorite";
  static constexpr std::string_view companionName = "FavoritesCompanion";
  // Allows one favorite per item and kind in an account. Adding it again with InsertMode::orIgnore
  // keeps the first row, with its old position and added_at.
  static constexpr std::array<std::string_view, 3> primaryKey{"account_id", "kind", "item_id"};
  static const auto& columns() {
    static const auto value = std::tuple{
        column("account_id", "accountId", &Favorite::accountId, &FavoritesCompanion::accountId, {},
               kAccountReference),
        column("kind", "kind", &Favorite::kind, &FavoritesCompanion::kind),
        column("item_id", "itemId", &Favorite::itemId, &FavoritesCompanion::itemId),
        column("position", "position", &Favorite::position, &FavoritesCompanion::position),
        column("added_at", "addedAt", &Favorite::addedAt, &FavoritesCompanion::addedAt),
    };
    return value;
  }
};

// Meant for upserts as much as inserts: position_ms, duration_ms and completed have defaults, but
// these apply only to the insert part. Fields absent from the update companion are left out of the
// SET list and keep their stored values.
struct WatchProgressEntriesTable {
  using Row = WatchProgress;
  using Companion = WatchProgressEntriesCompanion;
  static constexpr TableId id = TableId::watch_progress;
  static constexpr std::string_view name = "watch_progress";
  static constexpr std::string_view rowName = "WatchProgress";
  static constexpr std::string_view companionName = "WatchProgressEntriesCompanion";
  static constexpr std::array<std::string_view, 3> primaryKey{"account_id", "kind", "item_id"};
  static const auto& columns() {
    // The eight columns take parameters 1 to 8. An upsert whose update holds position_ms and
    // updated_at then binds these as 9 and 10.
    static const auto value = std::tuple{
        column("account_id", "accountId", &WatchProgress::accountId,
               &WatchProgressEntriesCompanion::accountId, {}, kAccountReference),
        column("kind", "kind", &WatchProgress::kind, &WatchProgressEntriesCompanion::kind),
        column("item_id", "itemId", &WatchProgress::itemId, &WatchProgressEntriesCompanion::itemId),
        column("series_id", "seriesId", &WatchProgress::seriesId,
               &WatchProgressEntriesCompanion::seriesId),
        column("position_ms", "positionMs", &WatchProgress::positionMs,
               &WatchProgressEntriesCompanion::positionMs, qint64{0}),
        column("duration_ms", "durationMs", &WatchProgress::durationMs,
               &WatchProgressEntriesCompanion::durationMs, qint64{0}),
        column("completed", "completed", &WatchProgress::completed,
               &WatchProgressEntriesCompanion::completed, false),
        column("updated_at", "updatedAt", &WatchProgress::updatedAt,
               &WatchProgressEntriesCompanion::updatedAt),
    };
    return value;
  }
};

// channel_id carries no constraint, so programmes are not removed along with a channel; only the
// account's removal cascades to them.
struct EpgProgrammesTable {
  using Row = EpgProgramme;
  using Companion = EpgProgrammesCompanion;
  static constexpr TableId id = TableId::epg_programmes;
  static constexpr std::string_view name = "epg_programmes";
  static constexpr std::string_view rowName = "EpgProgramme";
  static constexpr std::string_view companionName = "EpgProgrammesCompanion";
  // The start is part of the key, so one channel can have a single programme per start time.
  // Programmes that overlap but start at different times are both kept, as the key does not look
  // at stop.
  static constexpr std::array<std::string_view, 3> primaryKey{"account_id", "channel_id", "start"};
  static const auto& columns() {
    static const auto value = std::tuple{
        column("account_id", "accountId", &EpgProgramme::accountId,
               &EpgProgrammesCompanion::accountId, {}, kAccountReference),
        column("channel_id", "channelId", &EpgProgramme::channelId,
               &EpgProgrammesCompanion::channelId),
        column("start", "start", &EpgProgramme::start, &EpgProgrammesCompanion::start),
        column("stop", "stop", &EpgProgramme::stop, &EpgProgrammesCompanion::stop),
        column("title", "title", &EpgProgramme::title, &EpgProgrammesCompanion::title),
        column("description", "description", &EpgProgramme::description,
               &EpgProgrammesCompanion::description),
        column("category", "category", &EpgProgramme::category, &EpgProgrammesCompanion::category),
        column("image", "image", &EpgProgramme::image, &EpgProgrammesCompanion::image),
    };
    return value;
  }
};

// A lock has no columns beyond its key, so the row's presence is the whole record. Locking means
// inserting the row and unlocking means deleting it.
struct ContentLocksTable {
  using Row = ContentLock;
  using Companion = ContentLocksCompanion;
  static constexpr TableId id = TableId::content_locks;
  static constexpr std::string_view name = "content_locks";
  static constexpr std::string_view rowName = "ContentLock";
  static constexpr std::string_view companionName = "ContentLocksCompanion";
  // Covers all the columns, so a second insert of the same lock always conflicts.
  // InsertMode::orIgnore passes over it, as does an upsert with an empty update, which ends in DO
  // NOTHING.
  static constexpr std::array<std::string_view, 3> primaryKey{"account_id", "kind", "item_id"};
  static const auto& columns() {
    static const auto value = std::tuple{
        column("account_id", "accountId", &ContentLock::accountId,
               &ContentLocksCompanion::accountId, {}, kAccountReference),
        column("kind", "kind", &ContentLock::kind, &ContentLocksCompanion::kind),
        column("item_id", "itemId", &ContentLock::itemId, &ContentLocksCompanion::itemId),
    };
    return value;
  }
};

// Every table, in creation order.
using AllTables = std::tuple<AccountsTable, CategoriesTable, ChannelsTable, MoviesTable,
                             SeriesTable, EpisodesTable, FavoritesTable, WatchProgressEntriesTable,
                             EpgProgrammesTable, ContentLocksTable>;

// The indices, created after the tables in this order, with these exact statements.
inline constexpr std::array<std::string_view, 12> kIndexNames{
    "channels_by_category", "channels_by_epg",   "movies_by_category", "movies_by_added",
    "series_by_category",   "series_by_updated", "episodes_by_series", "progress_by_recent",
    "epg_by_stop",          "movies_by_rating",  "series_by_rating",   "channels_in_order",
};
// Entry n creates the index named by entry n of kIndexNames, so both arrays have to grow together
// and in the same order. The statements lack IF NOT EXISTS, unlike those for tables, and fail if
// the index is already there. Each index starts with account_id, so it serves queries that fix the
// account first and then filter or sort by the columns after it.
inline constexpr std::array<std::string_view, 12> kIndexStatements{
    "CREATE INDEX channels_by_category ON channels (account_id, category_id, sort_index)",
    "CREATE INDEX channels_by_epg ON channels (account_id, epg_id)",
    "CREATE INDEX movies_by_category ON movies (account_id, category_id, sort_index)",
    "CREATE INDEX movies_by_added ON movies (account_id, added_at)",
    "CREATE INDEX series_by_category ON series (account_id, category_id, sort_index)",
    "CREATE INDEX series_by_updated ON series (account_id, updated_at)",
    "CREATE INDEX episodes_by_series ON episodes (account_id, series_id, season, episode)",
    "CREATE INDEX progress_by_recent ON watch_progress (account_id, updated_at)",
    "CREATE INDEX epg_by_stop ON epg_programmes (account_id, stop)",
    // The best rated first ("rating DESC NULLS LAST", SQLite's own order of DESC) without reading
    // every film or series of the account: the popular rows re-run on every catalogue write.
    "CREATE INDEX movies_by_rating ON movies (account_id, rating)",
    "CREATE INDEX series_by_rating ON series (account_id, rating)",
    // An account's channels in their order (its rowid breaks ties), as Live TV, the channel panel,
    // the parental picker and channel search read them: without it SQLite sorts every channel of
    // the account before the first row.
    "CREATE INDEX channels_in_order ON channels (account_id, sort_index)",
};

}  // namespace zelvo::db
