#include "shared/widgets/overlays/zv_overlays.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "core/providers/providers.h"
#include "shared/widgets/overlays/overlay_host.h"
#include "shared/widgets/overlays/overlay_looks.h"
#include "shared/widgets/widget_services.h"

namespace zelvo {

ZvOverlays::ZvOverlays(OverlayStack& stack, QObject* parent) : QObject(parent), stack_(stack) {}

ZvOverlays* ZvOverlays::create(QQmlEngine* qmlEngine, QJSEngine*) {
  return new ZvOverlays(WidgetServices::of(qmlEngine)->providers().get(overlayStackProvider));
}

OverlayEntry* ZvOverlays::showDialog(QQmlComponent* component, const QVariantMap& properties) {
  return stack_.show(OverlayEntry::Kind::dialog, component, properties, {});
}

OverlayEntry* ZvOverlays::showSheet(QQmlComponent* component, const QVariantMap& properties,
                                    const QString& title) {
  return stack_.show(OverlayEntry::Kind::sheet, component, properties, title);
}

bool ZvOverlays::pop(QQuickItem* item, const QVariant& value) const {
  const ZvOverlayHostBase* host = ZvOverlayHostBase::of(item);
  if (!host || !host->entry()) {
    return false;
  }
  host->entry()->close(value);
  return true;
}

qreal ZvOverlays::eased(qreal progress) const {
  return overlayEased(progress);
}

QColor ZvOverlays::dialogTile(int tone) const {
  return dialogToneColors(ZvDialogTone(tone)).tile;
}

QColor ZvOverlays::dialogGlyph(int tone) const {
  return dialogToneColors(ZvDialogTone(tone)).glyph;
}

QColor ZvOverlays::sheetOptionBackground(bool selected, bool hovered, bool focused) const {
  return zelvo::sheetOptionBackground(selected, hovered, focused);
}

QVariantMap ZvOverlays::actionRow(const QVariantList& sizes, qreal width, qreal spacing,
                                  bool rightToLeft) const {
  QList<QSizeF> boxes;
  for (const QVariant& size : sizes) {
    boxes.append(size.toSizeF());
  }
  const ActionRowLayout layout = layoutActionRow(boxes, width, spacing, rightToLeft);
  QVariantList places;
  for (const QRectF& place : layout.places) {
    places.append(place);
  }
  return {{QStringLiteral("places"), places},
          {QStringLiteral("height"), layout.height},
          {QStringLiteral("stacked"), layout.stacked}};
}

}  // namespace zelvo
