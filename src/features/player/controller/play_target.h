#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace zelvo {

// What a player screen plays.
enum class PlayKind { live, movie, episode };

struct PlayTarget;

// Targets are shared and told apart by identity: two loads of equal ids are still two requests,
// and a late answer is matched to the very request it belongs to.
using PlayTargetPtr = std::shared_ptr<const PlayTarget>;

// One request to play a live channel, a movie or an episode. Has no equality of its own: compare
// the pointers.
struct PlayTarget {
  PlayKind kind;
  QString id;                       // the channel, movie or episode id
  std::optional<QString> seriesId;  // the series of an episode; none otherwise

  static PlayTargetPtr live(QString channelId);
  static PlayTargetPtr movie(QString movieId);
  static PlayTargetPtr episode(QString seriesId, QString episodeId);

  // Movies and episodes keep watch progress; live channels do not.
  bool keepsProgress() const { return kind != PlayKind::live; }
};

}  // namespace zelvo
