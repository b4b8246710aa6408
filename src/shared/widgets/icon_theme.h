#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <optional>

class QQuickItem;

namespace zelvo {

// The ambient icon theme: the size, colour and opacity that icons below an item take when they
// are not given their own. Set on any item, it holds for everything below it until another item
// sets it again; read on an item, it gives what holds there: the nearest setting above, else size
// 24, colour #F5F1EB and opacity 1.
//
//   Row {
//       ZvIconTheme.color: ZvTheme.onAccent
//       ZvIcon { icon: ZvIcons.play }  // drawn in the on-accent colour
//   }
class ZvIconTheme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("ZvIconTheme is an attached property")
  QML_ATTACHED(ZvIconTheme)
  Q_PROPERTY(qreal size READ size WRITE setSize RESET resetSize NOTIFY changed)
  Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY changed)
  // Multiplies the alpha of every icon colour below, the icon's own included.
  Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity RESET resetOpacity NOTIFY changed)

 public:
  explicit ZvIconTheme(QObject* owner);

  static ZvIconTheme* qmlAttachedProperties(QObject* owner);

  qreal size() const;
  void setSize(qreal size);
  void resetSize();
  QColor color() const;
  void setColor(const QColor& color);
  void resetColor();
  qreal opacity() const;
  void setOpacity(qreal opacity);
  void resetOpacity();

 Q_SIGNALS:
  // Something this theme gives changed: its own setting or one it inherits.
  void changed();

 private:
  // Follows the theme of the nearest item above the owner that has one.
  void inherit();
  template <typename T>
  void set(std::optional<T>& field, std::optional<T> value);

  QQuickItem* owner_;
  QPointer<ZvIconTheme> inherited_;
  QMetaObject::Connection inheritedChanged_;
  std::optional<qreal> size_;
  std::optional<QColor> color_;
  std::optional<qreal> opacity_;
};

}  // namespace zelvo
