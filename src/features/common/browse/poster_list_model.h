#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <optional>

#include "data/models/utf8_text.h"

namespace zelvo {

// One movie or series as a poster grid shows it, kept compact: a grid holds a whole catalogue.
struct PosterListEntry {
  Utf8Text itemId;
  Utf8Text title;
  // The poster's address; null for none.
  Utf8Text poster;
  // The caption's meta text (a year, a genre); null for none.
  Utf8Text meta;
  std::optional<float> rating;

  friend bool operator==(const PosterListEntry&, const PosterListEntry&) = default;
};

// The cells of a poster grid, for a PosterGrid of PosterTile delegates. Roles: itemId, title,
// poster, meta and rating (undefined when there is none).
class PosterListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the view-model that owns the list")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { ItemIdRole = Qt::UserRole + 1, TitleRole, PosterRole, MetaRole, RatingRole };

  using QAbstractListModel::QAbstractListModel;

  // Replaces every cell; a list equal to the one shown changes nothing.
  void setEntries(QList<PosterListEntry> entries);
  int count() const { return static_cast<int>(entries_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void countChanged();

 private:
  QList<PosterListEntry> entries_;
};

}  // namespace zelvo
