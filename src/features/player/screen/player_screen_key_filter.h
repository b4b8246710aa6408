#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "features/player/screen/player_screen_model.h"

namespace zelvo {

// Gives the player screen each key before the focused control sees it: a focused button takes
// Space and Enter itself, so keys handled on the screen's item would come too late. A filter on
// the screen's window hands every key press and release to the model while the keyboard focus is
// inside `scope`; a key the model keeps goes no further, any other goes on to the focused control
// and the focus traversal.
class PlayerKeyFilter : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scope READ scope WRITE setScope NOTIFY scopeChanged)
  Q_PROPERTY(zelvo::PlayerScreenModel* model READ model WRITE setModel NOTIFY modelChanged)

 public:
  explicit PlayerKeyFilter(QObject* parent = nullptr);
  ~PlayerKeyFilter() override;

  QQuickItem* scope() const { return scope_; }
  void setScope(QQuickItem* scope);
  PlayerScreenModel* model() const { return model_; }
  void setModel(PlayerScreenModel* model);

  bool eventFilter(QObject* watched, QEvent* event) override;

 Q_SIGNALS:
  void scopeChanged();
  void modelChanged();

 private:
  void watchWindow(QQuickWindow* window);
  bool focusInside() const;

  QPointer<QQuickItem> scope_;
  QPointer<PlayerScreenModel> model_;
  QPointer<QQuickWindow> window_;
};

}  // namespace zelvo
