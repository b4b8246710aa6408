#pragma once

#include <QLocale>
#include <QStringList>

namespace zelvo {

// The languages the system prefers, most preferred first, as locale tags ("ar-EG", "en-US").
class SystemLocale {
 public:
  virtual ~SystemLocale() = default;
  virtual QStringList languages() const = 0;
};

// The system's own preference, read each time it is asked for.
class QtSystemLocale final : public SystemLocale {
 public:
  QStringList languages() const override { return QLocale::system().uiLanguages(); }
};

}  // namespace zelvo
