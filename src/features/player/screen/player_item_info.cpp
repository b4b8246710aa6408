/*
 * Turns the item that the player screen shows into the texts and flags the chrome binds to. The
 * getters hold nothing of their own: each read goes back to the screen for the item, the engine
 * state or the translated texts, and falls back to an empty value while those are absent. follow()
 * subscribes to the sources and answers their changes with signals that make the bindings read
 * again. The live guide is the exception, as it is computed in refreshGuide() and kept, because it
 * also moves with the clock.
 */
#include "features/player/screen/player_item_info.h"

#include <QVariantMap>

#include "core/time/time_providers.h"
#include "data/db/data_enums.h"
#include "features/common/feature_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/engine/player_engine.h"
#include "features/player/screen/player_screen_model.h"
#include "features/player/settings/player_labels.h"
#include "shared/l10n/app_localizations.h"
#include "shared/screens/assign_if_changed.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

PlayerItemInfo::PlayerItemInfo(PlayerScreenModel& screen) : QObject(&screen), screen_(screen) {}

PlayerItemInfo::~PlayerItemInfo() = default;

// Needs the screen's controller to exist already, since it is dereferenced without a test; the
// screen calls this right after creating it. Destroying `listeners` ends the subscriptions, while
// the clock and favourites stay held by this object.
void PlayerItemInfo::follow(Providers& providers, QObject* listeners) {
  clock_ = providers.share(localClockProvider);
  clock_->watch(listeners, [this](const QDateTime&) { refreshGuide(); });
  favoriteChannels_ = favoriteIdsProvider.get(providers, ContentKind::live);
  connect(favoriteChannels_.get(), &ObservableBase::changed, listeners,
          [this] { Q_EMIT favoriteChanged(); });
  const std::shared_ptr<PlaybackController>& controller = screen_.controller();
  // A new item touches all of these: the favourite flag hangs on the item's channel id, and the
  // captions mix item and engine data. The guide is recomputed first and sends its own signal.
  controller->nowPlaying().watch(listeners, [this](const auto&) {
    refreshGuide();
    Q_EMIT shownChanged();
    Q_EMIT captionChanged();
    Q_EMIT favoriteChanged();
  });
  controller->upNext().watch(listeners, [this](const auto&) { Q_EMIT upNextChanged(); });
  // The speed, quality and subtitle labels and the live badge come from the engine state and share
  // captionChanged with the captions.
  controller->engine()->state().watch(listeners,
                                      [this](const EngineState&) { Q_EMIT captionChanged(); });
}

void PlayerItemInfo::onLanguageChanged() {
  refreshGuide();
  Q_EMIT captionChanged();
}

QString PlayerItemInfo::title() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item ? item->title : QString();
}

QVariantList PlayerItemInfo::captionRuns() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  QVariantList runs;
  if (!item || !screen_.l10n()) {
    return runs;
  }
  for (const CaptionRun& run : vodCaption(*screen_.l10n(), *item, screen_.engineState())) {
    runs.append(QVariantMap{{u"text"_s, run.text}, {u"quality"_s, run.quality}});
  }
  return runs;
}

QString PlayerItemInfo::channelCaption() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && screen_.l10n() ? liveCaption(*screen_.l10n(), *item) : QString();
}

bool PlayerItemInfo::hasPreviousEpisode() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && item->previous.has_value();
}

bool PlayerItemInfo::hasNextEpisode() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && item->next.has_value();
}

bool PlayerItemInfo::episode() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && item->episode.has_value();
}

QString PlayerItemInfo::artwork() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item ? item->artwork.value_or(QString()) : QString();
}

// Both a missing controller and a missing countdown give -1, so 0 stays a real value of the
// countdown.
int PlayerItemInfo::upNextSeconds() const {
  return screen_.controller() ? screen_.controller()->upNext().value().value_or(-1) : -1;
}

QString PlayerItemInfo::nextTitle() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && item->next ? item->next->title.toString() : QString();
}

// Depends on the translated texts as well as the item, which is why its property listens to
// captionChanged and so follows a language switch.
QString PlayerItemInfo::nextSeasonEpisode() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && item->next && screen_.l10n()
             ? screen_.l10n()->seasonEpisode(item->next->season, item->next->episode)
             : QString();
}

QString PlayerItemInfo::nextImage() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  if (!item || !item->next) {
    return QString();
  }
  const QString still = item->next->still.toString();
  // The fallback is the artwork of the item now playing, and that may be empty too.
  return still.isEmpty() ? item->artwork.value_or(QString()) : still;
}

QString PlayerItemInfo::channelId() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && item->channel ? item->channel->id : QString();
}

QString PlayerItemInfo::categoryId() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item && item->channel ? item->channel->categoryId.value_or(QString()) : QString();
}

// Read from the item itself, whereas categoryId() reads the channel, so one can be empty while the
// other is set.
QString PlayerItemInfo::categoryName() const {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  return item ? item->categoryName.value_or(QString()) : QString();
}

QString PlayerItemInfo::aspectLabel() const {
  // The qualification is needed: inside the class the plain name finds this member, which hides
  // the free function.
  return screen_.l10n() ? zelvo::aspectLabel(*screen_.l10n(), screen_.aspect()) : QString();
}

QString PlayerItemInfo::speedLabel() const {
  return speedChipLabel(screen_.engineState().rate);
}

QString PlayerItemInfo::qualityLabel() const {
  const std::optional<QString> quality = zelvo::qualityLabel(screen_.engineState().height);
  // Without a known height the label is the translated "auto" text, or empty while there are no
  // texts yet.
  return quality ? *quality : screen_.l10n() ? screen_.l10n()->autoOption() : QString();
}

QString PlayerItemInfo::subtitleLabel() const {
  return screen_.l10n()
             ? subtitleChipLabel(*screen_.l10n(), screen_.engineState()).value_or(QString())
             : QString();
}

// False for a movie or episode, whose channel id is empty, and also until the favourite ids are
// available.
bool PlayerItemInfo::favorite() const {
  const QString channel = channelId();
  return !channel.isEmpty() && favoriteChannels_ && favoriteChannels_->value() &&
         favoriteChannels_->value()->contains(channel);
}

QString PlayerItemInfo::liveQuality() const {
  return liveQualityLabel(screen_.engineState().height).value_or(QString());
}

// Runs on clock changes, item changes and language changes. When a needed part is missing it
// returns early and guide_ keeps its last value.
void PlayerItemInfo::refreshGuide() {
  const std::shared_ptr<const NowPlaying> item = screen_.shown();
  if (!item || !item->channel || !screen_.l10n() || !clock_) {
    return;
  }
  const LiveGuideFace guide =
      liveGuideFace(*screen_.l10n(), *item->channel, item->guide, clock_->value());
  assignIfChanged(*this, guide_, guide, &PlayerItemInfo::guideChanged);
}

}  // namespace zelvo
