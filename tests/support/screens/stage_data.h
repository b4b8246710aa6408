#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace zelvo::testing {

class ScreenStage;

// Gives the stage's container a data folder of its own, removed with the stage. Returns the
// application-support folder (made), where the database, the preferences and imported playlists
// go.
QString giveStageItsOwnFolders(ScreenStage& stage);

// The same, with secrets kept in memory.
QString giveStageItsOwnData(ScreenStage& stage);

// Artwork of `size` as JPEG bytes, for posters and backdrops a stage's server hands out: a
// diagonal gradient from `sky` to `ground` with a low sun over a dark horizon.
QByteArray artworkJpeg(QSize size, const QColor& sky, const QColor& ground);

}  // namespace zelvo::testing
