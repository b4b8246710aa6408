#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointer>
#include <QQuickItem>

#include "shared/widgets/overlays/overlay_stack.h"

class QAbstractItemModel;

namespace zelvo {

// The base of the item that shows one open dialog or sheet (ZvOverlayFrame.qml). It takes the
// keyboard's focus when it is shown and keeps Tab and Backtab among the items inside it while it
// is the topmost overlay; when its entry closes, focus goes back to the item that had it before,
// unless focus has moved elsewhere meanwhile.
class ZvOverlayHostBase : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zelvo::OverlayEntry* entry READ entry WRITE setEntry NOTIFY entryChanged)
  Q_PROPERTY(bool topmost MEMBER topmost_ NOTIFY topmostChanged)

 public:
  explicit ZvOverlayHostBase(QQuickItem* parent = nullptr);
  ~ZvOverlayHostBase() override;

  OverlayEntry* entry() const { return entry_; }
  void setEntry(OverlayEntry* entry);

  // The host that shows `item`, or null when it is not inside an overlay.
  static ZvOverlayHostBase* of(QQuickItem* item);

  // Makes the entry's content inside `slot` from its component and properties. Content that
  // cannot be made whole (a component that is not ready, a required property left unset, a
  // property it does not have) is refused: nothing of it stays, the entry closes with null as
  // soon as control returns to the event loop (its caller has had the handle by then) and the
  // component stays usable for the next overlay.
  Q_INVOKABLE QQuickItem* makeContent(QQuickItem* slot);

 Q_SIGNALS:
  void entryChanged();
  void topmostChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchWindow(QQuickWindow* window);
  // Moves focus to the next item inside (the previous one when not `forward`), round from the
  // last to the first; the host itself keeps it when nothing inside takes focus.
  void moveFocus(bool forward);
  void restoreFocus();
  bool contains(const QQuickItem* item) const;

  QPointer<OverlayEntry> entry_;
  QPointer<QQuickWindow> window_;
  QPointer<QQuickItem> opener_;
  bool topmost_ = false;
};

// The base of ZvOverlayLayer.qml. The first layer made for a container shows that container's
// dialogs and sheets (`model` is its OverlayStack); a second one, such as the root view's loaded
// on the screen tests' stage, which has its own, shows none. When the showing layer goes, every
// open overlay closes with null.
class ZvOverlayLayerBase : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* model READ model NOTIFY modelChanged)

 public:
  explicit ZvOverlayLayerBase(QQuickItem* parent = nullptr);
  ~ZvOverlayLayerBase() override;

  QAbstractItemModel* model() const;

  void componentComplete() override;

 Q_SIGNALS:
  void modelChanged();

 private:
  OverlayStack* stack_ = nullptr;
  bool showing_ = false;
};

}  // namespace zelvo
