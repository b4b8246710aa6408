#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariant>
#include <memory>

#include "features/player/engine/engine_state.h"
#include "features/player/screen/player_screen_kinds.h"
#include "features/player/settings/player_settings_choice_list.h"
#include "features/player/settings/player_settings_content.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppSettingsController;
class PlaybackController;
class PlayerEngine;

// The player's settings panel: the audio tracks, the subtitle tracks with their size and style,
// the playback speed (not for live channels), the video quality and the aspect mode, each with
// the current choice selected. It follows the engine's state and the settings, and every choice
// applies at once: audio and subtitles through the controller, which remembers their languages,
// speed and quality on the engine, the subtitle look in the settings. The aspect mode belongs to
// the player screen, which sets `aspect` and hears `aspectChosen`.
//
// Each list is a PlayerSettingsChoiceList; the actions take a position in their list.
class PlayerSettingsPanelModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The screen's controller, as a std::shared_ptr<PlaybackController> in a QVariant.
  Q_PROPERTY(
      QVariant controller READ controllerValue WRITE setControllerValue NOTIFY controllerChanged)
  Q_PROPERTY(zelvo::AspectMode aspect READ aspect WRITE setAspect NOTIFY aspectChanged)
  Q_PROPERTY(zelvo::PlayerSettingsChoiceList* audioOptions READ audioOptions CONSTANT)
  Q_PROPERTY(zelvo::PlayerSettingsChoiceList* subtitleChips READ subtitleChips CONSTANT)
  // Whether the subtitle size and style controls show.
  Q_PROPERTY(bool styleOpen READ styleOpen NOTIFY styleOpenChanged)
  // The positions of the subtitle size (small, medium, large) and style (outline, shadow, box).
  Q_PROPERTY(int subtitleSize READ subtitleSize NOTIFY contentChanged)
  Q_PROPERTY(int subtitleStyle READ subtitleStyle NOTIFY contentChanged)
  // Empty for live channels: the speed section is left out.
  Q_PROPERTY(zelvo::PlayerSettingsChoiceList* speedSegments READ speedSegments CONSTANT)
  Q_PROPERTY(zelvo::PlayerSettingsChoiceList* qualityOptions READ qualityOptions CONSTANT)
  Q_PROPERTY(zelvo::PlayerSettingsChoiceList* aspectChips READ aspectChips CONSTANT)
  // From this width on the sections stand in two columns.
  Q_PROPERTY(int twoColumnWidth READ twoColumnWidth CONSTANT)

 public:
  static constexpr int kTwoColumnWidth = 520;

  explicit PlayerSettingsPanelModel(QObject* parent = nullptr);
  ~PlayerSettingsPanelModel() override;

  const std::shared_ptr<PlaybackController>& controller() const { return controller_; }
  void setController(std::shared_ptr<PlaybackController> controller);
  QVariant controllerValue() const;
  void setControllerValue(const QVariant& controller);

  AspectMode aspect() const { return aspect_; }
  void setAspect(AspectMode aspect);

  const PlayerSettingsContent& content() const { return content_; }
  PlayerSettingsChoiceList* audioOptions() { return &audioOptions_; }
  PlayerSettingsChoiceList* subtitleChips() { return &subtitleChips_; }
  bool styleOpen() const { return styleOpen_; }
  int subtitleSize() const { return int(content_.subtitleSize); }
  int subtitleStyle() const { return int(content_.subtitleStyle); }
  PlayerSettingsChoiceList* speedSegments() { return &speedSegments_; }
  PlayerSettingsChoiceList* qualityOptions() { return &qualityOptions_; }
  PlayerSettingsChoiceList* aspectChips() { return &aspectChips_; }
  int twoColumnWidth() const { return kTwoColumnWidth; }

  Q_INVOKABLE void chooseAudio(int index);
  Q_INVOKABLE void chooseSubtitle(int index);
  Q_INVOKABLE void toggleStyle();
  Q_INVOKABLE void chooseSubtitleSize(int index);
  Q_INVOKABLE void chooseSubtitleStyle(int index);
  Q_INVOKABLE void chooseSpeed(int index);
  Q_INVOKABLE void chooseQuality(int index);
  Q_INVOKABLE void chooseAspect(int index);
  Q_INVOKABLE void close() { Q_EMIT closeRequested(); }

 Q_SIGNALS:
  void controllerChanged();
  void aspectChanged();
  void contentChanged();
  void styleOpenChanged();
  void aspectChosen(zelvo::AspectMode aspect);
  void closeRequested();

 protected:
  void onAttached(Providers& providers) override;

 private:
  // Hears the controller's engine and what plays, while both are there.
  void followController();
  void onLanguageChanged() override;
  void refresh();
  PlayerEngine* engine() const;

  std::shared_ptr<PlaybackController> controller_;
  std::shared_ptr<AppSettingsController> settings_;
  std::unique_ptr<QObject> listener_;  // the engine and the controller are heard while it lives
  EngineState state_ = EngineState::initial();
  bool live_ = false;
  AspectMode aspect_ = AspectMode::Fit;
  bool styleOpen_ = false;
  PlayerSettingsContent content_;
  PlayerSettingsChoiceList audioOptions_;
  PlayerSettingsChoiceList subtitleChips_;
  PlayerSettingsChoiceList speedSegments_;
  PlayerSettingsChoiceList qualityOptions_;
  PlayerSettingsChoiceList aspectChips_;
};

}  // namespace zelvo
