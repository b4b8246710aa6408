#pragma once

#include <QString>

namespace zelvo {

// The program's version as the build states it.
struct AppVersion {
  QString version;  // "1.0.0"
  QString build;    // the build number

  // "1.0.0 (12)": what the about rows show.
  QString text() const;

  // The version this program was built as.
  static AppVersion ofThisBuild();
};

}  // namespace zelvo
