/*
 * Sends an accessibility alert for the given item, then emits raised; a null item causes neither.
 */
#include "shared/widgets/snacks/accessible_alert.h"

#include <QAccessible>
#include <QQuickItem>

namespace zelvo {

void ZvAccessibleAlert::raise(QQuickItem* item) {
  if (item == nullptr) {
    return;
  }
  QAccessibleEvent alert(item, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  Q_EMIT raised(item);
}

}  // namespace zelvo
