#include "shared/l10n/l10n_base.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "shared/l10n/app_locale.h"
#include "shared/l10n/text_direction.h"

namespace zelvo {

namespace {

constexpr char kAppLocaleProperty[] = "zelvoAppLocale";

}  // namespace

void installAppLocale(QQmlEngine& engine, AppLocale& locale) {
  engine.setProperty(kAppLocaleProperty, QVariant::fromValue<QObject*>(&locale));
}

L10nBase::L10nBase() : messages_(lookupAppLocalizations(u"en")) {}

L10nBase::~L10nBase() = default;

Qt::LayoutDirection L10nBase::layoutDirection() const {
  return localeName() == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;
}

void L10nBase::follow(const AppLocale& locale) {
  locale.resolvedLocaleName().watch(this, [this](const QString& name) { setLocaleName(name); });
}

void L10nBase::attachTo(QQmlEngine& engine) {
  engine_ = &engine;
  if (const auto* locale =
          qobject_cast<AppLocale*>(engine.property(kAppLocaleProperty).value<QObject*>())) {
    follow(*locale);
  }
}

QVariant L10nBase::directionOf(const QString& text) const {
  const std::optional<Qt::LayoutDirection> direction = zvDirectionOf(text);
  return direction ? QVariant::fromValue(*direction) : QVariant();
}

QString L10nBase::isolated(const QString& text) const {
  return zvIsolated(text);
}

void L10nBase::setLocaleName(const QString& name) {
  if (name == localeName()) {
    return;
  }
  messages_ = lookupAppLocalizations(name);
  Q_EMIT localeChanged();
}

QJSValue L10nBase::messageFunction(int index) {
  if (!engine_) {
    return QJSValue(QJSValue::UndefinedValue);
  }
  if (functionFactory_.isUndefined()) {
    functionFactory_ = engine_->evaluate(
        QStringLiteral("(function (l10n, index) {"
                       "  return function (...args) { return l10n.formatMessage(index, args); };"
                       "})"));
  }
  if (functions_.size() <= static_cast<std::size_t>(index)) {
    functions_.resize(static_cast<std::size_t>(index) + 1, QJSValue(QJSValue::UndefinedValue));
  }
  QJSValue& function = functions_[static_cast<std::size_t>(index)];
  if (function.isUndefined()) {
    function = functionFactory_.call({engine_->toScriptValue(this), QJSValue(index)});
  }
  return function;
}

int L10nBase::intArgument(const QVariantList& arguments, qsizetype position) {
  return arguments.value(position).toInt();
}

QString L10nBase::stringArgument(const QVariantList& arguments, qsizetype position) {
  return arguments.value(position).toString();
}

}  // namespace zelvo
