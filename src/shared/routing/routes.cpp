/*
 * Builds location strings by appending identifiers, passed through encodeLocationPart, to fixed
 * paths, so that a slash inside an identifier doesn't split its segment.
 */
#include "shared/routing/routes.h"

#include "shared/routing/location.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::Routes {

QString accountSetup(QStringView accountId) {
  return u"/accounts/setup/"_s + encodeLocationPart(accountId);
}

// The id travels as the query value `edit`, not as a path segment, so the opened page finds it in
// RouteEntry::query() and not in parameters().
QString editAccount(QStringView accountId) {
  return u"/accounts/add?edit="_s + encodeLocationPart(accountId);
}

QString seriesDetails(QStringView seriesId) {
  return u"/series/"_s + encodeLocationPart(seriesId);
}

QString movieDetails(QStringView movieId) {
  return u"/movie/"_s + encodeLocationPart(movieId);
}

QString playLive(QStringView channelId) {
  return u"/play/live/"_s + encodeLocationPart(channelId);
}

QString playMovie(QStringView movieId) {
  return u"/play/movie/"_s + encodeLocationPart(movieId);
}

// Each id is encoded on its own and the slash between them stays raw: "s1" and "e2" give
// "/play/episode/s1/e2".
QString playEpisode(QStringView seriesId, QStringView episodeId) {
  return u"/play/episode/"_s + encodeLocationPart(seriesId) + u'/' + encodeLocationPart(episodeId);
}

}  // namespace zelvo::Routes
