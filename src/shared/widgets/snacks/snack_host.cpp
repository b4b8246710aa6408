#include "shared/widgets/snacks/snack_host.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <algorithm>
#include <utility>

#include "core/time/time_providers.h"
#include "shared/widgets/navigation/chrome_insets.h"
#include "shared/widgets/snacks/snack_layout.h"
#include "shared/widgets/widget_services.h"

namespace zelvo {

const Provider<SnackHost> snackHostProvider{[](Providers& providers) {
  return std::make_shared<SnackHost>(providers.share(schedulerProvider),
                                     providers.share(chromeInsetsProvider));
}};

SnackHost::SnackHost(std::shared_ptr<Scheduler> scheduler,
                     std::shared_ptr<ChromeInsets> chromeInsets, QObject* parent)
    : QAbstractListModel(parent),
      scheduler_(std::move(scheduler)),
      chromeInsets_(std::move(chromeInsets)) {}

void SnackHost::showZvSnack(ZvIcons icon, const QString& message, SnackOptions options) {
  show(int(icon), message, std::move(options));
}

void SnackHost::showZvSnack(int icon, const QString& message) {
  show(icon, message, {});
}

void SnackHost::showZvSnack(int icon, const QString& message, const QJSValue& options) {
  SnackOptions read;
  if (const QJSValue label = options.property(QStringLiteral("actionLabel")); label.isString()) {
    read.actionLabel = label.toString();
  }
  if (const QJSValue color = options.property(QStringLiteral("iconColor"));
      !color.isUndefined() && !color.isNull()) {
    read.iconColor = color.toVariant().value<QColor>();
  }
  if (const QJSValue callback = options.property(QStringLiteral("onAction"));
      callback.isCallable()) {
    // An error thrown by the callback goes on to the QML code that tapped the action.
    read.onAction = [callback, engine = QPointer<QJSEngine>(qjsEngine(this))] {
      const QJSValue result = callback.call();
      if (result.isError() && engine) {
        engine->throwError(result);
      }
    };
  }
  if (const QJSValue tone = options.property(QStringLiteral("tone")); tone.isNumber()) {
    read.tone = snackToneOf(tone.toInt());
  }
  show(icon, message, std::move(read));
}

void SnackHost::show(int icon, const QString& message, SnackOptions options) {
  // Worked out once: a snack does not move when the chrome changes while it is shown.
  const qreal offset = snackBottomOffset(chromeInsets_->bottom(), bottomSafePadding_);
  if (current_) {
    current_->dismiss();
  }
  auto* snack = new ShownSnack(icon, message, std::move(options), offset, *scheduler_, this);
  QJSEngine::setObjectOwnership(snack, QJSEngine::CppOwnership);
  connect(snack, &ShownSnack::shownChanged, this, [this, snack] {
    if (current_ == snack) {
      current_ = nullptr;
      Q_EMIT currentChanged();
    }
    if (!layer_) {
      snack->remove();
    }
  });
  connect(snack, &ShownSnack::removedChanged, this, [this, snack] { forget(snack); });
  current_ = snack;
  const int row = int(snacks_.size());
  beginInsertRows({}, row, row);
  snacks_.push_back(snack);
  endInsertRows();
  Q_EMIT currentChanged();
}

bool SnackHost::attachLayer(const QObject* layer) {
  if (layer_) {
    return false;
  }
  layer_ = layer;
  return true;
}

void SnackHost::detachLayer(const QObject* layer) {
  if (layer != layer_) {
    return;
  }
  layer_ = nullptr;
  const std::vector<ShownSnack*> leaving = snacks_;
  for (ShownSnack* snack : leaving) {
    if (!snack->shown()) {
      snack->remove();
    }
  }
}

void SnackHost::forget(ShownSnack* snack) {
  const auto found = std::find(snacks_.begin(), snacks_.end(), snack);
  if (found == snacks_.end()) {
    return;
  }
  const int row = int(found - snacks_.begin());
  beginRemoveRows({}, row, row);
  snacks_.erase(found);
  endRemoveRows();
  snack->deleteLater();
}

void SnackHost::setBottomSafePadding(qreal padding) {
  if (padding == bottomSafePadding_) {
    return;
  }
  bottomSafePadding_ = padding;
  Q_EMIT bottomSafePaddingChanged();
}

int SnackHost::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(snacks_.size());
}

QVariant SnackHost::data(const QModelIndex& index, int role) const {
  if (role != SnackRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
    return {};
  }
  return QVariant::fromValue(snacks_[size_t(index.row())]);
}

QHash<int, QByteArray> SnackHost::roleNames() const {
  return {{SnackRole, QByteArrayLiteral("snack")}};
}

SnackHost* SnackHost::create(QQmlEngine* qmlEngine, QJSEngine*) {
  SnackHost& host = WidgetServices::of(qmlEngine)->providers().get(snackHostProvider);
  // The container owns it; QML must never delete it.
  QJSEngine::setObjectOwnership(&host, QJSEngine::CppOwnership);
  return &host;
}

}  // namespace zelvo
