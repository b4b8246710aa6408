#include "shared/l10n/plural_rules.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <array>

#include "shared/l10n/message_text.h"

namespace zelvo::l10n {

class PluralRules::Rules {
 public:
  explicit Rules(QStringView languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(languageCode.toLatin1().constData());
    rules_.reset(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status)) {
      rules_.reset();
    }
  }

  // The CLDR keyword of `count`; "other" when ICU has no rules for the language.
  QString keywordOf(int count) const {
    if (!rules_) {
      return QStringLiteral("other");
    }
    const icu::UnicodeString keyword = rules_->select(static_cast<int32_t>(count));
    return QString::fromUtf16(keyword.getBuffer(), keyword.length());
  }

 private:
  std::unique_ptr<icu::PluralRules> rules_;
};

PluralRules::PluralRules(QStringView languageCode)
    : rules_(std::make_shared<const Rules>(languageCode)) {}

PluralRules::Category PluralRules::categoryOf(int count) const {
  static constexpr std::array<std::pair<std::u16string_view, Category>, 5> kKeywords{{
      {u"zero", Category::zero},
      {u"one", Category::one},
      {u"two", Category::two},
      {u"few", Category::few},
      {u"many", Category::many},
  }};
  const QString keyword = rules_->keywordOf(count);
  for (const auto& [name, category] : kKeywords) {
    if (keyword == QStringView(name)) {
      return category;
    }
  }
  return Category::other;
}

QString PluralRules::select(const PluralForms& forms, int count,
                            std::initializer_list<QString> arguments) const {
  const char16_t* pattern = nullptr;
  if (count >= 0 && count <= 2) {
    pattern = forms.exact[count];
  }
  if (pattern == nullptr) {
    pattern = forms.categories[static_cast<int>(categoryOf(count))];
  }
  if (pattern == nullptr) {
    pattern = forms.categories[static_cast<int>(Category::other)];
  }
  return fillPattern(pattern, arguments);
}

}  // namespace zelvo::l10n
