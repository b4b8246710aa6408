#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include "data/models/utf8_text.h"

namespace zelvo {

// One channel as a list row shows it, kept compact: a list holds hundreds of thousands of these.
struct ChannelListEntry {
  enum Flag { playing = 1, locked = 2, favorite = 4 };

  qint32 number = 0;
  int flags = 0;
  Utf8Text name;
  // The logo's address; empty for none.
  Utf8Text logo;
  // Null for none.
  Utf8Text subtitle;

  bool has(Flag flag) const { return (flags & flag) != 0; }

  friend bool operator==(const ChannelListEntry&, const ChannelListEntry&) = default;
};

// The rows of a channel list for a ListView of ZvChannelRow delegates. Roles: numberText, name,
// logo, subtitle, playing, locked and favorite.
class ChannelListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the view-model that owns the list")

 public:
  enum Role {
    NumberTextRole = Qt::UserRole + 1,
    NameRole,
    LogoRole,
    SubtitleRole,
    PlayingRole,
    LockedRole,
    FavoriteRole,
  };

  using QAbstractListModel::QAbstractListModel;

  // Replaces every row.
  void setEntries(QList<ChannelListEntry> entries);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<ChannelListEntry> entries_;
};

}  // namespace zelvo
