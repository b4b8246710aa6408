#include "features/parental/parental_view_model.h"

#include <QScopeGuard>
#include <QVariantMap>
#include <memory>
#include <utility>
#include <vector>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "core/time/time_providers.h"
#include "data/db/first_result.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/common/live/live_providers.h"
#include "features/common/log_categories.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/widgets/overlays/overlay_stack.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr std::array kCategoryKinds{ContentKind::live, ContentKind::movie, ContentKind::series};

bool isTrue(const QVariant& value) {
  return value.typeId() == QMetaType::Bool && value.toBool();
}

}  // namespace

ParentalViewModel::ParentalViewModel(QObject* parent)
    : ViewModel(parent), categoryRows_(new CategoryLockList(this)) {}

ParentalViewModel::~ParentalViewModel() = default;

QString ParentalViewModel::pinSubtitle() const {
  if (!l10n() || !pinKnown_) {
    return {};
  }
  if (!hasPin_) {
    return l10n()->noPinSet();
  }
  return pinSetAt_ ? l10n()->fourDigitPinSet(Fmt::date(*l10n(), *pinSetAt_)) : QString();
}

bool ParentalViewModel::adultFilter() const {
  return settings_ && settings_->settings().adultFilter();
}

QString ParentalViewModel::relockText() const {
  return settings_ && l10n() ? l10n()->minutesCount(int(settings_->settings().relockMinutes()))
                             : QString();
}

QVariantList ParentalViewModel::lockedChannels() const {
  QVariantList rows;
  const QList<LockableCategory> offered = categories_.value_or(QList<LockableCategory>());
  for (const Channel& channel : lockedChannels_) {
    rows.append(QVariantMap{{u"channelId"_s, channel.id},
                            {u"name"_s, channel.name},
                            {u"logo"_s, channel.logo.value_or(QString())},
                            {u"subtitle"_s, lockedChannelSubtitle(channel, offered)}});
  }
  return rows;
}

void ParentalViewModel::setPinProtection(bool on) {
  runDetached(turnPin(on), "PIN protection switch");
}

void ParentalViewModel::changePin() {
  runDetached(askChangePin(), "PIN change");
}

void ParentalViewModel::setAdultFilter(bool on) {
  runDetached(settings_->update([on](const AppSettings& settings) {
    return settings.copyWith({.adultFilter = on});
  }),
              "adult filter switch");
}

void ParentalViewModel::chooseRelock() {
  runDetached(askRelock(), "re-lock choice");
}

void ParentalViewModel::toggleCategory(int index) {
  const QList<LockableCategoryRow>& rows = categoryRows_->rows();
  if (index < 0 || index >= rows.size()) {
    return;
  }
  const LockKey& lock = rows[index].lock;
  runDetached(
      lockRepository_->setLocked(accountId(), lock.kind, lock.itemId, !locks().contains(lock)),
      "category lock");
}

void ParentalViewModel::unlockChannel(const QString& channelId) {
  runDetached(lockRepository_->setLocked(accountId(), LockKind::channel, channelId, false),
              "channel unlock");
}

void ParentalViewModel::addChannel() {
  runDetached(askChannel(), "channel lock");
}

void ParentalViewModel::back() {
  router_->back();
}

QCoro::Task<> ParentalViewModel::turnPin(bool on) {
  const QPointer<ParentalViewModel> self(this);
  if (on) {
    auto creating = router_->pushForResult(u"/pin?mode=create"_s);
    const QVariant created = co_await std::move(creating);
    if (self && isTrue(created)) {
      self->readPin();
    }
    co_return;
  }
  const std::shared_ptr<ParentalService> parental = parental_;
  const std::shared_ptr<SnackHost> snacks = snacks_;
  bool removed = true;
  try {
    auto removing = parental->removePin();
    co_await std::move(removing);
  } catch (const ZelvoFailure& failure) {
    logStepFailed("removing the PIN", failure);
    removed = false;  // the PIN stays, and the state read again shows it
  }
  if (!self) {
    co_return;
  }
  self->readPin();
  if (removed) {
    snacks->showZvSnack(ZvIcons::unlock, self->l10n()->pinProtectionOff(), {});
  } else {
    snacks->showZvSnack(ZvIcons::alert, self->l10n()->pinProtectionNotOff(),
                        {.tone = SnackTone::error});
  }
}

QCoro::Task<> ParentalViewModel::askChangePin() {
  const QPointer<ParentalViewModel> self(this);
  auto changing = router_->pushForResult(u"/pin?mode=change"_s);
  const QVariant changed = co_await std::move(changing);
  if (self && isTrue(changed)) {
    self->readPin();
  }
}

QCoro::Task<> ParentalViewModel::askRelock() {
  if (relockSheet_ == nullptr || !l10n()) {
    co_return;
  }
  const std::shared_ptr<AppSettingsController> settings = settings_;
  const qint64 current = settings->settings().relockMinutes();
  QVariantList options;
  for (const int minutes : kRelockChoices) {
    options.append(QVariantMap{{u"value"_s, minutes},
                               {u"label"_s, l10n()->minutesCount(minutes)},
                               {u"selected"_s, minutes == current}});
  }
  auto sheet =
      showZvSheet(*overlays_, relockSheet_, {{u"options"_s, options}}, l10n()->relockAfter());
  const QVariant chosen = co_await std::move(sheet);
  if (!chosen.isValid() || chosen.isNull()) {
    co_return;  // dismissed
  }
  const qint64 minutes = chosen.toInt();
  auto updating = settings->update(
      [minutes](const AppSettings& now) { return now.copyWith({.relockMinutes = minutes}); });
  co_await std::move(updating);
}

QCoro::Task<> ParentalViewModel::askChannel() {
  if (channelSheet_ == nullptr || !l10n()) {
    co_return;
  }
  const QPointer<ParentalViewModel> self(this);
  const std::shared_ptr<LockRepository> locks = lockRepository_;
  const std::shared_ptr<Observable<std::optional<QString>>> activeId = activeAccountId_;
  auto sheet = showZvSheet(*overlays_, channelSheet_, {}, l10n()->lockAChannel());
  const QVariant chosen = co_await std::move(sheet);
  if (chosen.typeId() != QMetaType::QString || chosen.toString().isEmpty()) {
    co_return;
  }
  auto locking = locks->setLocked(activeId->value().value_or(QString()), LockKind::channel,
                                  chosen.toString(), true);
  co_await std::move(locking);
}

void ParentalViewModel::onAttached(Providers& providers) {
  parental_ = providers.share(parentalProvider);
  catalog_ = providers.share(catalogRepositoryProvider);
  lockRepository_ = providers.share(lockRepositoryProvider);
  locks_ = providers.share(locksProvider);
  activeAccountId_ = providers.share(activeAccountIdProvider);
  settings_ = providers.share(appSettingsProvider);
  router_ = providers.share(appRouterProvider);
  overlays_ = providers.share(overlayStackProvider);
  snacks_ = providers.share(snackHostProvider);
  countTurn_ = std::make_unique<NextFrameTurn>(providers.share(schedulerProvider));

  followLanguage(providers);
  settings_->watchField(this, &AppSettings::adultFilter, [this](bool) {
    showCategories();
    Q_EMIT settingsChanged();
  });
  settings_->watchField(this, &AppSettings::relockMinutes,
                        [this](qint64) { Q_EMIT settingsChanged(); });
  // Now, and again for another account.
  activeAccountId_->watch(this, [this](const std::optional<QString>&) { readCategories(); });
  connect(locks_.get(), &ObservableBase::changed, this, [this] {
    readLockedChannels();
    showCategories();
  });
  readPin();
  readLockedChannels();
}

void ParentalViewModel::onLanguageChanged() {
  showCategories();
  Q_EMIT pinChanged();
  Q_EMIT settingsChanged();
  Q_EMIT lockedChannelsChanged();
}

QString ParentalViewModel::accountId() const {
  return activeAccountId_->value().value_or(QString());
}

const QSet<LockKey>& ParentalViewModel::locks() const {
  return valueOr(locks_);
}

void ParentalViewModel::readPin() {
  runDetached(readPinInfo(QPointer<ParentalViewModel>(this), parental_), "PIN state");
}

QCoro::Task<> ParentalViewModel::readPinInfo(QPointer<ParentalViewModel> self,
                                             std::shared_ptr<ParentalService> parental) {
  bool hasPin = false;
  std::optional<QDateTime> setAt;
  bool known = true;
  try {
    auto asking = parental->hasPin();
    hasPin = co_await std::move(asking);
    if (hasPin) {
      auto reading = parental->pinSetAt();
      setAt = co_await std::move(reading);
    }
  } catch (const ZelvoFailure& failure) {
    logStepFailed("reading the PIN's state", failure);
    known = false;  // shown as without a PIN, the switch disabled
    hasPin = false;
  }
  if (!self) {
    co_return;
  }
  if (self->pinKnown_ == known && self->hasPin_ == hasPin && self->pinSetAt_ == setAt) {
    co_return;
  }
  self->pinKnown_ = known;
  self->hasPin_ = hasPin;
  self->pinSetAt_ = setAt;
  Q_EMIT self->pinChanged();
}

void ParentalViewModel::showCategories() {
  const QList<LockableCategory> none;
  const QList<LockableCategory>& categories = categories_ ? *categories_ : none;
  if (l10n()) {
    categoryRows_->show(categoryLockRows(*l10n(), categories, locks(), adultFilter()));
  }
  QString lockedOfTotal =
      categories_ && l10n()
          ? l10n()->lockedOfTotal(lockedCount(categories, locks()), int(categories.size()))
          : QString();
  if (lockedOfTotal != lockedOfTotal_) {
    lockedOfTotal_ = std::move(lockedOfTotal);
    Q_EMIT lockedOfTotalChanged();
  }
}

void ParentalViewModel::markNamesRead() {
  if (!namesRead_) {
    namesRead_ = true;
    Q_EMIT namesReadChanged();
  }
}

void ParentalViewModel::readCategories() {
  categories_.reset();
  showCategories();
  runDetached(readLockable(QPointer<ParentalViewModel>(this), catalog_, accountId(),
                           ++categoriesGeneration_),
              "lockable categories");
}

QCoro::Task<> ParentalViewModel::readLockable(QPointer<ParentalViewModel> self,
                                              std::shared_ptr<CatalogRepository> catalog,
                                              QString accountId, quint64 generation) {
  // The names of every kind are read before the catalogue is counted, so the rows show first and
  // the counting does not slow their making. Their read starts at once, while the screen is still
  // being made, so that the names are in by its first frame.
  // However the reading ends, the screen shows (without rows when their names could not be read).
  const auto shown = qScopeGuard([self] {
    if (self) {
      self->markNamesRead();
    }
  });
  auto listing = catalog->categories(
      accountId, QList<ContentKind>(kCategoryKinds.begin(), kCategoryKinds.end()));
  QList<LockableCategory> entries;
  std::vector<qsizetype> kindStarts;
  try {
    const QList<QList<MediaCategory>> kinds = co_await std::move(listing);
    for (std::size_t kind = 0; kind < kCategoryKinds.size(); ++kind) {
      kindStarts.push_back(entries.size());
      for (const MediaCategory& category : kinds[qsizetype(kind)]) {
        entries.append({.category = category, .kind = categoryLockKind(kCategoryKinds[kind])});
      }
    }
  } catch (const ZelvoFailure& failure) {
    logStepFailed("reading the categories to lock", failure);
    co_return;  // the section stays absent
  }
  kindStarts.push_back(entries.size());
  if (!self || self->categoriesGeneration_ != generation) {
    co_return;
  }
  self->categories_ = entries;
  self->showCategories();
  self->markNamesRead();
  Q_EMIT self->lockedChannelsChanged();  // their subtitles name the live categories
  self->countAfterNextFrame(std::move(accountId), std::move(entries), std::move(kindStarts),
                            generation);
}

void ParentalViewModel::countAfterNextFrame(QString accountId, QList<LockableCategory> entries,
                                            std::vector<qsizetype> kindStarts, quint64 generation) {
  auto count = [this, accountId = std::move(accountId), entries = std::move(entries),
                kindStarts = std::move(kindStarts), generation]() mutable {
    runDetached(countLockable(QPointer<ParentalViewModel>(this), catalog_, std::move(accountId),
                              std::move(entries), std::move(kindStarts), generation),
                "category counts");
  };
  countTurn_->schedule(window_, std::nullopt, std::move(count));
}

QCoro::Task<> ParentalViewModel::countLockable(QPointer<ParentalViewModel> self,
                                               std::shared_ptr<CatalogRepository> catalog,
                                               QString accountId, QList<LockableCategory> entries,
                                               std::vector<qsizetype> kindStarts,
                                               quint64 generation) {
  std::vector<std::unique_ptr<db::WatchedQuery<QHash<QString, qint64>>>> countings;
  for (const ContentKind kind : kCategoryKinds) {
    countings.push_back(catalog->watchCategoryCounts(accountId, kind));
  }
  try {
    for (std::size_t kind = 0; kind < kCategoryKinds.size(); ++kind) {
      auto counting = firstResultOf(std::move(countings[kind]));
      const QHash<QString, qint64> counts = co_await std::move(counting);
      for (qsizetype index = kindStarts[kind]; index < kindStarts[kind + 1]; ++index) {
        entries[index].count = counts.value(entries[index].category.id, 0);
      }
    }
  } catch (const ZelvoFailure& failure) {
    logStepFailed("counting the categories' channels", failure);
    co_return;  // the rows stay without their counts
  }
  if (!self || self->categoriesGeneration_ != generation) {
    co_return;
  }
  self->categories_ = std::move(entries);
  self->showCategories();
}

void ParentalViewModel::readLockedChannels() {
  if (!locks_->value()) {
    return;
  }
  runDetached(readChannels(QPointer<ParentalViewModel>(this), catalog_, accountId(),
                           *locks_->value(), ++channelsGeneration_),
              "locked channels");
}

QCoro::Task<> ParentalViewModel::readChannels(QPointer<ParentalViewModel> self,
                                              std::shared_ptr<CatalogRepository> catalog,
                                              QString accountId, QSet<LockKey> locks,
                                              quint64 generation) {
  QList<Channel> channels;
  try {
    for (const LockKey& lock : locks) {
      if (lock.kind != LockKind::channel) {
        continue;
      }
      auto lookup = catalog->channel(accountId, lock.itemId);
      if (std::optional<Channel> channel = co_await std::move(lookup)) {
        channels.append(std::move(*channel));
      }
    }
  } catch (const ZelvoFailure& failure) {
    logStepFailed("reading the locked channels", failure);
    co_return;
  }
  if (!self || self->channelsGeneration_ != generation) {
    co_return;
  }
  QList<Channel> sorted = byChannelNumber(std::move(channels));
  if (sorted == self->lockedChannels_) {
    co_return;
  }
  self->lockedChannels_ = std::move(sorted);
  Q_EMIT self->lockedChannelsChanged();
}

}  // namespace zelvo
