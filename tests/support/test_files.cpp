/*
 * Turns a path inside the tests' source folder into a local-file URL.
 */
#include "support/test_files.h"

#include <QString>

namespace zelvo::testing {

QUrl testsFileUrl(QStringView path) {
  return QUrl::fromLocalFile(QStringLiteral(ZELVO_TESTS_SOURCE_DIR "/") + path);
}

}  // namespace zelvo::testing
