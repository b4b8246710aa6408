#pragma once

#include <QtQml/qqmlparserstatus.h>

#include <QObject>
#include <memory>

namespace zelvo {

class AppLocalizations;
class Providers;

// The base of every screen's view-model: a QObject that QML declares inside the view
// (`SplashViewModel { id: model }`) and binds to, holding the screen's state and actions. Once
// QML has set its properties it is attached to the provider container of its engine, where it
// finds its services; a C++ test attaches it to its own container. Continuations of its coroutines
// check that the view-model is still there (a QPointer to itself) before they touch it, so a
// screen that went away changes nothing, while the stored change they awaited still happens. A
// view-model that shows translated texts follows the interface language and states only what it
// refreshes when the language changes.
class ViewModel : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)

 public:
  explicit ViewModel(QObject* parent = nullptr);
  ~ViewModel() override;

  // Attaches the view-model to its services; called once.
  void attach(Providers& providers);
  bool attached() const { return attached_; }
  // The texts of the interface language; none until the view-model follows the language.
  const AppLocalizations* l10n() const { return l10n_.get(); }

 protected:
  // Reads the services the view-model needs and starts watching them.
  virtual void onAttached(Providers& providers) = 0;

  // Follows the interface language from now on: l10n() gives its texts, and onLanguageChanged()
  // runs at once and after every change. Called from onAttached.
  void followLanguage(Providers& providers);
  // What the view-model refreshes when the language changes.
  virtual void onLanguageChanged() {}

  // Attaches to the container of the engine that made the view-model: once QML has set its
  // properties, or earlier for a view-model that calls it from classBegin (its reads then start as
  // its screen begins to be made, before the properties are set).
  void attachToEngine();
  void classBegin() override {}

 private:
  void componentComplete() override;

  bool attached_ = false;
  std::unique_ptr<AppLocalizations> l10n_;
};

}  // namespace zelvo
