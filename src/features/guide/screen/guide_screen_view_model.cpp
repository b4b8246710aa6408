#include "features/guide/screen/guide_screen_view_model.h"

#include <QVariantMap>
#include <utility>

#include "core/async/detached_task.h"
#include "core/failure/failure.h"
#include "core/time/clock.h"
#include "core/time/time_providers.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/feature_providers.h"
#include "features/common/log_categories.h"
#include "features/guide/grid/guide_day.h"
#include "features/guide/grid/guide_metrics.h"
#include "features/guide/screen/category_filter.h"
#include "features/guide/screen/guide_refresh_status.h"
#include "shared/l10n/app_localizations.h"
#include "shared/screens/assign_if_changed.h"
#include "shared/screens/variant_list.h"
#include "shared/widgets/overlays/overlay_stack.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The colour of the guide snack's icon.
const QColor kGuideSnackIconColor(0x7C, 0xC4, 0xFF);

bool isNothing(const QVariant& value) {
  return !value.isValid() || value.isNull();
}

}  // namespace

GuideScreenViewModel::GuideScreenViewModel(QObject* parent) : ViewModel(parent) {}

GuideScreenViewModel::~GuideScreenViewModel() = default;

bool GuideScreenViewModel::wideFor(qreal windowWidth) {
  return isWideGuide(windowWidth);
}

void GuideScreenViewModel::setDay(const QDateTime& day) {
  if (day.isValid()) {
    assignIfChanged(*this, day_, day, &GuideScreenViewModel::dayChanged,
                    &GuideScreenViewModel::daysChanged);
  }
}

QDateTime GuideScreenViewModel::now() const {
  return localClock_ ? localClock_->value() : QDateTime();
}

void GuideScreenViewModel::setCategoryIds(const QStringList& ids) {
  assignIfChanged(*this, categoryIds_, ids, &GuideScreenViewModel::categoryIdsChanged,
                  &GuideScreenViewModel::categoryLabelChanged);
}

void GuideScreenViewModel::setCategories(const QVariantList& categories) {
  assignIfChanged(*this, categories_, categories, &GuideScreenViewModel::categoriesChanged,
                  &GuideScreenViewModel::categoryLabelChanged);
}

QList<LiveCategory> GuideScreenViewModel::categoryList() const {
  QList<LiveCategory> list;
  for (const QVariant& entry : categories_) {
    const QVariantMap fields = entry.toMap();
    list.append(
        {.key = fields.value(u"key"_s).toString(), .label = fields.value(u"label"_s).toString()});
  }
  return list;
}

QString GuideScreenViewModel::categoryLabel() const {
  return l10n() ? categoryFilterLabel(*l10n(), categoryList(), categoryIds_) : QString();
}

QVariantList GuideScreenViewModel::dayChips() const {
  return l10n() ? variantListOf(guideDayChips(*l10n(), today_, day_)) : QVariantList();
}

QVariantList GuideScreenViewModel::dayCards() const {
  return l10n() ? variantListOf(guideDayCards(*l10n(), today_, day_)) : QVariantList();
}

void GuideScreenViewModel::onAttached(Providers& providers) {
  clock_ = providers.share(clockProvider);
  localClock_ = providers.share(localClockProvider);
  sync_ = providers.share(syncControllerProvider);
  activeAccountId_ = providers.share(activeAccountIdProvider);
  accounts_ = providers.share(accountRepositoryProvider);
  overlays_ = providers.share(overlayStackProvider);
  snacks_ = providers.share(snackHostProvider);

  today_ = guideMidnight(localClock_->value());
  setDay(today_);
  Q_EMIT nowChanged();
  connect(localClock_.get(), &ObservableBase::changed, this, [this] {
    const QDateTime today = guideMidnight(localClock_->value());
    Q_EMIT nowChanged();
    if (today != today_) {
      today_ = today;
      Q_EMIT daysChanged();
    }
  });

  lastRecord_ = activeRecord();
  updatingPercent_ = guideUpdatingPercent(lastRecord_);
  Q_EMIT updatingPercentChanged();
  connect(&sync_->state(), &ObservableBase::changed, this, &GuideScreenViewModel::followSync);
  connect(activeAccountId_.get(), &ObservableBase::changed, this,
          &GuideScreenViewModel::followSync);

  followLanguage(providers);
}

void GuideScreenViewModel::onLanguageChanged() {
  Q_EMIT categoryLabelChanged();
  Q_EMIT daysChanged();
}

QString GuideScreenViewModel::activeAccountId() const {
  return activeAccountId_ ? activeAccountId_->value().value_or(QString()) : QString();
}

std::optional<AccountSync> GuideScreenViewModel::activeRecord() const {
  const SyncController::State& state = sync_->state().value();
  const auto record = state.constFind(activeAccountId());
  return record == state.cend() ? std::nullopt : std::optional(*record);
}

void GuideScreenViewModel::followSync() {
  std::optional<AccountSync> next = activeRecord();
  if (guideRefreshSucceeded(lastRecord_, next)) {
    runDetached(announceGuide(activeAccountId(), next->guideDays), "guide snack");
  }
  lastRecord_ = std::move(next);
  const std::optional<int> percent = guideUpdatingPercent(lastRecord_);
  if (percent != updatingPercent_) {
    updatingPercent_ = percent;
    Q_EMIT updatingPercentChanged();
  }
}

QCoro::Task<> GuideScreenViewModel::announceGuide(QString accountId, qint64 days) {
  const QPointer<GuideScreenViewModel> self(this);
  const std::shared_ptr<AccountRepository> accounts = accounts_;
  // The refresh stored how many sources gave data; the row is read as it stands now.
  std::optional<Account> account;
  try {
    auto read = accounts->byId(accountId);
    account = co_await read;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("reading the guide's account", failure);
    account.reset();
  }
  if (!self || !l10n()) {
    co_return;
  }
  const qint64 sources = announcedGuideSources(account);
  snacks_->showZvSnack(
      ZvIcons::epg,
      l10n()->guideSources(static_cast<int>(sources), l10n()->guideDays(static_cast<int>(days))),
      {.iconColor = kGuideSnackIconColor, .tone = SnackTone::info});
}

void GuideScreenViewModel::pickDay() {
  runDetached(chooseDay(), "guide date sheet");
}

void GuideScreenViewModel::pickCategories() {
  runDetached(chooseCategories(), "guide category sheet");
}

QCoro::Task<> GuideScreenViewModel::chooseDay() {
  if (dateSheet_ == nullptr || !l10n()) {
    co_return;
  }
  const QPointer<GuideScreenViewModel> self(this);
  const QList<GuideDay> options = guideDateOptions(*l10n(), guideMidnight(clock_->now()), day_);
  auto sheet = showZvSheet(*overlays_, dateSheet_, {{u"options"_s, variantListOf(options)}},
                           l10n()->pickDate());
  const QVariant chosen = co_await sheet;
  if (!self || isNothing(chosen)) {
    co_return;
  }
  bool isIndex = false;
  const int index = chosen.toInt(&isIndex);
  if (isIndex && index >= 0 && index < options.size()) {
    setDay(options[index].day);
  }
}

QCoro::Task<> GuideScreenViewModel::chooseCategories() {
  if (categorySheet_ == nullptr || !l10n()) {
    co_return;
  }
  const QPointer<GuideScreenViewModel> self(this);
  const QVariantMap properties{{u"categories"_s, categories_}, {u"ids"_s, categoryIds_}};
  auto sheet = showZvSheet(*overlays_, categorySheet_, properties, l10n()->filterCategories());
  const QVariant chosen = co_await sheet;
  if (!self || isNothing(chosen)) {
    co_return;  // dismissed: the filter stays
  }
  setCategoryIds(chosen.toStringList());
}

bool GuideScreenViewModel::showToday() {
  const QDateTime today = guideMidnight(clock_->now());
  if (today == day_) {
    return false;
  }
  setDay(today);
  return true;
}

void GuideScreenViewModel::open(const GuideProgramme& programme, bool wide) {
  selection_ = programme;
  Q_EMIT selectionChanged();
  if (!wide) {
    runDetached(showDetailsSheet(), "guide details sheet");
  }
}

void GuideScreenViewModel::closeDetails() {
  assignIfChanged(*this, selection_, GuideProgramme(), &GuideScreenViewModel::selectionChanged);
}

QCoro::Task<> GuideScreenViewModel::showDetailsSheet() {
  if (detailsSheet_ == nullptr) {
    co_return;
  }
  const QPointer<GuideScreenViewModel> self(this);
  auto sheet = showZvSheet(*overlays_, detailsSheet_,
                           {{u"programme"_s, QVariant::fromValue(selection_)}}, QString());
  co_await sheet;
  if (self) {
    closeDetails();
  }
}

void GuideScreenViewModel::refreshGuide() {
  runDetached(sync_->refreshGuide(activeAccountId()), "guide refresh");
}

}  // namespace zelvo
