#pragma once

#include <QDateTime>
#include <QString>
#include <QtCore/qtypeinfo.h>
#include <optional>

#include "data/db/data_enums.h"

namespace zelvo {

// The row records: one immutable value per row of each table, one field per column in column
// order. Integers are 64-bit; date-times come back as UTC at whole seconds (whatever shows one
// converts it to local time). Only the database makes these (and EpgProgramme's withTimes for a
// guide shift).

struct Account {
  QString id;
  QString name;
  AccountKind kind;
  std::optional<QString> displayHost;
  AccountStatus status;
  std::optional<QDateTime> expiresAt;
  std::optional<qint64> maxConnections;
  bool isDefault;
  qint64 sortOrder;
  QDateTime createdAt;
  std::optional<QDateTime> lastUsedAt;
  std::optional<QDateTime> lastSyncedAt;
  std::optional<QDateTime> guideUpdatedAt;
  qint64 guideSourceCount;
  qint64 liveCount;
  qint64 movieCount;
  qint64 seriesCount;
  qint64 guideShiftMinutes;

  friend bool operator==(const Account&, const Account&) = default;
};

struct MediaCategory {
  QString accountId;
  ContentKind kind;
  QString id;
  QString name;
  qint64 sortIndex;
  bool isAdult;

  friend bool operator==(const MediaCategory&, const MediaCategory&) = default;
};

struct Channel {
  QString accountId;
  QString id;
  QString name;
  std::optional<qint64> number;
  std::optional<QString> logo;
  std::optional<QString> categoryId;
  std::optional<QString> epgId;
  std::optional<QString> streamUrl;
  std::optional<QString> headers;
  qint64 catchupDays;
  qint64 sortIndex;
  std::optional<QDateTime> addedAt;

  friend bool operator==(const Channel&, const Channel&) = default;
};

struct Movie {
  QString accountId;
  QString id;
  QString name;
  std::optional<QString> poster;
  std::optional<double> rating;
  std::optional<qint64> year;
  std::optional<QDateTime> addedAt;
  std::optional<QString> categoryId;
  std::optional<QString> containerExt;
  std::optional<QString> streamUrl;
  qint64 sortIndex;

  friend bool operator==(const Movie&, const Movie&) = default;
};

struct Show {
  QString accountId;
  QString id;
  QString name;
  std::optional<QString> cover;
  std::optional<QString> backdrop;
  std::optional<QString> plot;
  std::optional<double> rating;
  std::optional<qint64> year;
  std::optional<QString> genre;
  std::optional<QDateTime> updatedAt;
  std::optional<QString> categoryId;
  qint64 sortIndex;

  friend bool operator==(const Show&, const Show&) = default;
};

struct Episode {
  QString accountId;
  QString id;
  QString seriesId;
  qint64 season;
  qint64 episode;
  QString title;
  std::optional<QString> containerExt;
  std::optional<QString> streamUrl;
  std::optional<qint64> durationSecs;
  std::optional<QString> plot;
  std::optional<QString> still;
  std::optional<QDateTime> airDate;

  friend bool operator==(const Episode&, const Episode&) = default;
};

struct Favorite {
  QString accountId;
  ContentKind kind;
  QString itemId;
  qint64 position;
  QDateTime addedAt;

  friend bool operator==(const Favorite&, const Favorite&) = default;
};

struct WatchProgress {
  QString accountId;
  ProgressKind kind;
  QString itemId;
  std::optional<QString> seriesId;
  qint64 positionMs;
  qint64 durationMs;
  bool completed;
  QDateTime updatedAt;

  friend bool operator==(const WatchProgress&, const WatchProgress&) = default;
};

struct EpgProgramme {
  QString accountId;
  QString channelId;
  QDateTime start;
  QDateTime stop;
  QString title;
  std::optional<QString> description;
  std::optional<QString> category;
  std::optional<QString> image;

  friend bool operator==(const EpgProgramme&, const EpgProgramme&) = default;
};

struct ContentLock {
  QString accountId;
  LockKind kind;
  QString itemId;

  friend bool operator==(const ContentLock&, const ContentLock&) = default;
};

// The programme moved to other times, everything else kept.
inline EpgProgramme withTimes(EpgProgramme programme, QDateTime start, QDateTime stop) {
  programme.start = std::move(start);
  programme.stop = std::move(stop);
  return programme;
}

}  // namespace zelvo

// The rows hold only implicitly shared Qt values, numbers and enumerations: a list may move them
// with memcpy when it grows instead of moving them one by one.
Q_DECLARE_TYPEINFO(zelvo::Account, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::MediaCategory, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::Channel, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::Movie, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::Show, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::Episode, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::Favorite, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::WatchProgress, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::EpgProgramme, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(zelvo::ContentLock, Q_RELOCATABLE_TYPE);
