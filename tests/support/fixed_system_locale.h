#pragma once

#include <QStringList>

#include "shared/l10n/system_locale.h"

namespace zelvo::testing {

// The system's languages as a test or a benchmark sets them, whatever the machine's: English
// unless told otherwise.
class FixedSystemLocale final : public SystemLocale {
 public:
  QStringList languages() const override { return languages_; }
  void setLanguages(const QStringList& languages) { languages_ = languages; }

 private:
  QStringList languages_{QStringLiteral("en-US")};
};

}  // namespace zelvo::testing
