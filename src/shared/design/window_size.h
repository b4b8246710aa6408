#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

namespace window_size {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvWindowSize)

// The window-size class: phone layouts for compact windows, wide layouts from medium on.
enum class ZvWindowSize { Compact, Medium, Expanded };
Q_ENUM_NS(ZvWindowSize)
}  // namespace window_size

using window_size::ZvWindowSize;

// The class of a window `width` logical pixels wide: expanded from 840, medium from 600,
// compact below that and for a width that is not a number.
ZvWindowSize zvWindowSizeOf(qreal width);

}  // namespace zelvo
