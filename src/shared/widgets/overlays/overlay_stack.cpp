#include "shared/widgets/overlays/overlay_stack.h"

#include <qcoro/qcorofuture.h>

#include <QJSEngine>
#include <algorithm>
#include <utility>

namespace zelvo {
namespace {

constexpr int kEntryRole = Qt::UserRole + 1;

}  // namespace

OverlayEntry::OverlayEntry(Kind kind, QQmlComponent* component, QVariantMap properties,
                           QString title, QObject* parent)
    : QObject(parent),
      kind_(kind),
      component_(component),
      properties_(std::move(properties)),
      title_(std::move(title)),
      result_(promise_.future()) {
  promise_.start();
  // The stack owns it; the handles QML holds never delete it.
  QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

void OverlayEntry::close(const QVariant& value) {
  if (closing_) {
    return;
  }
  closing_ = true;
  promise_.addResult(value);
  promise_.finish();
  Q_EMIT closingChanged();
  Q_EMIT finished(value);
}

bool OverlayEntry::dismiss(QObject* content) {
  if (closing_ || !allowsPop(content)) {
    return false;
  }
  close(QVariant());
  return true;
}

bool allowsPop(const QObject* content) {
  if (!content) {
    return true;
  }
  const QVariant canPop = content->property("canPop");
  return !canPop.isValid() || canPop.toBool();
}

OverlayStack::~OverlayStack() {
  closeAll();
}

OverlayEntry* OverlayStack::show(OverlayEntry::Kind kind, QQmlComponent* component,
                                 const QVariantMap& properties, const QString& title) {
  const int row = int(entries_.size());
  beginInsertRows({}, row, row);
  auto* entry = new OverlayEntry(kind, component, properties, title, this);
  entries_.push_back(entry);
  endInsertRows();
  return entry;
}

void OverlayStack::remove(OverlayEntry* entry) {
  const auto found = std::find(entries_.begin(), entries_.end(), entry);
  if (found == entries_.end()) {
    return;
  }
  const int row = int(found - entries_.begin());
  beginRemoveRows({}, row, row);
  entries_.erase(found);
  endRemoveRows();
  // Closed already when the layer takes it away; a caller still awaiting hears null.
  entry->close(QVariant());
  entry->deleteLater();
}

bool OverlayStack::attachLayer(const QObject* layer) {
  if (!layer_) {
    layer_ = layer;
  }
  return layer_ == layer;
}

void OverlayStack::detachLayer(const QObject* layer) {
  if (layer != layer_) {
    return;
  }
  layer_ = nullptr;
  closeAll();
}

void OverlayStack::closeAll() {
  if (entries_.empty()) {
    return;
  }
  beginResetModel();
  const std::vector<OverlayEntry*> closed = std::exchange(entries_, {});
  endResetModel();
  for (OverlayEntry* entry : closed) {
    entry->close(QVariant());
    entry->deleteLater();
  }
}

int OverlayStack::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(entries_.size());
}

QVariant OverlayStack::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != kEntryRole) {
    return {};
  }
  return QVariant::fromValue<QObject*>(entries_[size_t(index.row())]);
}

QHash<int, QByteArray> OverlayStack::roleNames() const {
  return {{kEntryRole, "entry"}};
}

QCoro::Task<QVariant> showZvDialog(OverlayStack& stack, QQmlComponent* component,
                                   QVariantMap properties) {
  const QFuture<QVariant> result =
      stack.show(OverlayEntry::Kind::dialog, component, properties, {})->result();
  const QVariant value = co_await result;
  co_return value;
}

QCoro::Task<QVariant> showZvSheet(OverlayStack& stack, QQmlComponent* component,
                                  QVariantMap properties, QString title) {
  const QFuture<QVariant> result =
      stack.show(OverlayEntry::Kind::sheet, component, properties, title)->result();
  const QVariant value = co_await result;
  co_return value;
}

}  // namespace zelvo
