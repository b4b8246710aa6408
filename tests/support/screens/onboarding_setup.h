#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

QVariantMap prepareOnboardingConnect(ScreenStage& stage);
QVariantMap prepareOnboardingLibrary(ScreenStage& stage);
QVariantMap prepareOnboardingResume(ScreenStage& stage);

}  // namespace zelvo::testing
