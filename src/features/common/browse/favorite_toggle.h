#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include "data/db/data_enums.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Providers;

// The one way a screen adds or removes a favourite of the active account (the empty account id
// when none is active). Adding shows the "Added to favorites" snack with an Undo that removes it
// again without a further snack; removing shows nothing. The snack is skipped when `view` is gone
// by the time the change is stored; the change itself is kept. A failing write is not caught.
QCoro::Task<> toggleFavoriteWithFeedback(QPointer<const QObject> view, Providers& providers,
                                         ContentKind kind, QString itemId);

// toggleFavoriteWithFeedback for QML, with the view it is declared in as the calling view:
//
//   FavoriteToggle { id: favorites }
//   ZvFavoriteButton { onTap: favorites.toggle(FavoriteToggle.Movie, movie.id) }
class FavoriteToggle : public ViewModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum Kind { Live, Movie, Series };
  Q_ENUM(Kind)

  using ViewModel::ViewModel;

  Q_INVOKABLE void toggle(zelvo::FavoriteToggle::Kind kind, const QString& itemId);

 protected:
  void onAttached(Providers& providers) override { providers_ = &providers; }

 private:
  Providers* providers_ = nullptr;
};

}  // namespace zelvo
