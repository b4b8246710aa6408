#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QList>

#include "core/models/keyed_list_model.h"
#include "features/profiles/profile_tiles.h"

namespace zelvo {

// The account tiles of the profiles screen as a list model. A new list changes only the rows that
// differ, so tiles that stay keep their delegates (and keyboard focus) when another one changes,
// is added or goes.
class ProfileTileModel : public KeyedListModel<ProfileTile> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The profiles view-model owns its tiles")

 public:
  enum Role {
    AccountIdRole = Qt::UserRole + 1,
    NameRole,
    InitialsRole,
    BadgeRole,
    CaptionRole,
    ExpiredRole,
    GradientStartRole,
    GradientEndRole,
    IsDefaultRole,
    HighlightedRole,
  };

  explicit ProfileTileModel(QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  const QList<ProfileTile>& tiles() const { return rows(); }
  void setTiles(QList<ProfileTile> tiles);
};

}  // namespace zelvo
