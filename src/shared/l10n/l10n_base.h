#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <Qt>
#include <memory>
#include <vector>

#include "shared/l10n/app_localizations.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

class AppLocale;

// Makes the QML singleton L10n of `engine` follow `locale`. Called before the engine loads
// anything that reads L10n; without it L10n speaks English. `locale` must outlive the engine's
// use of it (the connection ends when either goes).
void installAppLocale(QQmlEngine& engine, AppLocale& locale);

// The locale-following half of the L10n singleton, shared by every catalogue: the locale name,
// the layout direction, text direction and the plumbing of messages with arguments.
class L10nBase : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged FINAL)
  Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged FINAL)
  Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY localeChanged FINAL)

 public:
  ~L10nBase() override;

  // "en" or "ar".
  QString localeName() const { return messages_->localeName(); }
  // Arabic lays the interface out from right to left.
  bool rightToLeft() const { return layoutDirection() == Qt::RightToLeft; }
  Qt::LayoutDirection layoutDirection() const;

  // The texts of the current locale.
  const AppLocalizations& messages() const { return *messages_; }

  // Follows `locale`'s resolved locale name from now on.
  void follow(const AppLocale& locale);
  // Takes the JavaScript engine that calls the message functions, and follows the AppLocale
  // installed on the engine, if any.
  void attachTo(QQmlEngine& engine);

  // Qt.LeftToRight or Qt.RightToLeft from the text's first strong character; undefined when it
  // has none (see zvDirectionOf).
  Q_INVOKABLE QVariant directionOf(const QString& text) const;
  // A catalogue or user text to set into a translated line (see zvIsolated).
  Q_INVOKABLE QString isolated(const QString& text) const;

  // The message with arguments at `index` (in catalogue order) of the current locale; what the
  // function-valued message properties call.
  Q_INVOKABLE QString formatMessage(int index, const QVariantList& arguments) const {
    return messageWithArguments(index, arguments);
  }

 Q_SIGNALS:
  void localeChanged();

 protected:
  L10nBase();

  virtual QString messageWithArguments(int index, const QVariantList& arguments) const = 0;

  // The JavaScript function that formats the message with arguments at `index`.
  QJSValue messageFunction(int index);

  // An int argument from JavaScript: a number or a numeric text; 0 when missing.
  static int intArgument(const QVariantList& arguments, qsizetype position);
  // A text argument from JavaScript; empty when missing.
  static QString stringArgument(const QVariantList& arguments, qsizetype position);

 private:
  void setLocaleName(const QString& name);

  std::unique_ptr<AppLocalizations> messages_;
  QPointer<QJSEngine> engine_;
  // Made on first use and kept: the functions read the current locale when called.
  QJSValue functionFactory_;
  std::vector<QJSValue> functions_;
};

}  // namespace zelvo
