#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

namespace zelvo::testing {

class ScreenStage;

// The settings screen's world: the account "home-fiber" (Xtream Codes, 1,234 channels, a guide
// updated this morning, an own guide address whose query holds a token), its stored guide of
// `programmes` programmes, `pictures` cached pictures, and, when `withPin`, a PIN with two
// category locks and three channel locks. The account is active unless `activeAccount` is false.
// Returns the account's id.
struct SettingsWorld {
  qint64 programmes = 3000;
  // Files of 96 KB in the picture cache's folder.
  int pictures = 40;
  bool withPin = true;
  bool activeAccount = true;
};
QString prepareSettingsWorld(ScreenStage& stage, const SettingsWorld& world = {});

// The catalogue's worlds: the screen at rest, searched, searched for nothing, each sheet open, and
// the account card while the lists refresh.
QVariantMap prepareSettings(ScreenStage& stage);
QVariantMap prepareSettingsSearch(ScreenStage& stage);
QVariantMap prepareSettingsNoMatch(ScreenStage& stage);
QVariantMap prepareSettingsLanguageSheet(ScreenStage& stage);
QVariantMap prepareSettingsStartSheet(ScreenStage& stage);
QVariantMap prepareSettingsQualitySheet(ScreenStage& stage);
QVariantMap prepareSettingsAudioSheet(ScreenStage& stage);
QVariantMap prepareSettingsSubtitleSheet(ScreenStage& stage);
QVariantMap prepareSettingsRefreshSheet(ScreenStage& stage);
QVariantMap prepareSettingsShiftSheet(ScreenStage& stage);
QVariantMap prepareSettingsSourcesSheet(ScreenStage& stage);
QVariantMap prepareSettingsClearDialog(ScreenStage& stage);
QVariantMap prepareSettingsRefreshing(ScreenStage& stage);
QVariantMap prepareSettingsStorage(ScreenStage& stage);

}  // namespace zelvo::testing
