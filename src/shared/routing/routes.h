#pragma once

#include <QString>
#include <QStringView>

namespace zelvo {

// The locations of the screens that take parameters. Identifiers come from servers, so each is
// percent-encoded into its segment; a 32-hex account id is written as it is.
namespace Routes {

QString accountSetup(QStringView accountId);
QString editAccount(QStringView accountId);
QString seriesDetails(QStringView seriesId);
QString movieDetails(QStringView movieId);
QString playLive(QStringView channelId);
QString playMovie(QStringView movieId);
QString playEpisode(QStringView seriesId, QStringView episodeId);

}  // namespace Routes
}  // namespace zelvo
