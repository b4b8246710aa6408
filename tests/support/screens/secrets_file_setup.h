#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The stage's own data with its secrets in the program's file there, found cut to its first 60
// bytes at the start (as a full disk or a crash may leave it), and the active Xtream account
// "Home Fiber" (id "fiber") whose record was in it. Returns the file's path.
QString prepareDamagedSecretsFile(ScreenStage& stage);
// What the damaged file holds.
QByteArray damagedSecretsFileContents();

// The catalogue's worlds over the damaged file: the PIN entry in verify mode, and the settings.
QVariantMap preparePinOverDamagedSecrets(ScreenStage& stage);
QVariantMap prepareSettingsOverDamagedSecrets(ScreenStage& stage);

}  // namespace zelvo::testing
