/*
 * Builds what media tiles and cards show from database rows: the new mark, rating values and text,
 * and the faces of continue-watching and live cards. The face functions only read their arguments
 * and return plain values, with the current time passed in where it matters. Absent rows or guide
 * data lead to fallbacks rather than errors.
 */
#include "features/common/browse/media_tiles.h"

#include <chrono>
#include <initializer_list>

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

namespace {

// The product is 2,592,000,000, more than a 32-bit int holds, so the LL on the first factor makes
// the whole multiplication 64-bit.
constexpr qint64 kNewForMs = 30LL * 24 * 60 * 60 * 1000;

// The first address that is given and not empty.
QString firstPicture(std::initializer_list<const std::optional<QString>*> candidates) {
  for (const std::optional<QString>* candidate : candidates) {
    if (candidate->has_value() && !(*candidate)->isEmpty()) {
      return **candidate;
    }
  }
  return {};
}

// An empty optional with a lasting address, so that the choices in continueCardFace() can bind
// references to it and pass pointers on without copying.
const std::optional<QString> kNone;

}  // namespace

bool isNew(const std::optional<QDateTime>& date, const QDateTime& now) {
  // An item exactly 30 days old is no longer new. A later date gives a negative distance, which is
  // below the limit.
  return date.has_value() && date->isValid() && date->msecsTo(now) < kNewForMs;
}

QString ratingText(double rating) {
  return QString::number(rating, 'f', 1);
}

QVariant ratingOf(const std::optional<double>& rating) {
  return rating ? QVariant(*rating) : QVariant();
}

ContinueCardFace continueCardFace(const AppLocalizations& l10n, const ContinueItem& item,
                                  const std::optional<QString>& movieBackdrop) {
  const QString left = Fmt::left(l10n, item.remaining());
  const std::optional<QString>& still = item.episode ? item.episode->still : kNone;
  const std::optional<QString>& showBackdrop = item.show ? item.show->backdrop : kNone;
  const std::optional<QString>& showCover = item.show ? item.show->cover : kNone;
  const std::optional<QString>& poster = item.movie ? item.movie->poster : kNone;
  const std::optional<QString>& detailsBackdrop = item.movie ? movieBackdrop : kNone;
  // The order is the preference: episode still, series backdrop, movie backdrop, movie poster,
  // series cover. A movie without a backdrop therefore shows its poster, and a missing row counts
  // as kNone and is passed over.
  const QString artwork =
      firstPicture({&still, &showBackdrop, &detailsBackdrop, &poster, &showCover});
  if (item.episode) {
    const Episode& episode = *item.episode;
    return {.title = item.show ? item.show->name : episode.title,
            .meta = l10n.seasonEpisode(int(episode.season), int(episode.episode)) + u" · " + left,
            .artwork = artwork,
            .fraction = item.fraction(),
            .itemId = episode.id,
            .seriesId = episode.seriesId};
  }
  // The id comes from the progress row, so the card still has one when the movie's row is missing
  // and its title is empty.
  return {.title = item.movie ? item.movie->name : QString(),
          .meta = left,
          .artwork = artwork,
          .fraction = item.fraction(),
          .itemId = item.progress.itemId};
}

LiveCardFace liveCardFace(const Channel& channel, const std::optional<NowNext>& guide,
                          const QDateTime& now) {
  // The two branches differ in type, so this makes a temporary copy, which the reference keeps
  // alive until the function returns.
  const std::optional<EpgProgramme>& programme = guide ? guide->now : std::nullopt;
  // Complete for a channel without a current programme: its name doubles as the title, and the
  // programme fields keep their defaults.
  LiveCardFace face{.channelId = channel.id,
                    .channelName = channel.name,
                    .logo = channel.logo.value_or(QString()),
                    .title = channel.name};
  if (programme) {
    face.title = programme->title;
    face.artwork = programme->image.value_or(QString());
    face.hasProgramme = true;
    face.timeRange = Fmt::range(programme->start, programme->stop);
    // The guide can be read without a check here, since a programme can only have come from it.
    face.progress = guide->progressAt(now);
  }
  return face;
}

}  // namespace zelvo
