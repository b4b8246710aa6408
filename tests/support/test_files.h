#pragma once

#include <QStringView>
#include <QUrl>

namespace zelvo::testing {

// A file of the tests' source folder by its path from there, e.g. "shared/widgets/IconProbe.qml".
// Only this function's source knows where that folder is, so that no other test source holds the
// checkout's path and a clone in another folder compiles them the same.
QUrl testsFileUrl(QStringView path);

}  // namespace zelvo::testing
