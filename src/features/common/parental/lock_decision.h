#pragma once

#include <QString>
#include <optional>

#include "data/db/rows.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class CatalogRepository;
class LockRepository;
class ParentalService;

// What a PIN gate guards: the parental settings, or what plays one series' episodes, one movie or
// one live channel, by the item's id.
struct GateTarget {
  enum class Kind { settings, series, movie, channel };

  Kind kind = Kind::settings;
  QString id;

  static GateTarget settings() { return {}; }
  static GateTarget series(QString seriesId) { return {Kind::series, std::move(seriesId)}; }
  static GateTarget movie(QString movieId) { return {Kind::movie, std::move(movieId)}; }
  static GateTarget channel(QString channelId) { return {Kind::channel, std::move(channelId)}; }

  friend bool operator==(const GateTarget&, const GateTarget&) = default;
};

// Whether a target may open at once, or only after the PIN; a locked channel comes with its row,
// which the PIN entry shows.
struct LockDecision {
  bool locked = false;
  std::optional<Channel> channel;

  static LockDecision open() { return {}; }

  friend bool operator==(const LockDecision&, const LockDecision&) = default;
};

// What a target's gate decides now, for the account `accountId` (empty for none):
// - open without a PIN, and while an unlock runs;
// - the settings locked whatever the account's locks;
// - a series or a movie locked by its category's lock, open without a row or a category;
// - a channel locked by its own lock or its category's, open without a row.
// The locks are read first, for every target. A decision that cannot be made (the PIN record or a
// query fails) is locked: parental access fails closed.
QCoro::Task<LockDecision> decideLock(ParentalService& parental, LockRepository& locks,
                                     CatalogRepository& catalog, QString accountId,
                                     GateTarget target);

}  // namespace zelvo
