#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

namespace aspect_mode {
Q_NAMESPACE
QML_NAMED_ELEMENT(AspectMode)

// How the player fills the screen with the picture, in the order the aspect chip cycles through.
enum class AspectMode { Fit, Fill, Zoom, Wide };
Q_ENUM_NS(AspectMode)
}  // namespace aspect_mode

namespace player_panel {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerPanel)

// The side panel the player screen has open.
enum class PlayerPanel { None, Settings, Channels };
Q_ENUM_NS(PlayerPanel)
}  // namespace player_panel

namespace player_drag {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerDrag)

// What the current drag over the player controls; Volume also while the wheel's level pill shows.
enum class PlayerDrag { None, Scrub, Volume };
Q_ENUM_NS(PlayerDrag)
}  // namespace player_drag

using aspect_mode::AspectMode;
using player_drag::PlayerDrag;
using player_panel::PlayerPanel;

}  // namespace zelvo
