#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "data/models/catalog_records.h"

namespace zelvo {

// What a guide parse keeps: the programmes of the wanted channels that overlap the window.
struct XmltvFilter {
  std::optional<QSet<QString>> channelIds;  // lower-case guide ids; absent: every channel
  std::optional<QDateTime> from;            // a programme must stop after it
  std::optional<QDateTime> to;              // a programme must start before it
  int descriptionLimit = 600;
};

// One "channel" element with a non-empty id.
struct XmltvChannel {
  QString id;  // trimmed and lower-cased
  QList<QString> displayNames;
  std::optional<QString> icon;
  friend bool operator==(const XmltvChannel&, const XmltvChannel&) = default;
};

struct XmltvResult {
  QList<XmltvChannel> channels;  // in document order
  QList<GuideEntry> programmes;  // in document order
};

}  // namespace zelvo
