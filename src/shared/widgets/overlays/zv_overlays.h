#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "shared/widgets/overlays/overlay_stack.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

// Dialogs and sheets for QML, over the OverlayStack of the engine's container:
//
//   const handle = ZvOverlays.showDialog(confirmDelete, { name: account.name });
//   handle.finished.connect(result => { if (result === true) accounts.remove(account.id); });
//
// Inside, the content closes its overlay with a value: ZvOverlays.pop(this, true). Closing from
// outside (a scrim tap, Escape on a sheet, a drag that throws a sheet away, the layer going away)
// gives null; content that must not be closed that way declares `property bool canPop: false`.
// The looks of the overlays are worked out here too.
class ZvOverlays : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit ZvOverlays(OverlayStack& stack, QObject* parent = nullptr);

  // The instance over the container whose widget services `qmlEngine` has.
  static ZvOverlays* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  Q_INVOKABLE zelvo::OverlayEntry* showDialog(QQmlComponent* component,
                                              const QVariantMap& properties = {});
  Q_INVOKABLE zelvo::OverlayEntry* showSheet(QQmlComponent* component,
                                             const QVariantMap& properties = {},
                                             const QString& title = {});
  // Closes the overlay that shows `item` with `value`; false when `item` is in none.
  Q_INVOKABLE bool pop(QQuickItem* item, const QVariant& value = {}) const;

  Q_INVOKABLE qreal eased(qreal progress) const;
  Q_INVOKABLE QColor dialogTile(int tone) const;
  Q_INVOKABLE QColor dialogGlyph(int tone) const;
  Q_INVOKABLE QColor sheetOptionBackground(bool selected, bool hovered, bool focused) const;
  // The places of a dialog's actions (layoutActionRow) as { places: [rect], height, stacked }.
  Q_INVOKABLE QVariantMap actionRow(const QVariantList& sizes, qreal width, qreal spacing,
                                    bool rightToLeft) const;

 private:
  OverlayStack& stack_;
};

}  // namespace zelvo
