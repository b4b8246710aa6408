#pragma once

#include <QtQml/qqmlregistration.h>

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppSettingsController;
class Router;

// The welcome pages' state and actions. The page follows the pager: Next and Back ask the view to
// turn the pager (turnRequested, over `turnDuration`), and the view reports the page the pager
// comes to rest on, whether turned or swiped. Skip and Get started finish the walk: the
// preference is stored and, if the screen is still shown, the add-account screen replaces it. A
// failed save leaves the user here.
class OnboardingViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int page READ page NOTIFY pageChanged)
  Q_PROPERTY(int pageCount READ pageCount CONSTANT)
  Q_PROPERTY(bool showsBack READ showsBack NOTIFY pageChanged)
  Q_PROPERTY(bool lastPage READ lastPage NOTIFY pageChanged)
  // Each page's "Step N of 3" overline, in the interface language.
  Q_PROPERTY(QStringList stepLabels READ stepLabels NOTIFY stepLabelsChanged)
  // The current page's glows: { color, width, height, strength, x, y } each.
  Q_PROPERTY(QVariantList glows READ glows NOTIFY pageChanged)
  Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
  // How long a turn of the pager takes, in milliseconds.
  Q_PROPERTY(int turnDuration READ turnDuration NOTIFY reduceMotionChanged)

 public:
  explicit OnboardingViewModel(QObject* parent = nullptr);
  ~OnboardingViewModel() override;

  int page() const { return page_; }
  int pageCount() const;
  bool showsBack() const { return page_ > 0; }
  bool lastPage() const { return page_ == pageCount() - 1; }
  const QStringList& stepLabels() const { return stepLabels_; }
  QVariantList glows() const;
  bool reduceMotion() const { return reduceMotion_; }
  void setReduceMotion(bool reduceMotion);
  int turnDuration() const;

  // Turns the pager one page on or back; nothing past either end.
  Q_INVOKABLE void next();
  Q_INVOKABLE void back();
  // The pager came to rest on `page`.
  Q_INVOKABLE void settle(int page);
  // Ends the walk through (Skip, Get started).
  Q_INVOKABLE void finish();

 Q_SIGNALS:
  void pageChanged();
  void stepLabelsChanged();
  void reduceMotionChanged();
  void turnRequested(int page);

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  QCoro::Task<> storeAndLeave();

  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<Router> router_;
  QStringList stepLabels_;
  int page_ = 0;
  bool reduceMotion_ = false;
};

}  // namespace zelvo
