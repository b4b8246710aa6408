/*
 * Translates values between libmpv and Qt. Property data coming in is copied recursively into
 * QVariants, so the result outlives libmpv's buffers; texts going out are wrapped in a node array
 * that points into storage the wrapper owns.
 */
#include "features/player/engine/mpv_values.h"

#include <QVariantMap>

namespace zelvo {
namespace {

// Nodes nest at most this deep; libmpv's own values stay far below it.
constexpr int kMaxDepth = 16;

QVariant fromNode(const mpv_node& node, int depth);

// The depth is that of the node holding the list, with the outermost at 0. Lists at depths 0 to 15
// are converted; one at depth 16 becomes an invalid QVariant, which also bounds the recursion.
QVariant fromList(const mpv_node_list* list, bool isMap, int depth) {
  if (list == nullptr || depth >= kMaxDepth) {
    return {};
  }
  if (isMap) {
    QVariantMap map;
    for (int index = 0; index < list->num; ++index) {
      // QVariantMap sorts by key, so libmpv's order is lost, and a repeated key keeps its last
      // value.
      map.insert(QString::fromUtf8(list->keys[index]), fromNode(list->values[index], depth + 1));
    }
    return map;
  }
  QVariantList items;
  items.reserve(list->num);
  for (int index = 0; index < list->num; ++index) {
    items.append(fromNode(list->values[index], depth + 1));
  }
  return items;
}

QVariant fromNode(const mpv_node& node, int depth) {
  switch (node.format) {
    case MPV_FORMAT_STRING:
      return QString::fromUtf8(node.u.string);
    case MPV_FORMAT_FLAG:
      return node.u.flag != 0;
    case MPV_FORMAT_INT64:
      return QVariant::fromValue<qlonglong>(node.u.int64);
    case MPV_FORMAT_DOUBLE:
      return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY:
      return fromList(node.u.list, false, depth);
    case MPV_FORMAT_NODE_MAP:
      return fromList(node.u.list, true, depth);
    default:
      return {};
  }
}

}  // namespace

QVariant variantFromMpv(mpv_format format, const void* data) {
  if (data == nullptr) {
    return {};
  }
  switch (format) {
    case MPV_FORMAT_STRING:
      // For this format the data points to a char pointer, not to the characters, hence the extra
      // dereference.
      return QString::fromUtf8(*static_cast<char* const*>(data));
    case MPV_FORMAT_FLAG:
      return *static_cast<const int*>(data) != 0;
    case MPV_FORMAT_INT64:
      return QVariant::fromValue<qlonglong>(*static_cast<const int64_t*>(data));
    case MPV_FORMAT_DOUBLE:
      return *static_cast<const double*>(data);
    case MPV_FORMAT_NODE:
      return fromNode(*static_cast<const mpv_node*>(data), 0);
    default:
      return {};
  }
}

MpvTextArray::MpvTextArray(QList<QByteArray> texts) : texts_(std::move(texts)) {
  items_.reserve(texts_.size());
  for (QByteArray& text : texts_) {
    mpv_node item{};
    item.format = MPV_FORMAT_STRING;
    // The non-const data() detaches a shared QByteArray, so the pointer refers to bytes held by
    // texts_ alone.
    item.u.string = text.data();
    items_.append(item);
  }
  list_.num = static_cast<int>(items_.size());
  // Taken once items_ is complete, since an append that reallocates would leave this pointer
  // dangling. For the same reason neither list may change afterwards.
  list_.values = items_.data();
  node_.format = MPV_FORMAT_NODE_ARRAY;
  node_.u.list = &list_;
}

}  // namespace zelvo
