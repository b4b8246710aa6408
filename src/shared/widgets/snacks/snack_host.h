#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractListModel>
#include <QJSValue>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "core/providers/providers.h"
#include "shared/design/icons/icon_table.h"
#include "shared/widgets/snacks/shown_snack.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

class ChromeInsets;
class Scheduler;

// The snack messages of one container: shows one at a time at the bottom of the window, timed by
// the container's scheduler. Showing a snack dismisses the current one (its exit runs while the
// new one enters). In QML it is the singleton ZvSnackHost, a list of the snacks still on screen
// (role `snack`, oldest first) that the container's first ZvSnackLayer shows; while no layer shows
// them, a dismissed snack has no exit to run and is removed at once.
//
//   ZvSnackHost.showZvSnack(ZvIcons.check, L10n.saved, {tone: ZvSnackTone.success})
//   ZvSnackHost.showZvSnack(ZvIcons.heart, L10n.removed, {actionLabel: L10n.undo,
//                                                         onAction: () => favorites.undo()})
//
// From C++: providers.get(snackHostProvider).showZvSnack(ZvIcons::check, text, {.tone = ...}).
class SnackHost : public QAbstractListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvSnackHost)
  QML_SINGLETON
  Q_PROPERTY(zelvo::ShownSnack* current READ current NOTIFY currentChanged)
  Q_PROPERTY(qreal bottomSafePadding READ bottomSafePadding WRITE setBottomSafePadding NOTIFY
                 bottomSafePaddingChanged)

 public:
  enum Role { SnackRole = Qt::UserRole + 1 };

  SnackHost(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<ChromeInsets> chromeInsets,
            QObject* parent = nullptr);

  void showZvSnack(ZvIcons icon, const QString& message, SnackOptions options);
  Q_INVOKABLE void showZvSnack(int icon, const QString& message);
  // `options` may carry actionLabel (text), iconColor (a colour), onAction (a function) and tone
  // (a ZvSnackTone); anything else in it is passed over.
  Q_INVOKABLE void showZvSnack(int icon, const QString& message, const QJSValue& options);

  // Makes `layer` the one that shows the snacks, unless another already does: whether it does.
  bool attachLayer(const QObject* layer);
  // The showing layer goes; the snacks it was taking away are removed.
  void detachLayer(const QObject* layer);

  // The newest snack that has not been dismissed, or null.
  ShownSnack* current() const { return current_; }

  // The window's bottom safe-area padding, which a snack stays above when there is no bottom
  // chrome: 0 on the desktop.
  qreal bottomSafePadding() const { return bottomSafePadding_; }
  void setBottomSafePadding(qreal padding);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The host of the container whose widget services `qmlEngine` has.
  static SnackHost* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

 Q_SIGNALS:
  void currentChanged();
  void bottomSafePaddingChanged();

 private:
  void show(int icon, const QString& message, SnackOptions options);
  // Drops a removed snack from the list; it is deleted once the view has let go of it.
  void forget(ShownSnack* snack);

  std::shared_ptr<Scheduler> scheduler_;
  std::shared_ptr<ChromeInsets> chromeInsets_;
  qreal bottomSafePadding_ = 0;
  // Shown or leaving, oldest first; owned by the host.
  std::vector<ShownSnack*> snacks_;
  QPointer<ShownSnack> current_;
  const QObject* layer_ = nullptr;
};

// One per container.
extern const Provider<SnackHost> snackHostProvider;

}  // namespace zelvo
