#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <memory>

namespace zelvo::l10n {

// The forms of one counted text, as patterns for fillPattern; a null entry is a form the message
// does not have.
struct PluralForms {
  // For exactly 0, 1 and 2 ("=0", "=1", "=2"); tried before the categories.
  const char16_t* exact[3];
  // The CLDR categories zero, one, two, few, many and other; other is always present.
  const char16_t* categories[6];
};

// The CLDR plural rules of one language (through ICU), choosing the form of a counted text.
class PluralRules {
 public:
  explicit PluralRules(QStringView languageCode);

  // The text of the form for `count`: the exact form of 0, 1 or 2 when the message has one, else
  // the form of the count's category, else the other form; filled with `arguments`.
  QString select(const PluralForms& forms, int count,
                 std::initializer_list<QString> arguments) const;

 private:
  enum class Category { zero, one, two, few, many, other };
  Category categoryOf(int count) const;

  class Rules;
  std::shared_ptr<const Rules> rules_;
};

}  // namespace zelvo::l10n
