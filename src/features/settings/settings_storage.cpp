#include "features/settings/settings_storage.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>

#include "core/async/detached_task.h"
#include "core/failure/failure.h"
#include "data/images/decoded_picture_cache.h"
#include "data/repositories/image_cache.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/common/log_categories.h"
#include "features/settings/settings_texts.h"
#include "features/settings/settings_view_model.h"
#include "features/settings/storage_bar.h"
#include "shared/design/icons/icon_table.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/widgets/overlays/overlay_stack.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The colour of the check in the snack that reports a cleared cache.
const QColor kClearedIconColor(0x5B, 0xD6, 0x9B);

QString partName(StoragePart part) {
  switch (part) {
    case StoragePart::images:
      return u"images"_s;
    case StoragePart::guide:
      return u"guide"_s;
    case StoragePart::other:
      return u"other"_s;
    case StoragePart::free:
      return u"free"_s;
  }
  return u"free"_s;
}

// The storage's total, or none when measuring fails.
QCoro::Task<std::optional<StorageUsage>> measured(std::shared_ptr<StorageRepository> storage) {
  try {
    auto measuring = storage->usage();
    co_return co_await measuring;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("measuring the storage", failure);
    co_return std::nullopt;
  }
}

}  // namespace

SettingsStorage::SettingsStorage(SettingsViewModel& settings)
    : QObject(&settings), settings_(settings) {}

SettingsStorage::~SettingsStorage() = default;

void SettingsStorage::attach(Providers& providers) {
  storage_ = providers.share(storageRepositoryProvider);
  images_ = providers.share(imageCacheProvider);
  sync_ = providers.share(syncControllerProvider);
  activeAccount_ = providers.share(activeAccountProvider);
  overlays_ = providers.share(overlayStackProvider);
  snacks_ = providers.share(snackHostProvider);
  runDetached(measure(), "settings storage measure");
}

QString SettingsStorage::breakdown() const {
  const AppLocalizations* texts = settings_.l10n();
  if (!texts || !usage_) {
    return {};
  }
  // Each part keeps its name and its size on one line.
  const auto size = [texts](qint64 bytes) {
    return leftToRightIn(*texts, Fmt::bytes(bytes).replace(u' ', u'\u00A0'));
  };
  return texts->storageBreakdown(size(usage_->images), size(usage_->guide), size(usage_->other));
}

QString SettingsStorage::total() const {
  return usage_ ? Fmt::bytes(usage_->total()) : QString();
}

QVariantList SettingsStorage::segments() const {
  QVariantList segments;
  if (!usage_) {
    return segments;
  }
  for (const StorageSegment& segment : zelvo::storageSegments(*usage_)) {
    segments.append(
        QVariantMap{{u"part"_s, partName(segment.part)}, {u"weight"_s, segment.weight}});
  }
  return segments;
}

void SettingsStorage::clearCache() {
  runDetached(clearCacheAfterAsking(), "cache clearing");
}

QCoro::Task<> SettingsStorage::measure() {
  const quint64 read = ++storageRead_;
  const QPointer<SettingsStorage> self(this);
  auto measuring = measured(storage_);
  std::optional<StorageUsage> usage = co_await measuring;
  if (!self || read != storageRead_) {
    co_return;
  }
  usage_ = usage;
  Q_EMIT changed();
}

QCoro::Task<> SettingsStorage::clearCacheAfterAsking() {
  if (clearDialog_ == nullptr || !settings_.l10n()) {
    co_return;
  }
  const QPointer<SettingsStorage> self(this);
  const std::shared_ptr<StorageRepository> storage = storage_;
  const std::shared_ptr<const ImageCache> images = images_;
  const std::shared_ptr<SyncController> sync = sync_;
  const std::shared_ptr<Observable<std::optional<Account>>> activeAccount = activeAccount_;
  const std::shared_ptr<SnackHost> snacks = snacks_;
  auto dialog = showZvDialog(*overlays_, clearDialog_, {});
  const QVariant confirmed = co_await dialog;
  if (confirmed.typeId() != QMetaType::Bool || !confirmed.toBool()) {
    co_return;
  }
  auto measuringBefore = measured(storage);
  const std::optional<StorageUsage> before = co_await measuringBefore;
  images->pictures()->clear();
  try {
    auto clearing = storage->clear();
    co_await clearing;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("clearing the storage", failure);
    co_return;
  }
  auto measuringAfter = measured(storage);
  const std::optional<StorageUsage> after = co_await measuringAfter;
  if (self) {
    ++self->storageRead_;
    self->usage_ = after;
    Q_EMIT self->changed();
  }
  if (const std::optional<Account>& account = activeAccount->value()) {
    runDetached(sync->refreshGuide(account->id), "guide refresh after clearing");
  }
  if (!self || !self->settings_.l10n()) {
    co_return;
  }
  const AppLocalizations& texts = *self->settings_.l10n();
  const bool freedKnown = before && after && before->total() > after->total();
  const QString text = freedKnown
                           ? texts.cacheClearedFreed(Fmt::bytes(before->total() - after->total()))
                           : texts.cacheCleared();
  snacks->showZvSnack(ZvIcons::check, text,
                      {.iconColor = kClearedIconColor, .tone = SnackTone::success});
}

}  // namespace zelvo
