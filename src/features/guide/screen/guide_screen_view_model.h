#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/repositories/sync_controller.h"
#include "features/common/live/live_category.h"
#include "features/guide/grid/guide_programme.h"
#include "features/guide/screen/guide_days.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class Clock;
class OverlayStack;
class SnackHost;

// The guide screen's state and actions: the day shown, the category filter, the programme whose
// details are open, the header's days, category label and refresh badge; the date, category and
// details sheets (the view gives their components, the view-model shows them over the container's
// overlay stack and takes their results while the screen is still there); and the snack that
// announces every guide refresh of the active account that ends well while the screen exists,
// whoever started it.
//
//   GuideScreenViewModel { id: guide; dateSheet: dateSheet; categorySheet: categorySheet
//                          detailsSheet: detailsSheet; categories: gridModel.categories }
//   ZvChip { label: guide.categoryLabel; onTap: guide.pickCategories() }
class GuideScreenViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The day shown, a local midnight: today's at first.
  Q_PROPERTY(QDateTime day READ day WRITE setDay NOTIFY dayChanged)
  // The shared clock's time: it moves every 30 s.
  Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
  // The ids of the live categories whose channels are shown; empty for all.
  Q_PROPERTY(
      QStringList categoryIds READ categoryIds WRITE setCategoryIds NOTIFY categoryIdsChanged)
  // The categories to filter by, in list order: entries with key, label and icon.
  Q_PROPERTY(QVariantList categories READ categories WRITE setCategories NOTIFY categoriesChanged)
  Q_PROPERTY(QString categoryLabel READ categoryLabel NOTIFY categoryLabelChanged)
  // guideDay values: the wide header's chips and the narrow day strip's cards.
  Q_PROPERTY(QVariantList dayChips READ dayChips NOTIFY daysChanged)
  Q_PROPERTY(QVariantList dayCards READ dayCards NOTIFY daysChanged)
  // While a guide refresh of the active account runs, its progress in whole percent; else -1.
  Q_PROPERTY(int updatingPercent READ updatingPercent NOTIFY updatingPercentChanged)
  // The programme whose details are open; not valid for none.
  Q_PROPERTY(zelvo::GuideProgramme selection READ selection NOTIFY selectionChanged)
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
  // The date sheet's content: given `options` (guideDay values), it closes with the index of the
  // chosen one.
  Q_PROPERTY(QQmlComponent* dateSheet MEMBER dateSheet_ NOTIFY componentsChanged)
  // The category sheet's content: given `categories` and the selected `ids`, it closes with the
  // ids chosen (a list) when Done is tapped.
  Q_PROPERTY(QQmlComponent* categorySheet MEMBER categorySheet_ NOTIFY componentsChanged)
  // The details sheet's content, given the `programme`.
  Q_PROPERTY(QQmlComponent* detailsSheet MEMBER detailsSheet_ NOTIFY componentsChanged)

 public:
  explicit GuideScreenViewModel(QObject* parent = nullptr);
  ~GuideScreenViewModel() override;

  // The layout for a window this wide: wide from 840 on, else narrow.
  Q_INVOKABLE static bool wideFor(qreal windowWidth);

  const QDateTime& day() const { return day_; }
  void setDay(const QDateTime& day);
  QDateTime now() const;
  const QStringList& categoryIds() const { return categoryIds_; }
  void setCategoryIds(const QStringList& ids);
  const QVariantList& categories() const { return categories_; }
  void setCategories(const QVariantList& categories);
  QString categoryLabel() const;
  QVariantList dayChips() const;
  QVariantList dayCards() const;
  int updatingPercent() const { return updatingPercent_.value_or(-1); }
  const GuideProgramme& selection() const { return selection_; }
  bool hasSelection() const { return selection_.valid(); }

  // Opens the date sheet: two days back to six ahead of today at this moment.
  Q_INVOKABLE void pickDay();
  // Opens the category sheet over the current filter.
  Q_INVOKABLE void pickCategories();
  // The first step of going to the current time: shows today when another day is shown and says
  // so (the view then jumps to now once the new day has been laid out); false when today is shown
  // already (the view glides to now).
  Q_INVOKABLE bool showToday();
  // Opens a programme's details: in the panel of a wide window, else in a sheet whose closing
  // clears the selection.
  Q_INVOKABLE void open(const zelvo::GuideProgramme& programme, bool wide);
  Q_INVOKABLE void closeDetails();
  // Starts a guide refresh of the active account; the screen does not wait for it.
  Q_INVOKABLE void refreshGuide();

  // The sheets' flows, each ending when its sheet has closed.
  QCoro::Task<> chooseDay();
  QCoro::Task<> chooseCategories();
  QCoro::Task<> showDetailsSheet();

 Q_SIGNALS:
  void dayChanged();
  void nowChanged();
  void categoryIdsChanged();
  void categoriesChanged();
  void categoryLabelChanged();
  void daysChanged();
  void updatingPercentChanged();
  void selectionChanged();
  void componentsChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void onLanguageChanged() override;
  void followSync();
  std::optional<AccountSync> activeRecord() const;
  QString activeAccountId() const;
  QList<LiveCategory> categoryList() const;
  // Says how much guide the finished refresh brought.
  QCoro::Task<> announceGuide(QString accountId, qint64 days);

  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<const Observable<QDateTime>> localClock_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  std::shared_ptr<AccountRepository> accounts_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<SnackHost> snacks_;
  QDateTime day_;
  QDateTime today_;
  QStringList categoryIds_;
  QVariantList categories_;
  GuideProgramme selection_;
  std::optional<int> updatingPercent_;
  // The active account's record as last seen, to tell a refresh's end.
  std::optional<AccountSync> lastRecord_;
  QQmlComponent* dateSheet_ = nullptr;
  QQmlComponent* categorySheet_ = nullptr;
  QQmlComponent* detailsSheet_ = nullptr;
};

}  // namespace zelvo
