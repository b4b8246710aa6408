/*
 * Keeps the settings panel in step with the engine, what is playing, the settings, the language
 * and the aspect mode. Changes from these sources end in `refresh`, which rebuilds the content and
 * passes it to the lists only when it differs. Choices go the other way: a position is looked up
 * in the current content and its value handed to the controller, the engine, the settings or the
 * screen. Nothing is marked as selected on the way; the selection moves once the source reports
 * its new state. Until the settings and a language are there, changes are only stored, for the
 * first full refresh to use.
 */
#include "features/player/settings/player_settings_panel_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "data/settings/settings_providers.h"
#include "features/player/controller/playback_controller.h"
#include "qcoro/qcorotask.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives null for a position outside the list, which the actions treat as nothing to do. The
// pointer goes stale when `refresh` replaces the content.
template <typename T>
const T* at(const std::vector<T>& values, int index) {
  return index >= 0 && index < int(values.size()) ? &values[std::size_t(index)] : nullptr;
}

// A choice's task runs to its end without anyone waiting for it. A failed save of the settings
// leaves the choice in use for this session: there is nobody to tell, and playback goes on.
constexpr char kTrackChoice[] = "track choice";
constexpr char kSubtitleLook[] = "subtitle look save";

}  // namespace

PlayerSettingsPanelModel::PlayerSettingsPanelModel(QObject* parent) : ViewModel(parent) {}

PlayerSettingsPanelModel::~PlayerSettingsPanelModel() = default;

void PlayerSettingsPanelModel::setController(std::shared_ptr<PlaybackController> controller) {
  if (controller_ == controller) {
    return;
  }
  controller_ = std::move(controller);
  // Follows the new controller before the signal, so that its listeners find the state of the new
  // one and not of the old.
  followController();
  Q_EMIT controllerChanged();
}

QVariant PlayerSettingsPanelModel::controllerValue() const {
  return QVariant::fromValue(controller_);
}

// A QVariant that holds no such pointer gives a null controller, which lets go of the current one.
void PlayerSettingsPanelModel::setControllerValue(const QVariant& controller) {
  setController(controller.value<std::shared_ptr<PlaybackController>>());
}

void PlayerSettingsPanelModel::setAspect(AspectMode aspect) {
  if (aspect_ == aspect) {
    return;
  }
  aspect_ = aspect;
  Q_EMIT aspectChanged();
  refresh();
}

void PlayerSettingsPanelModel::chooseAudio(int index) {
  if (const EngineTrack* track = at(content_.audioTracks, index); track && controller_) {
    runDetached(controller_->chooseAudio(*track), kTrackChoice);
  }
}

void PlayerSettingsPanelModel::chooseSubtitle(int index) {
  if (const EngineTrack* track = at(content_.subtitleTracks, index); track && controller_) {
    runDetached(controller_->chooseSubtitle(*track), kTrackChoice);
  }
}

void PlayerSettingsPanelModel::toggleStyle() {
  styleOpen_ = !styleOpen_;
  Q_EMIT styleOpenChanged();
}

void PlayerSettingsPanelModel::chooseSubtitleSize(int index) {
  // Checked before the cast, which takes the position as the enum's value: anything below 0 or
  // above `large` is ignored.
  if (!settings_ || index < 0 || index > int(SubtitleSize::large)) {
    return;
  }
  // The change is a function of the current settings, so it replaces the size and carries the
  // other fields over.
  runDetached(settings_->update([size = SubtitleSize(index)](const AppSettings& current) {
    return current.copyWith({.subtitleSize = size});
  }),
              kSubtitleLook);
}

void PlayerSettingsPanelModel::chooseSubtitleStyle(int index) {
  if (!settings_ || index < 0 || index > int(SubtitleStyle::box)) {
    return;
  }
  runDetached(settings_->update([style = SubtitleStyle(index)](const AppSettings& current) {
    return current.copyWith({.subtitleStyle = style});
  }),
              kSubtitleLook);
}

void PlayerSettingsPanelModel::chooseSpeed(int index) {
  if (const double* speed = at(content_.speedValues, index); speed && engine()) {
    engine()->setRate(*speed);
  }
}

void PlayerSettingsPanelModel::chooseQuality(int index) {
  if (const EngineTrack* track = at(content_.qualityTracks, index); track && engine()) {
    engine()->setVideoTrack(*track);
  }
}

// Only announces the choice. The chip becomes selected when the screen answers by setting
// `aspect`.
void PlayerSettingsPanelModel::chooseAspect(int index) {
  if (const AspectMode* mode = at(content_.aspectModes, index)) {
    Q_EMIT aspectChosen(*mode);
  }
}

void PlayerSettingsPanelModel::onAttached(Providers& providers) {
  // Must come first: the settings are the sender of the connection below, and `refresh` does
  // nothing without them.
  settings_ = providers.share(appSettingsProvider);
  connect(settings_.get(), &AppSettingsController::changed, this,
          &PlayerSettingsPanelModel::refresh);
  followLanguage(providers);
}

void PlayerSettingsPanelModel::followController() {
  // Replacing the listener destroys the old one and so ends the watches on the former controller
  // and its engine. The state and the live flag are reset with it, or the old tracks would stay on
  // show.
  listener_ = std::make_unique<QObject>();
  state_ = EngineState::initial();
  live_ = false;
  if (PlayerEngine* playing = engine()) {
    playing->state().watch(listener_.get(), [this](const EngineState& state) {
      state_ = state;
      refresh();
    });
  }
  if (controller_) {
    controller_->nowPlaying().watch(
        listener_.get(), [this](const std::shared_ptr<const NowPlaying>& nowPlaying) {
          // While nothing plays or the target is unknown this is false, so the speed section
          // stays.
          live_ = nowPlaying && nowPlaying->target && nowPlaying->target->kind == PlayKind::live;
          refresh();
        });
  }
  // Needed when there is no controller or engine to watch: it brings the panel back to the initial
  // state.
  refresh();
}

void PlayerSettingsPanelModel::onLanguageChanged() {
  refresh();
}

void PlayerSettingsPanelModel::refresh() {
  if (!l10n() || !settings_) {
    return;
  }
  PlayerSettingsContent next =
      playerSettingsContent(*l10n(), state_, live_, aspect_, settings_->settings());
  // Many engine states can give the same content; stopping here spares the views an update that
  // shows nothing new.
  if (next == content_) {
    return;
  }
  // Stored before the lists change, so that an action taken while they announce their rows already
  // finds the new tracks. The signal comes last, when all five lists agree with the content.
  content_ = std::move(next);
  audioOptions_.replace(content_.audio);
  subtitleChips_.replace(content_.subtitles);
  speedSegments_.replace(content_.speeds);
  qualityOptions_.replace(content_.quality);
  aspectChips_.replace(content_.aspects);
  Q_EMIT contentChanged();
}

PlayerEngine* PlayerSettingsPanelModel::engine() const {
  return controller_ ? controller_->engine() : nullptr;
}

}  // namespace zelvo
