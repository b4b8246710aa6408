#include "shared/widgets/overlays/overlay_host.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>

#include "core/providers/providers.h"
#include "shared/widgets/widget_services.h"

namespace zelvo {
namespace {

// How many items a walk along the focus chain visits at most, so that a chain that never comes
// back (an item leaving it during the walk) cannot hold the keyboard.
constexpr int kFocusChainLimit = 10'000;

bool isTabKey(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
         !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Makes an overlay's content at once, under its slot before its bindings first run. Unlike a
// component's own beginCreate and completeCreate, which a failure leaves half-done, an incubator
// keeps its own state: a failure deletes what it made and leaves the component as it was.
class ContentIncubator : public QQmlIncubator {
 public:
  explicit ContentIncubator(QQuickItem* slot) : QQmlIncubator(Synchronous), slot_(slot) {}

 protected:
  void setInitialState(QObject* object) override {
    object->setParent(slot_);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
      item->setParentItem(slot_);
    }
  }

 private:
  QQuickItem* slot_;
};

}  // namespace

ZvOverlayHostBase::ZvOverlayHostBase(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemIsFocusScope);
}

ZvOverlayHostBase::~ZvOverlayHostBase() {
  watchWindow(nullptr);
}

void ZvOverlayHostBase::setEntry(OverlayEntry* entry) {
  if (entry == entry_) {
    return;
  }
  if (entry_) {
    disconnect(entry_, nullptr, this, nullptr);
  }
  entry_ = entry;
  if (entry_) {
    connect(entry_, &OverlayEntry::closingChanged, this, &ZvOverlayHostBase::restoreFocus);
  }
  Q_EMIT entryChanged();
}

ZvOverlayHostBase* ZvOverlayHostBase::of(QQuickItem* item) {
  for (QQuickItem* parent = item; parent; parent = parent->parentItem()) {
    if (auto* host = qobject_cast<ZvOverlayHostBase*>(parent)) {
      return host;
    }
  }
  return nullptr;
}

QQuickItem* ZvOverlayHostBase::makeContent(QQuickItem* slot) {
  if (!entry_ || entry_->closing()) {
    return nullptr;
  }
  QQmlComponent* component = entry_->component();
  QQmlContext* context = component ? component->creationContext() : nullptr;
  if (!context) {
    context = qmlContext(this);
  }
  QQuickItem* content = nullptr;
  if (component && component->isReady() && slot && context) {
    ContentIncubator incubator(slot);
    incubator.setInitialProperties(entry_->properties());
    component->create(incubator, context);
    content = incubator.isReady() ? qobject_cast<QQuickItem*>(incubator.object()) : nullptr;
    if (!content) {
      delete incubator.object();
    }
  }
  if (!content) {
    // Queued, so that a caller that has just been handed the entry hears it finish.
    OverlayEntry* refused = entry_;
    QMetaObject::invokeMethod(
        refused, [refused] { refused->close(QVariant()); }, Qt::QueuedConnection);
  }
  return content;
}

void ZvOverlayHostBase::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change != ItemSceneChange) {
    return;
  }
  watchWindow(value.window);
  if (value.window) {
    opener_ = value.window->activeFocusItem();
    forceActiveFocus(Qt::OtherFocusReason);
  }
}

void ZvOverlayHostBase::watchWindow(QQuickWindow* window) {
  if (window_) {
    window_->removeEventFilter(this);
  }
  window_ = window;
  if (window_) {
    window_->installEventFilter(this);
  }
}

bool ZvOverlayHostBase::eventFilter(QObject* watched, QEvent* event) {
  // The topmost overlay keeps Tab, and so does one below it that focus went back to while the
  // one above it leaves.
  if (watched != window_ || event->type() != QEvent::KeyPress || !entry_ || entry_->closing() ||
      !(topmost_ || contains(window_->activeFocusItem())) ||
      !isTabKey(*static_cast<QKeyEvent*>(event))) {
    return QQuickItem::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
  return true;
}

bool ZvOverlayHostBase::contains(const QQuickItem* item) const {
  for (const QQuickItem* parent = item; parent; parent = parent->parentItem()) {
    if (parent == this) {
      return true;
    }
  }
  return false;
}

void ZvOverlayHostBase::moveFocus(bool forward) {
  QQuickItem* focused = window_->activeFocusItem();
  if (focused && focused != this && contains(focused)) {
    QQuickItem* next = focused->nextItemInFocusChain(forward);
    if (next && next != this && contains(next)) {
      next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
  // Round to the first item inside, or to the last.
  QQuickItem* first = nextItemInFocusChain(true);
  if (!first || first == this || !contains(first)) {
    forceActiveFocus(Qt::OtherFocusReason);
    return;
  }
  QQuickItem* target = first;
  if (!forward) {
    for (int step = 0; step < kFocusChainLimit; ++step) {
      QQuickItem* next = target->nextItemInFocusChain(true);
      if (!next || next == first || next == this || !contains(next)) {
        break;
      }
      target = next;
    }
  }
  target->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void ZvOverlayHostBase::restoreFocus() {
  if (!entry_ || !entry_->closing() || !window_) {
    return;
  }
  QQuickItem* focused = window_->activeFocusItem();
  const bool focusInside = !focused || focused == window_->contentItem() || contains(focused);
  if (focusInside && opener_ && opener_->window() == window_ && opener_->isVisible() &&
      opener_->isEnabled()) {
    opener_->forceActiveFocus(Qt::OtherFocusReason);
  }
}

ZvOverlayLayerBase::ZvOverlayLayerBase(QQuickItem* parent) : QQuickItem(parent) {}

ZvOverlayLayerBase::~ZvOverlayLayerBase() {
  if (showing_) {
    stack_->detachLayer(this);
  }
}

QAbstractItemModel* ZvOverlayLayerBase::model() const {
  return showing_ ? stack_ : nullptr;
}

void ZvOverlayLayerBase::componentComplete() {
  QQuickItem::componentComplete();
  const WidgetServices* services = WidgetServices::of(qmlEngine(this));
  if (!services) {
    return;
  }
  stack_ = &services->providers().get(overlayStackProvider);
  showing_ = stack_->attachLayer(this);
  if (showing_) {
    Q_EMIT modelChanged();
  }
}

}  // namespace zelvo
