#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QQmlComponent>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/db/rows.h"
#include "data/repositories/storage_repository.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class ImageCache;
class OverlayStack;
class Providers;
class SettingsViewModel;
class SnackHost;
class SyncController;

// The settings screen's storage card: what the stored lists, the guide and the pictures take,
// measured when the screen opens, and the cache clearing behind its question. Part of the settings
// view-model, whose texts it speaks in; its texts change with the view-model's.
class SettingsStorage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the settings view-model")
  // Figures once measured, none while measuring or after a failure.
  Q_PROPERTY(bool known READ known NOTIFY changed)
  Q_PROPERTY(QString breakdown READ breakdown NOTIFY changed)
  Q_PROPERTY(QString total READ total NOTIFY changed)
  // {part: "images" | "guide" | "other" | "free", weight}, in order.
  Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)
  // The cache clearing question: closes with true to clear.
  Q_PROPERTY(QQmlComponent* clearDialog MEMBER clearDialog_ NOTIFY clearDialogChanged)

 public:
  explicit SettingsStorage(SettingsViewModel& settings);
  ~SettingsStorage() override;

  // Reads the services the card needs and measures the storage.
  void attach(Providers& providers);

  bool known() const { return usage_.has_value(); }
  QString breakdown() const;
  QString total() const;
  QVariantList segments() const;

  Q_INVOKABLE void clearCache();

  // Asks first; then measures, drops the decoded pictures, clears the storage, measures again,
  // starts the active account's guide refresh and reports the space freed.
  QCoro::Task<> clearCacheAfterAsking();

 Q_SIGNALS:
  void changed();
  void clearDialogChanged();

 private:
  QCoro::Task<> measure();

  SettingsViewModel& settings_;
  std::shared_ptr<StorageRepository> storage_;
  std::shared_ptr<const ImageCache> images_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<Observable<std::optional<Account>>> activeAccount_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<SnackHost> snacks_;
  std::optional<StorageUsage> usage_;
  // Moves on with each measuring, so that a late answer is dropped.
  quint64 storageRead_ = 0;
  QQmlComponent* clearDialog_ = nullptr;
};

}  // namespace zelvo
