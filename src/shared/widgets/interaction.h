#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

// What a pressable control shows at a moment: a pointer press in progress, the pointer over it,
// keyboard focus (only when focus came from the keyboard), and whether it acts at all. While it
// does not act, it is never pressed, hovered or focused.
struct ZvInteraction {
  Q_GADGET
  QML_VALUE_TYPE(zvInteraction)
  Q_PROPERTY(bool pressed MEMBER pressed CONSTANT)
  Q_PROPERTY(bool hovered MEMBER hovered CONSTANT)
  Q_PROPERTY(bool focused MEMBER focused CONSTANT)
  Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)

 public:
  bool pressed = false;
  bool hovered = false;
  bool focused = false;
  bool enabled = false;

  friend bool operator==(const ZvInteraction&, const ZvInteraction&) = default;
};

}  // namespace zelvo
