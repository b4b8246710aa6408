#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The live screen's preview card, now/next card and schedule of one channel.
QVariantMap prepareLivePreview(ScreenStage& stage);

}  // namespace zelvo::testing
