#include "features/player/screen/player_screen_model.h"

#include <QPointer>
#include <QString>
#include <utility>

#include "core/async/detached_task.h"
#include "core/failure/failure.h"
#include "core/time/time_providers.h"
#include "data/db/data_enums.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/feature_providers.h"
#include "features/live/channel_locks.h"
#include "features/live/live_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/screen/player_keys.h"
#include "features/player/screen/player_screen_target.h"
#include "features/player/settings/player_labels.h"
#include "features/player/window/display_awake.h"
#include "features/player/window/player_window.h"
#include "qcoro/qcorosignal.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/screens/assign_if_changed.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

namespace {

using std::chrono::milliseconds;
using Locks = AccountQuery<QSet<LockKey>>;

// What the tasks left to run on by themselves are, for the log.
constexpr char kFullscreen[] = "full screen switch";
constexpr char kZap[] = "channel zap";

// The active account's lock set, once the query has one; none when its first run failed.
QCoro::Task<std::optional<QSet<LockKey>>> firstLocksOf(std::shared_ptr<Locks> locks) {
  while (!locks->value() && !locks->error()) {
    co_await qCoro(locks.get(), &ObservableBase::changed);
  }
  std::optional<QSet<LockKey>> set = locks->value();
  co_return set;
}

bool isTrue(const QVariant& value) {
  return value.typeId() == QMetaType::Bool && value.toBool();
}

}  // namespace

PlayerScreenModel::PlayerScreenModel(QObject* parent) : ViewModel(parent) {
  // Every change of the screen's own state that a layer reads.
  for (const auto signal :
       {&PlayerScreenModel::viewSizeChanged, &PlayerScreenModel::controlsShownChanged,
        &PlayerScreenModel::lockedChanged, &PlayerScreenModel::lockHintChanged,
        &PlayerScreenModel::panelChanged, &PlayerScreenModel::inPipChanged,
        &PlayerScreenModel::dragChanged, &PlayerScreenModel::firstFrameShownChanged,
        &PlayerScreenModel::liveChanged}) {
    connect(this, signal, this, &PlayerScreenModel::refreshLayers);
  }
}

PlayerScreenModel::~PlayerScreenModel() {
  close();
}

void PlayerScreenModel::setParameters(const QVariantMap& parameters) {
  if (assignIfChanged(*this, parameters_, parameters, &PlayerScreenModel::parametersChanged)) {
    target_ = playTargetOfRoute(parameters);
  }
}

void PlayerScreenModel::setTarget(PlayTargetPtr target) {
  target_ = std::move(target);
}

void PlayerScreenModel::setViewWidth(qreal width) {
  setViewSize(width, viewHeight_);
}

void PlayerScreenModel::setViewHeight(qreal height) {
  setViewSize(viewWidth_, height);
}

void PlayerScreenModel::setViewSize(qreal width, qreal height) {
  if (width == viewWidth_ && height == viewHeight_) {
    return;
  }
  viewWidth_ = width;
  viewHeight_ = height;
  Q_EMIT viewSizeChanged();
}

void PlayerScreenModel::onAttached(Providers& providers) {
  scheduler_ = providers.share(schedulerProvider);
  window_ = providers.share(playerWindowProvider);
  router_ = providers.share(appRouterProvider);
  locks_ = providers.share(locksProvider);
  parental_ = providers.share(parentalProvider);
  catalog_ = providers.share(catalogRepositoryProvider);
  activeAccountId_ = providers.share(activeAccountIdProvider);
  displayAwake_ = providers.share(displayAwakeProvider);
  settings_ = providers.share(appSettingsProvider);
  followLanguage(providers);
  connect(settings_.get(), &AppSettingsController::changed, this,
          &PlayerScreenModel::subtitleSettingsChanged);
  if (!target_) {
    return;  // nothing to play: the screen stays closed and takes no input
  }
  controller_ = PlaybackController::create(providers, target_);
  open_ = true;
  listeners_ = std::make_unique<QObject>();
  controller_->engine()->state().watch(listeners_.get(),
                                       [this](const EngineState& state) { onEngine(state); });
  clock_ = providers.share(localClockProvider);
  clock_->watch(listeners_.get(), [this](const QDateTime&) { refreshGuide(); });
  favoriteChannels_ = favoriteIdsProvider.get(providers, ContentKind::live);
  connect(favoriteChannels_.get(), &ObservableBase::changed, listeners_.get(),
          [this] { Q_EMIT favoriteChanged(); });
  controller_->nowPlaying().watch(listeners_.get(), [this](const auto&) {
    onShown();
    refreshGuide();
    Q_EMIT shownChanged();
    Q_EMIT captionChanged();
    Q_EMIT favoriteChanged();
  });
  controller_->behindLive().watch(listeners_.get(), [this](bool) { Q_EMIT behindLiveChanged(); });
  controller_->error().watch(listeners_.get(), [this](const auto&) { refreshFailure(); });
  controller_->upNext().watch(listeners_.get(), [this](const auto&) {
    refreshLayers();
    Q_EMIT upNextChanged();
  });
  controller_->engine()->position().watch(listeners_.get(), [this](std::chrono::milliseconds) {
    refreshSettingsStatus();
    Q_EMIT positionChanged();
  });
  window_->inPip().watch(listeners_.get(), [this](bool inPip) { onPip(inPip); });
  window_->fullscreen().watch(listeners_.get(), [this](bool) { Q_EMIT fullscreenChanged(); });
  window_->enterImmersive();
  Q_EMIT controllerChanged();
  Q_EMIT engineChanged();
  refreshLayers();
}

void PlayerScreenModel::onLanguageChanged() {
  refreshFailure();
  refreshSettingsStatus();
  refreshGuide();
  Q_EMIT captionChanged();
}

void PlayerScreenModel::close() {
  if (!open_) {
    return;
  }
  open_ = false;
  hideTimer_.cancel();
  lockHintTimer_.cancel();
  levelTimer_.cancel();
  badgeTimer_.cancel();
  listeners_.reset();
  awakeToken_.reset();
  // None of these is waited for: each runs on by itself after the screen has gone.
  runDetached(window_->setAutoPip(false, std::nullopt, std::nullopt), "picture-in-picture reset");
  runDetached(window_->setBrightness(std::nullopt), "brightness reset");
  runDetached(window_->exitImmersive(), "immersive mode exit");
  runDetached(controller_->dispose(), "playback dispose");
}

PlayerEngine* PlayerScreenModel::engine() const {
  return controller_ ? controller_->engine() : nullptr;
}

QVariant PlayerScreenModel::controllerValue() const {
  return controller_ ? QVariant::fromValue(controller_) : QVariant();
}

QObject* PlayerScreenModel::engineObject() const {
  return dynamic_cast<QObject*>(engine());
}

const EngineState& PlayerScreenModel::engineState() const {
  const PlayerEngine* playing = engine();
  return playing ? playing->state().value() : EngineState::initial();
}

std::shared_ptr<const NowPlaying> PlayerScreenModel::shown() const {
  return controller_ ? controller_->nowPlaying().value() : nullptr;
}

PlayTargetPtr PlayerScreenModel::shownTarget() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item ? item->target : nullptr;
}

QString PlayerScreenModel::title() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item ? item->title : QString();
}

QVariantList PlayerScreenModel::captionRuns() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  QVariantList runs;
  if (!item || !l10n()) {
    return runs;
  }
  for (const CaptionRun& run : vodCaption(*l10n(), *item, engineState())) {
    runs.append(QVariantMap{{u"text"_s, run.text}, {u"quality"_s, run.quality}});
  }
  return runs;
}

QString PlayerScreenModel::channelCaption() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && l10n() ? liveCaption(*l10n(), *item) : QString();
}

bool PlayerScreenModel::hasPreviousEpisode() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && item->previous.has_value();
}

bool PlayerScreenModel::hasNextEpisode() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && item->next.has_value();
}

bool PlayerScreenModel::episode() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && item->episode.has_value();
}

qreal PlayerScreenModel::position() const {
  const PlayerEngine* playing = engine();
  return playing ? qreal(playing->position().value().count()) : 0;
}

QString PlayerScreenModel::artwork() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item ? item->artwork.value_or(QString()) : QString();
}

int PlayerScreenModel::upNextSeconds() const {
  return controller_ ? controller_->upNext().value().value_or(-1) : -1;
}

QString PlayerScreenModel::nextTitle() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && item->next ? item->next->title.toString() : QString();
}

QString PlayerScreenModel::nextSeasonEpisode() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && item->next && l10n()
             ? l10n()->seasonEpisode(item->next->season, item->next->episode)
             : QString();
}

QString PlayerScreenModel::nextImage() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  if (!item || !item->next) {
    return QString();
  }
  const QString still = item->next->still.toString();
  return still.isEmpty() ? item->artwork.value_or(QString()) : still;
}

QString PlayerScreenModel::channelId() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && item->channel ? item->channel->id : QString();
}

QString PlayerScreenModel::categoryId() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item && item->channel ? item->channel->categoryId.value_or(QString()) : QString();
}

QString PlayerScreenModel::categoryName() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item ? item->categoryName.value_or(QString()) : QString();
}

QString PlayerScreenModel::aspectLabel() const {
  return l10n() ? zelvo::aspectLabel(*l10n(), aspect_) : QString();
}

QString PlayerScreenModel::speedLabel() const {
  return speedChipLabel(engineState().rate);
}

QString PlayerScreenModel::qualityLabel() const {
  const std::optional<QString> quality = zelvo::qualityLabel(engineState().height);
  return quality ? *quality : l10n() ? l10n()->autoOption() : QString();
}

QString PlayerScreenModel::subtitleLabel() const {
  return l10n() ? subtitleChipLabel(*l10n(), engineState()).value_or(QString()) : QString();
}

bool PlayerScreenModel::favorite() const {
  const QString channel = channelId();
  return !channel.isEmpty() && favoriteChannels_ && favoriteChannels_->value() &&
         favoriteChannels_->value()->contains(channel);
}

QString PlayerScreenModel::liveQuality() const {
  return liveQualityLabel(engineState().height).value_or(QString());
}

void PlayerScreenModel::refreshGuide() {
  const std::shared_ptr<const NowPlaying> item = shown();
  if (!item || !item->channel || !l10n() || !clock_) {
    return;
  }
  const LiveGuideFace guide = liveGuideFace(*l10n(), *item->channel, item->guide, clock_->value());
  assignIfChanged(*this, guide_, guide, &PlayerScreenModel::guideChanged);
}

void PlayerScreenModel::togglePlay() {
  if (isOpen()) {
    controller_->togglePlay();
    bump();
  }
}

void PlayerScreenModel::seekTo(qreal position) {
  if (isOpen()) {
    engine()->seek(milliseconds(qint64(position)));
    bump();
  }
}

void PlayerScreenModel::playPreviousEpisode() {
  if (isOpen()) {
    runDetached(controller_->playPreviousEpisode(), "previous episode");
  }
}

void PlayerScreenModel::playNextEpisode() {
  if (isOpen()) {
    runDetached(controller_->playNextEpisode(), "next episode");
  }
}

void PlayerScreenModel::cancelUpNext() {
  if (isOpen()) {
    controller_->cancelUpNext();
  }
}

void PlayerScreenModel::goLive() {
  if (isOpen()) {
    controller_->goLive();
  }
}

void PlayerScreenModel::openGuide() {
  if (!isOpen()) {
    return;
  }
  // The screen is left only with no panel open.
  if (panel_ != PlayerPanel::None) {
    closePanel();
  }
  router_->replace(u"/guide"_s);
}

void PlayerScreenModel::retry() {
  if (isOpen()) {
    runDetached(controller_->retry(), "playback retry");
  }
}

void PlayerScreenModel::cycleAspect() {
  setAspect(nextAspect(aspect_));
  bump();
}

void PlayerScreenModel::cycleSpeed() {
  if (!isOpen()) {
    return;
  }
  engine()->setRate(nextSpeed(engineState().rate));
  bump();
}

bool PlayerScreenModel::behindLive() const {
  return controller_ && controller_->behindLive().value();
}

bool PlayerScreenModel::fullscreen() const {
  return window_ && window_->isFullscreen();
}

bool PlayerScreenModel::firstFrameShown() const {
  return firstFrameShown_;
}

bool PlayerScreenModel::live() const {
  return live_;
}

void PlayerScreenModel::setAspect(AspectMode aspect) {
  assignIfChanged(*this, aspect_, aspect, &PlayerScreenModel::aspectChanged,
                  &PlayerScreenModel::captionChanged);
}

// State changes that the view shows.

void PlayerScreenModel::setControlsShown(bool shown) {
  assignIfChanged(*this, controlsShown_, shown, &PlayerScreenModel::controlsShownChanged);
}

void PlayerScreenModel::setLockedState(bool locked) {
  assignIfChanged(*this, locked_, locked, &PlayerScreenModel::lockedChanged,
                  &PlayerScreenModel::canLeaveChanged);
}

void PlayerScreenModel::setLockHint(bool hint) {
  assignIfChanged(*this, lockHint_, hint, &PlayerScreenModel::lockHintChanged);
}

void PlayerScreenModel::setPanel(PlayerPanel panel) {
  assignIfChanged(*this, panel_, panel, &PlayerScreenModel::panelChanged,
                  &PlayerScreenModel::canLeaveChanged);
}

void PlayerScreenModel::setDrag(PlayerDrag drag) {
  assignIfChanged(*this, drag_, drag, &PlayerScreenModel::dragChanged);
}

void PlayerScreenModel::setLevel(double level) {
  assignIfChanged(*this, level_, level, &PlayerScreenModel::levelChanged);
}

void PlayerScreenModel::setScrubTarget(std::optional<milliseconds> target) {
  assignIfChanged(*this, scrubTarget_, target, &PlayerScreenModel::scrubTargetChanged);
}

void PlayerScreenModel::setSeekBadge(std::optional<SeekBadge> badge) {
  assignIfChanged(*this, seekBadge_, badge, &PlayerScreenModel::seekBadgeChanged);
}

QString PlayerScreenModel::subtitleSize() const {
  const SubtitleSize size = settings_ ? settings_->settings().subtitleSize() : SubtitleSize{};
  return nameOf(size).toString();
}

QString PlayerScreenModel::subtitleStyle() const {
  const SubtitleStyle style = settings_ ? settings_->settings().subtitleStyle() : SubtitleStyle{};
  return nameOf(style).toString();
}

void PlayerScreenModel::refreshLayers() {
  const std::shared_ptr<const NowPlaying> item = shown();
  const EngineState& state = engineState();
  const PlayerLayers layers = playerLayersFor({
      .size = {viewWidth_, viewHeight_},
      .insets = {},
      .targetKind = target_ ? target_->kind : PlayKind::live,
      .nowPlayingKind = item ? std::optional(item->target->kind) : std::nullopt,
      .controlsShown = controlsShown_,
      .locked = locked_,
      .lockHint = lockHint_,
      .inPip = inPip_,
      .panel = panel_,
      .drag = drag_,
      .buffering = state.buffering,
      .hasVideoWidth = state.width.has_value(),
      .firstFrameShown = firstFrameShown_,
      .hasError = controller_ && controller_->error().value() != nullptr,
      .hasChannel = item && item->channel.has_value(),
      .hasArtwork = item && item->artwork.has_value(),
      .upNext = controller_ ? controller_->upNext().value() : std::nullopt,
      .hasNextEpisode = item && item->next.has_value(),
  });
  const bool failureToggles = layers.failurePresent != layers_.failurePresent;
  assignIfChanged(*this, layers_, layers, &PlayerScreenModel::layersChanged);
  if (failureToggles) {
    Q_EMIT canLeaveChanged();
  }
  assignIfChanged(*this, subtitleLines_, layers.subtitlesShown ? state.subtitle : QStringList(),
                  &PlayerScreenModel::subtitleLinesChanged);
  assignIfChanged(*this, playing_, state.playing, &PlayerScreenModel::playingChanged);
}

void PlayerScreenModel::refreshFailure() {
  const std::shared_ptr<const PlaybackError> error =
      controller_ ? controller_->error().value() : nullptr;
  const PlayerFailureContent failure =
      error && l10n() ? playerFailureContent(*l10n(), *error) : PlayerFailureContent();
  assignIfChanged(*this, failure_, failure, &PlayerScreenModel::failureChanged);
  refreshLayers();
}

void PlayerScreenModel::refreshSettingsStatus() {
  if (!l10n() || !controller_) {
    return;
  }
  const QString status = settingsStatusText(*l10n(), layers_.live, title(), engineState().playing,
                                            engine()->position().value());
  assignIfChanged(*this, settingsStatus_, status, &PlayerScreenModel::settingsStatusChanged);
}

void PlayerScreenModel::setEngineVolume(double level) {
  engine()->setVolume(level * 100);
}

// Listeners.

void PlayerScreenModel::onEngine(const EngineState& state) {
  if (!state.playing) {
    awakeToken_.reset();
  } else if (!awakeToken_) {
    awakeToken_ = displayAwake_->keepAwake();
  }
  if (state.playing && controlsShown_ && !hideTimer_.isActive()) {
    bump();
  }
  const PlayTargetPtr shown = shownTarget();
  if (shown != firstFrameTarget_ && state.playing && !state.buffering && state.width) {
    firstFrameTarget_ = shown;
  }
  onShown();
  Q_EMIT captionChanged();
}

void PlayerScreenModel::onShown() {
  const PlayTargetPtr shown = shownTarget();
  assignIfChanged(*this, live_, shown && shown->kind == PlayKind::live,
                  &PlayerScreenModel::liveChanged);
  assignIfChanged(*this, firstFrameShown_, firstFrameTarget_ && firstFrameTarget_ == shown,
                  &PlayerScreenModel::firstFrameShownChanged);
  refreshLayers();
  refreshSettingsStatus();
}

void PlayerScreenModel::onPip(bool inPip) {
  assignIfChanged(*this, inPip_, inPip, &PlayerScreenModel::inPipChanged);
  if (inPip) {
    setPanel(PlayerPanel::None);
  }
}

// Operations.

void PlayerScreenModel::start() {
  bump();
}

void PlayerScreenModel::bump() {
  if (!isOpen()) {
    return;
  }
  hideTimer_.cancel();
  setControlsShown(true);
  if (panel_ == PlayerPanel::None) {
    hideTimer_ = scheduler_->singleShot(kHideDelay, [this] { hideAfterDelay(); });
  }
}

void PlayerScreenModel::hideAfterDelay() {
  // A paused player, an open panel or a drag keep the chrome until something bumps it again.
  if (isOpen() && engineState().playing && panel_ == PlayerPanel::None &&
      drag_ == PlayerDrag::None) {
    setControlsShown(false);
  }
}

void PlayerScreenModel::toggleControls() {
  if (!isOpen()) {
    return;
  }
  if (controlsShown_) {
    hideTimer_.cancel();
    setControlsShown(false);
  } else {
    bump();
  }
}

void PlayerScreenModel::showLockHint() {
  if (!isOpen()) {
    return;
  }
  setLockHint(true);
  lockHintTimer_ = scheduler_->singleShot(kLockHintDuration, [this] { setLockHint(false); });
}

void PlayerScreenModel::setLocked(bool locked) {
  if (!isOpen()) {
    return;
  }
  setLockedState(locked);
  setLockHint(locked);
  setPanel(PlayerPanel::None);
  if (locked) {
    showLockHint();
  } else {
    bump();
  }
}

void PlayerScreenModel::openPanel(PlayerPanel panel) {
  if (!isOpen()) {
    return;
  }
  if (panel == PlayerPanel::Settings && !live_ && engineState().playing) {
    resumeOnClose_ = true;
    engine()->pause();
  }
  hideTimer_.cancel();
  setPanel(panel);
  setControlsShown(true);
}

void PlayerScreenModel::closePanel() {
  if (!isOpen()) {
    return;
  }
  if (resumeOnClose_) {
    engine()->play();
  }
  resumeOnClose_ = false;
  setPanel(PlayerPanel::None);
  bump();
}

void PlayerScreenModel::seekBy(bool forward) {
  if (!isOpen()) {
    return;
  }
  controller_->seekBy(forward ? kSeekStep : -kSeekStep);
  setSeekBadge(seekBadgeAfter(seekBadge_, forward));
  badgeTimer_ = scheduler_->singleShot(kSeekBadgeDuration, [this] { setSeekBadge(std::nullopt); });
}

void PlayerScreenModel::toggleFullscreen() {
  if (!isOpen()) {
    return;
  }
  runDetached(window_->setFullscreen(!window_->isFullscreen()), kFullscreen);
  bump();
}

void PlayerScreenModel::exit() {
  if (!isOpen()) {
    return;
  }
  router_->back(u"/home"_s);
}

void PlayerScreenModel::refuseLeave() {
  if (locked_) {
    showLockHint();
  } else {
    closePanel();
  }
}

void PlayerScreenModel::holdChrome() {
  hideTimer_.cancel();
}

void PlayerScreenModel::leaveByEscape() {
  switch (escapeAction(panel_ != PlayerPanel::None, window_->isFullscreen())) {
    case EscapeAction::ClosePanel:
      closePanel();
      break;
    case EscapeAction::LeaveFullscreen: {
      runDetached(window_->setFullscreen(false), kFullscreen);
      break;
    }
    case EscapeAction::Exit:
      exit();
      break;
  }
}

// Zapping.

QCoro::Task<> PlayerScreenModel::zapTo(Channel channel) {
  if (!isOpen()) {
    co_return;
  }
  // Each wait may outlast the screen, whose controller is disposed when it closes: every step
  // after a wait first checks that the screen is still open.
  const QPointer<PlayerScreenModel> self(this);
  const auto stillOpen = [&self] { return self && self->isOpen(); };
  const std::shared_ptr<ParentalService> parental = parental_;
  const std::shared_ptr<Router> router = router_;
  const std::shared_ptr<PlaybackController> controller = controller_;
  auto reading = firstLocksOf(locks_);
  const std::optional<QSet<LockKey>> locks = co_await reading;
  if (!locks || !stillOpen()) {
    co_return;  // without the lock set nothing locked may play
  }
  if (isChannelLocked(channel, *locks)) {
    bool pinSet = false;
    try {
      auto asking = parental->hasPin();
      pinSet = co_await asking;
    } catch (const ZelvoFailure&) {
      co_return;  // the PIN cannot be read: the current channel goes on
    }
    if (!stillOpen()) {
      co_return;
    }
    if (pinSet && !parental->isUnlocked()) {
      auto entry = router->pushForResult(u"/pin"_s);
      const QVariant verified = co_await entry;
      if (!isTrue(verified) || !stillOpen()) {
        co_return;
      }
    }
  }
  auto loading = controller->load(PlayTarget::live(channel.id));
  co_await loading;
  if (stillOpen()) {
    self->bump();
  }
}

QCoro::Task<> PlayerScreenModel::zapToAdjacent(bool forward) {
  if (!isOpen()) {
    co_return;
  }
  const QPointer<PlayerScreenModel> self(this);
  const std::shared_ptr<PlaybackController> controller = controller_;
  std::optional<Channel> channel;
  try {
    auto lookup = controller->adjacentChannel(forward);
    channel = co_await lookup;
  } catch (const ZelvoFailure&) {
    co_return;  // the catalogue cannot be read: the current channel goes on
  }
  if (!channel || !self || !self->isOpen()) {
    co_return;
  }
  auto zapping = self->zapTo(*channel);
  co_await zapping;
}

QCoro::Task<> PlayerScreenModel::zapToId(QString channelId) {
  if (!isOpen()) {
    co_return;
  }
  const QPointer<PlayerScreenModel> self(this);
  const std::shared_ptr<CatalogRepository> catalog = catalog_;
  const QString accountId = activeAccountId_->value().value_or(QString());
  std::optional<Channel> channel;
  try {
    auto lookup = catalog->channel(accountId, channelId);
    channel = co_await lookup;
  } catch (const ZelvoFailure&) {
    co_return;  // the catalogue cannot be read: the current channel goes on
  }
  if (!channel || !self || !self->isOpen()) {
    co_return;
  }
  auto zapping = self->zapTo(*channel);
  co_await zapping;
}

void PlayerScreenModel::zap(const QVariant& channel) {
  if (channel.metaType() == QMetaType::fromType<Channel>()) {
    runDetached(zapTo(channel.value<Channel>()), kZap);
  } else if (channel.typeId() == QMetaType::QString) {
    runDetached(zapToId(channel.toString()), kZap);
  }
}

void PlayerScreenModel::zapAdjacent(bool forward) {
  runDetached(zapToAdjacent(forward), kZap);
}

// Input.

bool PlayerScreenModel::handleKey(int key, bool isRepeat, bool isRelease) {
  Q_UNUSED(isRepeat);  // a repeat acts as a press
  if (!isOpen()) {
    return false;
  }
  const PlayerKeyAction action = playerKeyAction(
      key, isRelease, {.locked = locked_, .controlsShown = controlsShown_, .live = live_});
  switch (action) {
    case PlayerKeyAction::Ignore:
      break;
    case PlayerKeyAction::ShowLockHint:
      showLockHint();
      break;
    case PlayerKeyAction::Escape:
      leaveByEscape();
      break;
    case PlayerKeyAction::ToggleFullscreen:
      toggleFullscreen();
      break;
    case PlayerKeyAction::TogglePlay:
      controller_->togglePlay();
      bump();
      break;
    case PlayerKeyAction::SeekBack:
    case PlayerKeyAction::SeekForward:
      seekBy(action == PlayerKeyAction::SeekForward);
      break;
    case PlayerKeyAction::ZapPrevious:
    case PlayerKeyAction::ZapNext:
      zapAdjacent(action == PlayerKeyAction::ZapNext);
      break;
    case PlayerKeyAction::ShowChromePassOn:
    case PlayerKeyAction::ShowChromeConsume:
      bump();
      break;
  }
  return consumesKey(action);
}

void PlayerScreenModel::tapUp(qreal x, qreal y, bool isMouse) {
  Q_UNUSED(x);
  Q_UNUSED(y);
  if (!isOpen()) {
    return;
  }
  if (locked_) {
    showLockHint();
  } else if (!isMouse) {
    toggleControls();
  } else if (panel_ != PlayerPanel::None) {
    closePanel();
  } else {
    controller_->togglePlay();
    bump();
  }
}

void PlayerScreenModel::doubleTap(qreal x, qreal y, bool isMouse) {
  Q_UNUSED(y);
  if (!isOpen() || locked_) {
    return;
  }
  if (isMouse) {
    toggleFullscreen();
    return;
  }
  switch (tapZoneOf(x, viewWidth_)) {
    case TapZone::Back:
      seekBy(false);
      break;
    case TapZone::Middle:
      controller_->togglePlay();
      bump();
      break;
    case TapZone::Forward:
      if (!live_ || controller_->behindLive().value()) {
        seekBy(true);  // at the live edge there is nothing ahead
      }
      break;
  }
}

void PlayerScreenModel::scaleStart(qreal focalX, qreal focalY, int pointerCount) {
  if (!isOpen() || locked_ || panel_ != PlayerPanel::None) {
    return;  // no gesture is tracked
  }
  dragStart_ = {focalX, focalY};
  pinching_ = pointerCount > 1;
  pinchScale_ = 1;
  setDrag(PlayerDrag::None);
}

void PlayerScreenModel::scaleUpdate(qreal focalX, qreal focalY, int pointerCount, qreal scale) {
  if (!isOpen() || !dragStart_) {
    return;
  }
  if (pointerCount > 1 || pinching_) {
    pinching_ = true;  // once a pinch, until the gesture ends
    pinchScale_ = scale;
    return;
  }
  const double dx = focalX - dragStart_->first;
  const double dy = focalY - dragStart_->second;
  const EngineState& state = engineState();
  if (drag_ == PlayerDrag::None) {
    const std::optional<PlayerDrag> decided =
        dragFor(dx, dy, !live_ && state.duration > milliseconds::zero());
    if (!decided) {
      return;
    }
    if (*decided == PlayerDrag::Scrub) {
      scrubStart_ = engine()->position().value();
    } else {
      levelStart_ = state.volume / 100;
    }
    levelTimer_.cancel();
    hideTimer_.cancel();  // the chrome stays during a drag
    setDrag(*decided);
  }
  if (drag_ == PlayerDrag::Volume) {
    const double level = volumeDragLevel(levelStart_, dy, viewHeight_);
    setLevel(level);
    setEngineVolume(level);
  } else {
    setControlsShown(true);
    setScrubTarget(scrubTargetOf(scrubStart_, dx, viewWidth_, state.duration));
  }
}

void PlayerScreenModel::scaleEnd() {
  if (!isOpen() || !dragStart_) {
    return;
  }
  if (pinching_) {
    if (const std::optional<AspectMode> chosen = pinchAspect(pinchScale_)) {
      setAspect(*chosen);
    }
  }
  if (drag_ == PlayerDrag::Scrub && scrubTarget_) {
    engine()->seek(*scrubTarget_);
  }
  setScrubTarget(std::nullopt);
  if (drag_ == PlayerDrag::Volume) {
    startLevelTimer();  // the level pill stays a little longer
  } else {
    setDrag(PlayerDrag::None);
  }
  dragStart_.reset();
  pinching_ = false;
  if (controlsShown_) {
    bump();
  }
}

void PlayerScreenModel::wheel(qreal deltaY) {
  if (!isOpen() || locked_ || panel_ != PlayerPanel::None) {
    return;
  }
  const double base = drag_ == PlayerDrag::Volume ? level_ : engineState().volume / 100;
  const std::optional<double> level = wheelLevel(base, deltaY);
  if (!level) {
    return;
  }
  setEngineVolume(*level);
  setDrag(PlayerDrag::Volume);
  setLevel(*level);
  startLevelTimer();
}

void PlayerScreenModel::startLevelTimer() {
  levelTimer_ = scheduler_->singleShot(kLevelPillDuration, [this] { setDrag(PlayerDrag::None); });
}

void PlayerScreenModel::hover() {
  if (isOpen() && !locked_ && !inPip_) {
    bump();
  }
}

}  // namespace zelvo
