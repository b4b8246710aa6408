/*
 * Turns a play location's parameters into a target, checking the id first, then the series, and
 * reading the kind last.
 */
#include "features/player/screen/player_screen_target.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

PlayTargetPtr playTargetOfRoute(const QVariantMap& parameters) {
  const QString id = parameters.value(u"id"_s).toString();
  if (id.isEmpty()) {
    return nullptr;
  }
  // A series wins over any kind given with it.
  if (parameters.contains(u"series"_s)) {
    return PlayTarget::episode(parameters.value(u"series"_s).toString(), id);
  }
  if (parameters.value(u"kind"_s).toString() == u"live") {
    return PlayTarget::live(id);
  }
  return PlayTarget::movie(id);
}

}  // namespace zelvo
