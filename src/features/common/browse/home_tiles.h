#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QString>
#include <QVariant>

#include "core/models/keyed_list_model.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/value_row_model.h"

namespace zelvo {

// One item of a home rail as its tile shows it: a poster, a wide card, a favourite or, for the
// continue-watching and live rails, the card faces of the shared controls.
struct HomeTile {
  Q_GADGET
  QML_VALUE_TYPE(homeTile)
  Q_PROPERTY(QString key MEMBER key CONSTANT)
  Q_PROPERTY(QString itemId MEMBER itemId CONSTANT)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString image MEMBER image CONSTANT)
  Q_PROPERTY(QString meta MEMBER meta CONSTANT)
  Q_PROPERTY(QVariant rating MEMBER rating CONSTANT)
  Q_PROPERTY(bool fresh MEMBER fresh CONSTANT)
  Q_PROPERTY(bool channel MEMBER channel CONSTANT)
  Q_PROPERTY(zelvo::ContinueCardFace continueCard MEMBER continueCard CONSTANT)
  Q_PROPERTY(zelvo::LiveCardFace liveCard MEMBER liveCard CONSTANT)

 public:
  // Unique within its rail.
  QString key;
  // The movie, series or channel a tap opens.
  QString itemId;
  QString title;
  // The poster, cover or backdrop; empty for none.
  QString image;
  // A poster's caption line, or a wide card's reason line.
  QString meta;
  // The rating, undefined for none.
  QVariant rating;
  // Added less than 30 days ago.
  bool fresh = false;
  // A favourite channel (else a movie) on the favourites rail.
  bool channel = false;
  ContinueCardFace continueCard;
  LiveCardFace liveCard;

  friend bool operator==(const HomeTile&, const HomeTile&) = default;
};

// The tiles of one home rail, taken through diffs so the rail keeps its delegates. Role: tile.
class HomeRailModel : public ValueRowModel<HomeTile> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the home screen's view-model")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  explicit HomeRailModel(QObject* parent = nullptr);

  void show(QList<HomeTile> tiles);

 Q_SIGNALS:
  void countChanged();
};

}  // namespace zelvo
