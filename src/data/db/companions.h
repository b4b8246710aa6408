#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "data/db/column.h"
#include "data/db/data_enums.h"

namespace zelvo {

using db::Field;

// The companions: how a row is inserted or updated. Each field is absent or present; on insert an
// absent field takes its column's default (or NULL), on update it keeps the stored value. Build
// them with designated initialisers, giving only the fields that take part:
//
//   AccountsCompanion{.isDefault = true}
//
// An insert that lacks a field its table requires is rejected before any SQL runs.

struct AccountsCompanion {
  Field<QString> id;
  Field<QString> name;
  Field<AccountKind> kind;
  Field<std::optional<QString>> displayHost;
  Field<AccountStatus> status;
  Field<std::optional<QDateTime>> expiresAt;
  Field<std::optional<qint64>> maxConnections;
  Field<bool> isDefault;
  Field<qint64> sortOrder;
  Field<QDateTime> createdAt;
  Field<std::optional<QDateTime>> lastUsedAt;
  Field<std::optional<QDateTime>> lastSyncedAt;
  Field<std::optional<QDateTime>> guideUpdatedAt;
  Field<qint64> guideSourceCount;
  Field<qint64> liveCount;
  Field<qint64> movieCount;
  Field<qint64> seriesCount;
  Field<qint64> guideShiftMinutes;

  friend bool operator==(const AccountsCompanion&, const AccountsCompanion&) = default;
};

struct CategoriesCompanion {
  Field<QString> accountId;
  Field<ContentKind> kind;
  Field<QString> id;
  Field<QString> name;
  Field<qint64> sortIndex;
  Field<bool> isAdult;

  friend bool operator==(const CategoriesCompanion&, const CategoriesCompanion&) = default;
};

struct ChannelsCompanion {
  Field<QString> accountId;
  Field<QString> id;
  Field<QString> name;
  Field<std::optional<qint64>> number;
  Field<std::optional<QString>> logo;
  Field<std::optional<QString>> categoryId;
  Field<std::optional<QString>> epgId;
  Field<std::optional<QString>> streamUrl;
  Field<std::optional<QString>> headers;
  Field<qint64> catchupDays;
  Field<qint64> sortIndex;
  Field<std::optional<QDateTime>> addedAt;

  friend bool operator==(const ChannelsCompanion&, const ChannelsCompanion&) = default;
};

struct MoviesCompanion {
  Field<QString> accountId;
  Field<QString> id;
  Field<QString> name;
  Field<std::optional<QString>> poster;
  Field<std::optional<double>> rating;
  Field<std::optional<qint64>> year;
  Field<std::optional<QDateTime>> addedAt;
  Field<std::optional<QString>> categoryId;
  Field<std::optional<QString>> containerExt;
  Field<std::optional<QString>> streamUrl;
  Field<qint64> sortIndex;

  friend bool operator==(const MoviesCompanion&, const MoviesCompanion&) = default;
};

struct SeriesTableCompanion {
  Field<QString> accountId;
  Field<QString> id;
  Field<QString> name;
  Field<std::optional<QString>> cover;
  Field<std::optional<QString>> backdrop;
  Field<std::optional<QString>> plot;
  Field<std::optional<double>> rating;
  Field<std::optional<qint64>> year;
  Field<std::optional<QString>> genre;
  Field<std::optional<QDateTime>> updatedAt;
  Field<std::optional<QString>> categoryId;
  Field<qint64> sortIndex;

  friend bool operator==(const SeriesTableCompanion&, const SeriesTableCompanion&) = default;
};

struct EpisodesCompanion {
  Field<QString> accountId;
  Field<QString> id;
  Field<QString> seriesId;
  Field<qint64> season;
  Field<qint64> episode;
  Field<QString> title;
  Field<std::optional<QString>> containerExt;
  Field<std::optional<QString>> streamUrl;
  Field<std::optional<qint64>> durationSecs;
  Field<std::optional<QString>> plot;
  Field<std::optional<QString>> still;
  Field<std::optional<QDateTime>> airDate;

  friend bool operator==(const EpisodesCompanion&, const EpisodesCompanion&) = default;
};

struct FavoritesCompanion {
  Field<QString> accountId;
  Field<ContentKind> kind;
  Field<QString> itemId;
  Field<qint64> position;
  Field<QDateTime> addedAt;

  friend bool operator==(const FavoritesCompanion&, const FavoritesCompanion&) = default;
};

struct WatchProgressEntriesCompanion {
  Field<QString> accountId;
  Field<ProgressKind> kind;
  Field<QString> itemId;
  Field<std::optional<QString>> seriesId;
  Field<qint64> positionMs;
  Field<qint64> durationMs;
  Field<bool> completed;
  Field<QDateTime> updatedAt;

  friend bool operator==(const WatchProgressEntriesCompanion&,
                         const WatchProgressEntriesCompanion&) = default;
};

struct EpgProgrammesCompanion {
  Field<QString> accountId;
  Field<QString> channelId;
  Field<QDateTime> start;
  Field<QDateTime> stop;
  Field<QString> title;
  Field<std::optional<QString>> description;
  Field<std::optional<QString>> category;
  Field<std::optional<QString>> image;

  friend bool operator==(const EpgProgrammesCompanion&, const EpgProgrammesCompanion&) = default;
};

struct ContentLocksCompanion {
  Field<QString> accountId;
  Field<LockKind> kind;
  Field<QString> itemId;

  friend bool operator==(const ContentLocksCompanion&, const ContentLocksCompanion&) = default;
};

}  // namespace zelvo
