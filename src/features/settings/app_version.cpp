#include "features/settings/app_version.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QString AppVersion::text() const {
  return version + u" ("_s + build + u")"_s;
}

AppVersion AppVersion::ofThisBuild() {
  // Both come from the build's configuration (features/settings/sources.cmake).
  return {.version = QStringLiteral(ZELVO_VERSION_TEXT),
          .build = QStringLiteral(ZELVO_BUILD_NUMBER)};
}

}  // namespace zelvo
