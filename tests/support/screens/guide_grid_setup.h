#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The guide grid of today in GuideGridGallery.qml: two dozen channels of six categories (some
// with Arabic names, some without a number or a logo), each with a day of programmes of varied
// lengths from the evening before to the morning after, so that blocks end before now, run now
// and come later, and the first ones are cut by midnight. One programme after now is selected.
QVariantMap prepareGuideGrid(ScreenStage& stage);

}  // namespace zelvo::testing
