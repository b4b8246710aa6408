/*
 * Combines the chosen programme, the shared clock, the live favourites and the interface language
 * into one face and a favourite flag. A change in any of these inputs leads to update(), which
 * recomputes both and signals only what differs, so a clock tick that alters nothing shown goes
 * unannounced. The two actions start detached tasks and change no state here: a toggled favourite
 * shows once favorites_ reports it.
 */
#include "features/guide/screen/programme_details_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "features/common/browse/favorite_toggle.h"
#include "features/common/feature_providers.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/screens/assign_if_changed.h"

namespace zelvo {

ProgrammeDetailsModel::ProgrammeDetailsModel(QObject* parent) : ViewModel(parent) {}

ProgrammeDetailsModel::~ProgrammeDetailsModel() = default;

void ProgrammeDetailsModel::setProgramme(const GuideProgramme& programme) {
  if (assignIfChanged(*this, programme_, programme, &ProgrammeDetailsModel::programmeChanged)) {
    update();
  }
}

// Does nothing before attachment, when router_ is still null, or while no channel is set.
void ProgrammeDetailsModel::watch() {
  if (router_ && !programme_.channel.id.isEmpty()) {
    runDetached(ZelvoNav::playChannel(*router_, programme_.channel.id), "guide watch");
  }
}

void ProgrammeDetailsModel::toggleFavorite() {
  if (providers_ != nullptr && !programme_.channel.id.isEmpty()) {
    runDetached(
        toggleFavoriteWithFeedback(this, *providers_, ContentKind::live, programme_.channel.id),
        "guide favourite toggle");
  }
}

void ProgrammeDetailsModel::onAttached(Providers& providers) {
  providers_ = &providers;
  router_ = providers.share(appRouterProvider);
  clock_ = providers.share(localClockProvider);
  favorites_ = favoriteIdsProvider.get(providers, ContentKind::live);
  connect(clock_.get(), &ObservableBase::changed, this, &ProgrammeDetailsModel::update);
  connect(favorites_.get(), &ObservableBase::changed, this, &ProgrammeDetailsModel::update);
  // update() tests only l10n() before it reads favorites_ and clock_, so both are set before the
  // language is followed.
  followLanguage(providers);
}

void ProgrammeDetailsModel::onLanguageChanged() {
  update();
}

void ProgrammeDetailsModel::update() {
  if (!l10n()) {
    return;
  }
  // Until the favourite ids have a value the set is empty and the channel reads as not a
  // favourite.
  const bool favorite =
      favorites_->value().value_or(QSet<QString>()).contains(programme_.channel.id);
  if (favorite != favorite_) {
    favorite_ = favorite;
    Q_EMIT favoriteChanged();
  }
  ProgrammeDetailsFace next =
      programmeDetailsFace(*l10n(), programme_.channel, programme_.programme, clock_->value());
  if (next == face_) {
    return;
  }
  face_ = std::move(next);
  Q_EMIT faceChanged();
}

}  // namespace zelvo
