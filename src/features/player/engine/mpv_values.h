#pragma once

#include <mpv/client.h>

#include <QByteArray>
#include <QList>
#include <QVariant>

namespace zelvo {

// A libmpv property value as a QVariant that owns its data: text, flag (bool), 64-bit integer,
// double, list or map; an invalid QVariant for no value.
QVariant variantFromMpv(mpv_format format, const void* data);

// An array node of texts for libmpv. The node points into the texts it was made from, so it is
// used only while this object lives.
class MpvTextArray {
 public:
  explicit MpvTextArray(QList<QByteArray> texts);
  MpvTextArray(const MpvTextArray&) = delete;
  MpvTextArray& operator=(const MpvTextArray&) = delete;

  mpv_node* node() { return &node_; }

 private:
  QList<QByteArray> texts_;
  QList<mpv_node> items_;
  mpv_node_list list_{};
  mpv_node node_{};
};

}  // namespace zelvo
