#pragma once

#include <QString>
#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The PIN the parental stages set.
inline const QString kStagePin = QStringLiteral("2468");
// The password of the stages' Xtream account "Home Fiber".
inline const QString kStagePassword = QStringLiteral("open sesame");

// Data of the stage's own with an active Xtream account "Home Fiber" (password kStagePassword)
// and no PIN.
void prepareParentalAccount(ScreenStage& stage);
// The active Xtream account "Home Fiber" (password kStagePassword) in the stage's data as it is.
void addParentalAccount(ScreenStage& stage);
// Sets kStagePin with its unlock run out.
void setStagePin(ScreenStage& stage);

// The PIN entry at "/pin" in verify, create and change mode; verify with a PIN set.
QVariantMap preparePinVerify(ScreenStage& stage);
QVariantMap preparePinCreate(ScreenStage& stage);
QVariantMap preparePinChange(ScreenStage& stage);
// Verify mode after five wrong PINs: entry blocked, the countdown on.
QVariantMap preparePinBlocked(ScreenStage& stage);

// The gate of a channel of the locked category "Movies & Cinema" of the live catalogue, a PIN set.
QVariantMap prepareLockedChannelGate(ScreenStage& stage);
// The gate of the parental settings, a PIN set.
QVariantMap prepareSettingsGate(ScreenStage& stage);

// The parental screen over the live catalogue (its locked category and channel, its adult
// category), without and with a PIN.
QVariantMap prepareParentalPinOff(ScreenStage& stage);
QVariantMap prepareParentalPinOn(ScreenStage& stage);

}  // namespace zelvo::testing
