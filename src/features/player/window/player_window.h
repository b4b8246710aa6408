#pragma once

#include <QtQml/qqml.h>

#include <QObject>
#include <QVariant>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "core/channels/message_channels.h"
#include "core/platform/window_channel_client.h"
#include "core/providers/providers.h"
#include "qcoro/qcorotask.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

// The player's bridge to the window that hosts it, over the window channel
// "app.zelvo.player/window": full screen, the brightness reset, automatic picture-in-picture and
// the runner's picture-in-picture notices. One per container, shared by every player screen.
//
// A method that the runner does not serve, answers with an error or leaves unanswered has no
// result and never fails: full screen then reads false, and the other calls simply complete.
// The bridge serves the application's end of the channel (for "pipChanged") from its first
// outgoing call until it goes. In QML it is the singleton PlayerWindow, whose `fullscreen` and
// `inPip` views bind to.
class PlayerWindow : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool fullscreen READ isFullscreen NOTIFY fullscreenChanged)
  Q_PROPERTY(bool inPip READ isInPip NOTIFY inPipChanged)

 public:
  explicit PlayerWindow(std::shared_ptr<engine::MessageChannels> channels);
  ~PlayerWindow() override;

  PlayerWindow(const PlayerWindow&) = delete;
  PlayerWindow& operator=(const PlayerWindow&) = delete;

  // Whether the window is in full screen, as last answered to "setFullScreen"; false at first.
  const Observable<bool>& fullscreen() const { return fullscreen_; }
  // Whether the window is in picture-in-picture, as last announced by "pipChanged"; false at first.
  const Observable<bool>& inPip() const { return inPip_; }

  bool isFullscreen() const { return fullscreen_.value(); }
  bool isInPip() const { return inPip_.value(); }

  // Asks for full screen on or off and stores the state the runner reached; no result stores
  // false. Overlapping calls store their answers in the order they arrive.
  QCoro::Task<> setFullscreen(bool value);
  // Sets the screen's brightness from 0 to 1; none undoes the player's change (sent as -1).
  QCoro::Task<> setBrightness(std::optional<double> value);
  // Switches picture-in-picture on leaving the app, for a picture of `width` × `height`.
  QCoro::Task<> setAutoPip(bool enabled, std::optional<int> width, std::optional<int> height);
  // Hides the system bars while the player is open. A desktop window has none: nothing to do.
  void enterImmersive() {}
  // Shows the system bars again, leaving full screen first when it is on.
  QCoro::Task<> exitImmersive();

 Q_SIGNALS:
  void fullscreenChanged();
  void inPipChanged();

 private:
  // Sends one call; gives the runner's value, or an invalid QVariant for no result.
  QCoro::Task<QVariant> call(QString method, QVariant arguments);
  void listen();
  engine::MethodResult serve(const QString& method, const QVariant& arguments);

  std::shared_ptr<engine::MessageChannels> channels_;
  WindowChannelClient client_;
  Observable<bool> fullscreen_{false};
  Observable<bool> inPip_{false};
  bool listening_ = false;
};

// The container's bridge, over messageChannelsProvider.
extern const Provider<PlayerWindow> playerWindowProvider;

// Makes the container's bridge QML's singleton PlayerWindow, from the widget services of the
// engine (see ChromeInsetsForeign for why a foreign declaration).
struct PlayerWindowForeign {
  Q_GADGET
  QML_FOREIGN(zelvo::PlayerWindow)
  QML_NAMED_ELEMENT(PlayerWindow)
  QML_SINGLETON

 public:
  static PlayerWindow* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

}  // namespace zelvo
