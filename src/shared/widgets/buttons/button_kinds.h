#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

namespace button_variant {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvButtonVariant)

// The looks of a text button, in the order of the button colour table.
enum class ZvButtonVariant { Primary, Light, Glass, Tonal, Ghost, Danger, Destructive };
Q_ENUM_NS(ZvButtonVariant)
}  // namespace button_variant

namespace button_size {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvButtonSize)

// The sizes of a text button, in the order of the button size table.
enum class ZvButtonSize { Sm, Md, Lg };
Q_ENUM_NS(ZvButtonSize)
}  // namespace button_size

namespace icon_button_variant {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvIconButtonVariant)

// The looks of an icon button, in the order of the icon button colour table.
enum class ZvIconButtonVariant { Plain, Tonal, Glass, Accent, Scrim, Soft };
Q_ENUM_NS(ZvIconButtonVariant)
}  // namespace icon_button_variant

namespace icon_button_size {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvIconButtonSize)

// The sizes of an icon button, in the order of the icon button size table.
enum class ZvIconButtonSize { Md, Lg, Xl };
Q_ENUM_NS(ZvIconButtonSize)
}  // namespace icon_button_size

using button_size::ZvButtonSize;
using button_variant::ZvButtonVariant;
using icon_button_size::ZvIconButtonSize;
using icon_button_variant::ZvIconButtonVariant;

}  // namespace zelvo
