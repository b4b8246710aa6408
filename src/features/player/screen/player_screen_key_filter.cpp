/*
 * Hooks an event filter onto whichever window holds the scope item and offers that window's keys
 * to the model's input. The filter moves along when the scope changes or is put into another
 * window, so it sits on one window at a time.
 */
#include "features/player/screen/player_screen_key_filter.h"

#include <QKeyEvent>

#include "features/player/screen/player_screen_model.h"

namespace zelvo {

PlayerKeyFilter::PlayerKeyFilter(QObject* parent) : QObject(parent) {}

PlayerKeyFilter::~PlayerKeyFilter() {
  watchWindow(nullptr);
}

void PlayerKeyFilter::setScope(QQuickItem* scope) {
  if (scope == scope_) {
    return;
  }
  // Otherwise the former scope could still switch the watched window.
  if (scope_) {
    disconnect(scope_, nullptr, this, nullptr);
  }
  scope_ = scope;
  if (scope_) {
    connect(scope_, &QQuickItem::windowChanged, this, &PlayerKeyFilter::watchWindow);
  }
  // windowChanged reports only later moves, so the present window is fetched here.
  watchWindow(scope_ ? scope_->window() : nullptr);
  Q_EMIT scopeChanged();
}

void PlayerKeyFilter::setModel(PlayerScreenModel* model) {
  if (model != model_) {
    model_ = model;
    Q_EMIT modelChanged();
  }
}

void PlayerKeyFilter::watchWindow(QQuickWindow* window) {
  if (window == window_) {
    return;
  }
  if (window_) {
    window_->removeEventFilter(this);
  }
  window_ = window;
  if (window_) {
    window_->installEventFilter(this);
  }
}

bool PlayerKeyFilter::focusInside() const {
  const QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
  return focused && scope_ && (focused == scope_ || scope_->isAncestorOf(focused));
}

bool PlayerKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (watched != window_ || !isKey || !model_ || !focusInside()) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  // The model's answer is the filter's result: true stops the event, false lets it reach the
  // focused control.
  return model_->input()->handleKey(key->key(), key->isAutoRepeat(),
                                    event->type() == QEvent::KeyRelease);
}

}  // namespace zelvo
