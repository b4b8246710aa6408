#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <qcoro/qcorotask.h>

#include <QAbstractListModel>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QQmlComponent>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <vector>

#include "core/providers/providers.h"

namespace zelvo {

// One open dialog or sheet: what to show and the promise of its result. QML holds it as the
// handle that showDialog and showSheet return, with its `finished(result)` signal.
class OverlayEntry : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvOverlayHandle)
  QML_UNCREATABLE("made by ZvOverlays.showDialog and showSheet")
  Q_PROPERTY(bool sheet READ sheet CONSTANT)
  Q_PROPERTY(QQmlComponent* component READ component CONSTANT)
  Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)

 public:
  enum class Kind { dialog, sheet };

  OverlayEntry(Kind kind, QQmlComponent* component, QVariantMap properties, QString title,
               QObject* parent);

  bool sheet() const { return kind_ == Kind::sheet; }
  QQmlComponent* component() const { return component_; }
  QVariantMap properties() const { return properties_; }
  QString title() const { return title_; }
  bool closing() const { return closing_; }

  // The value the overlay closes with; an invalid QVariant (null) when it is closed from outside.
  QFuture<QVariant> result() const { return result_; }

  // Closes with `value`: what the content does when it is done. Later calls do nothing.
  Q_INVOKABLE void close(const QVariant& value);
  // Closes with null unless `content` refuses: a scrim tap, Escape on a sheet, a drag that throws
  // a sheet away. Content refuses by declaring `property bool canPop: false`. Whether it closed.
  Q_INVOKABLE bool dismiss(QObject* content);

 Q_SIGNALS:
  void finished(const QVariant& result);
  void closingChanged();

 private:
  Kind kind_;
  QPointer<QQmlComponent> component_;
  QVariantMap properties_;
  QString title_;
  bool closing_ = false;
  QPromise<QVariant> promise_;
  QFuture<QVariant> result_;
};

// Whether outside closing may close an overlay whose content is `content`: unless the content
// declares a `canPop` property that is false.
bool allowsPop(const QObject* content);

// The open dialogs and sheets of one container, bottom to top, as a list model with one role,
// "entry". The overlay layer shows them; an entry stays in the list while it animates away after
// it closed, until the layer removes it.
class OverlayStack : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  ~OverlayStack() override;

  OverlayEntry* show(OverlayEntry::Kind kind, QQmlComponent* component,
                     const QVariantMap& properties, const QString& title);
  // Takes a closed entry away once the layer has finished showing it.
  Q_INVOKABLE void remove(zelvo::OverlayEntry* entry);
  // The first layer that attaches shows the stack until it detaches: whether `layer` is it.
  bool attachLayer(const QObject* layer);
  // When `layer` showed the stack, closes every open entry with null and empties the list.
  void detachLayer(const QObject* layer);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  void closeAll();

  std::vector<OverlayEntry*> entries_;
  const QObject* layer_ = nullptr;
};

// One per container: what the overlay layer of its window shows.
inline const Provider<OverlayStack> overlayStackProvider{
    [](Providers&) { return std::make_shared<OverlayStack>(); }};

// Shows a dialog made by `component` with `properties` and gives the value it closes with, or
// null when it is closed from outside.
QCoro::Task<QVariant> showZvDialog(OverlayStack& stack, QQmlComponent* component,
                                   QVariantMap properties);
// Shows a sheet under `title` (none when empty), with the same result.
QCoro::Task<QVariant> showZvSheet(OverlayStack& stack, QQmlComponent* component,
                                  QVariantMap properties, QString title);

}  // namespace zelvo
