#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractItemModel>
#include <QQuickItem>

namespace zelvo {

class SnackHost;

// The base of ZvSnackLayer.qml. The first layer made for a container shows that container's snacks
// (`model` is its SnackHost); a second one, such as the root view's loaded on the screen tests'
// stage, which has its own, shows none.
class ZvSnackLayerBase : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* model READ model NOTIFY modelChanged)

 public:
  explicit ZvSnackLayerBase(QQuickItem* parent = nullptr);
  ~ZvSnackLayerBase() override;

  QAbstractItemModel* model() const;

  void componentComplete() override;

 Q_SIGNALS:
  void modelChanged();

 private:
  SnackHost* host_ = nullptr;
  bool showing_ = false;
};

}  // namespace zelvo
