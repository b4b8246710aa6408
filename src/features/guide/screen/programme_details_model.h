#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QSet>
#include <QString>
#include <memory>

#include "core/async/observable.h"
#include "features/common/account_query.h"
#include "features/guide/grid/guide_programme.h"
#include "features/guide/screen/programme_details_face.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Router;

// The details of one guide programme of one channel: what they show, made again at every tick of
// the shared clock, every change of the favourite channels and of the interface language; and
// their two actions, watching the channel and toggling it among the favourites.
//
//   ProgrammeDetailsModel { id: details; channel: selection.channel; programme: selection.programme
//   } ZvButton { enabled: details.face.watchEnabled; onTap: details.watch() }
//
// `channel` holds a Channel row and `programme` an EpgProgramme row.
class ProgrammeDetailsModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The programme with its channel.
  Q_PROPERTY(
      zelvo::GuideProgramme programme READ programme WRITE setProgramme NOTIFY programmeChanged)
  Q_PROPERTY(zelvo::ProgrammeDetailsFace face READ face NOTIFY faceChanged)
  // The channel is one of the active account's favourites.
  Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)

 public:
  explicit ProgrammeDetailsModel(QObject* parent = nullptr);
  ~ProgrammeDetailsModel() override;

  const GuideProgramme& programme() const { return programme_; }
  void setProgramme(const GuideProgramme& programme);
  const ProgrammeDetailsFace& face() const { return face_; }
  bool favorite() const { return favorite_; }

  // Plays the channel live, whatever programme is shown.
  Q_INVOKABLE void watch();
  // Adds the channel to the favourites (with the snack that offers to undo it) or removes it.
  Q_INVOKABLE void toggleFavorite();

 Q_SIGNALS:
  void programmeChanged();
  void faceChanged();
  void favoriteChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  void update();

  Providers* providers_ = nullptr;
  GuideProgramme programme_;
  std::shared_ptr<const Observable<QDateTime>> clock_;
  std::shared_ptr<AccountQuery<QSet<QString>>> favorites_;
  std::shared_ptr<Router> router_;
  ProgrammeDetailsFace face_;
  bool favorite_ = false;
};

}  // namespace zelvo
