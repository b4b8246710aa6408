#pragma once

#include <QStringList>
#include <utility>

#include "shared/l10n/system_locale.h"

namespace zelvo::testing {

// System languages that a test sets, instead of the machine's.
class FixedSystemLocale final : public SystemLocale {
 public:
  explicit FixedSystemLocale(QStringList languages) : languages_(std::move(languages)) {}

  QStringList languages() const override { return languages_; }
  void setLanguages(QStringList languages) { languages_ = std::move(languages); }

 private:
  QStringList languages_;
};

}  // namespace zelvo::testing
