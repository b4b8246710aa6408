#include "features/player/engine/mpv_engine.h"

#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <array>

#include "core/network/address_redaction.h"
#include "features/player/engine/mpv_values.h"
#include "features/player/engine/playback_text.h"

namespace zelvo {
namespace {

using std::chrono::milliseconds;

// The reports the engine observes; each one's number is its reply id.
enum Property : uint64_t {
  Pause = 1,
  TimePos,
  Duration,
  Volume,
  Speed,
  CoreIdle,
  PausedForCache,
  DemuxerCacheTime,
  VideoParams,
  TrackList,
  EofReached,
  SubText,
  SecondarySubText,
  AudioId,
  SubtitleId,
  VideoId,
};

struct Observed {
  const char* name;
  mpv_format format;
  Property id;
};

// Track ids are observed as text: "auto", "no" or the id.
constexpr auto kObserved = std::to_array<Observed>({
    {"pause", MPV_FORMAT_FLAG, Pause},
    {"time-pos", MPV_FORMAT_DOUBLE, TimePos},
    {"duration", MPV_FORMAT_DOUBLE, Duration},
    {"volume", MPV_FORMAT_DOUBLE, Volume},
    {"speed", MPV_FORMAT_DOUBLE, Speed},
    {"core-idle", MPV_FORMAT_FLAG, CoreIdle},
    {"paused-for-cache", MPV_FORMAT_FLAG, PausedForCache},
    {"demuxer-cache-time", MPV_FORMAT_DOUBLE, DemuxerCacheTime},
    {"video-params", MPV_FORMAT_NODE, VideoParams},
    {"track-list", MPV_FORMAT_NODE, TrackList},
    {"eof-reached", MPV_FORMAT_FLAG, EofReached},
    {"sub-text", MPV_FORMAT_NODE, SubText},
    {"secondary-sub-text", MPV_FORMAT_NODE, SecondarySubText},
    {"aid", MPV_FORMAT_STRING, AudioId},
    {"sid", MPV_FORMAT_STRING, SubtitleId},
    {"vid", MPV_FORMAT_STRING, VideoId},
});

// The fixed option set of every player handle. No "file" among the protocols that nested
// addresses (playlist segments, keys) may use.
constexpr auto kOptions = std::to_array<std::pair<const char*, const char*>>({
    {"vid", "no"},
    {"idle", "yes"},
    {"pause", "yes"},
    {"keep-open", "yes"},
    {"audio-display", "no"},
    {"network-timeout", "5"},
    {"scale", "bilinear"},
    {"dscale", "bilinear"},
    {"dither", "no"},
    {"cache", "yes"},
    {"cache-on-disk", "yes"},
    {"hr-seek", "yes"},
    {"hr-seek-framedrop", "no"},
    {"correct-downscaling", "no"},
    {"linear-downscaling", "no"},
    {"sigmoid-upscaling", "no"},
    {"hdr-compute-peak", "no"},
    {"subs-fallback", "yes"},  // unknown to libmpv 0.35, which refuses it harmlessly
    {"subs-with-matching-audio", "yes"},
    {"osc", "no"},
    {"osd-level", "0"},
    {"title", "Zelvo"},
    {"demuxer-max-bytes", "67108864"},
    {"demuxer-max-back-bytes", "67108864"},
    {"vo", "null"},
    {"demuxer-lavf-o",
     "seg_max_retry=5,strict=experimental,allowed_extensions=ALL,"
     "protocol_whitelist=[udp,rtp,tcp,tls,data,http,https,crypto]"},
    {"sub-ass", "no"},
    {"sub-visibility", "no"},
    {"secondary-sub-visibility", "no"},
    // No address is handed to an external program or a script.
    {"ytdl", "no"},
    {"load-scripts", "no"},
    {"loop-file", "no"},
    {"loop-playlist", "no"},
});

constexpr milliseconds kStallLimit{5000};  // libmpv's network time-out

// Destroys a player handle on Qt's global pool: libmpv's teardown takes some 50 ms.
std::shared_ptr<mpv_handle> shareHandle(mpv_handle* handle, std::shared_ptr<const MpvApi> api) {
  return {handle, [api = std::move(api)](mpv_handle* owned) {
            QThreadPool::globalInstance()->start([api, owned] { api->terminateDestroy(owned); });
          }};
}

QByteArray secondsText(milliseconds span, int decimals) {
  return QByteArray::number(static_cast<double>(span.count()) / 1000.0, 'f', decimals);
}

}  // namespace

MpvEngine::MpvEngine(const MpvLibrary& library, std::shared_ptr<Scheduler> scheduler,
                     MpvEngineOptions options)
    : api_(library.api),
      libraryFailure_(library.failure),
      scheduler_(std::move(scheduler)),
      options_(std::move(options)) {
  if (api_) {
    configure();
  }
}

MpvEngine::~MpvEngine() {
  if (handle_ == nullptr) {
    return;
  }
  // After this returns libmpv calls back no more. A video view may still hold the handle until it
  // has freed its render context: nothing plays meanwhile.
  api_->setWakeupCallback(handle_, nullptr, nullptr);
  const char* stop[] = {"stop", nullptr};
  api_->commandAsync(handle_, 0, stop);
}

std::span<const std::pair<const char*, const char*>> mpvHandleOptions() {
  return kOptions;
}

void setMpvTextAsync(const MpvApi& api, mpv_handle* handle, const char* name, const char* value) {
  api.setPropertyAsync(handle, 0, name, MPV_FORMAT_STRING, static_cast<void*>(&value));
}

void enableMpvVideo(const MpvApi& api, mpv_handle* handle, const char* videoOutput) {
  // Queued, not set at once: libmpv queues the teardown of the video output of a render context
  // freed just before, and a setting that jumped that queue would have its video stopped by it.
  setMpvTextAsync(api, handle, "vo", videoOutput);
  setMpvTextAsync(api, handle, "hwdec", "auto");
  setMpvTextAsync(api, handle, "vid", "auto");
}

void MpvEngine::configure() {
  handle_ = api_->create();
  if (handle_ == nullptr) {
    libraryFailure_ = QStringLiteral("The video player could not be started.");
    api_.reset();
    return;
  }
  for (const auto& [name, value] : kOptions) {
    api_->setOptionString(handle_, name, value);
  }
  if (!options_.cacheFolder.isEmpty()) {
    api_->setOptionString(handle_, "cache-dir", options_.cacheFolder.toUtf8().constData());
  }
  if (!options_.audioOutput.isEmpty()) {
    api_->setOptionString(handle_, "ao", options_.audioOutput.constData());
  }
  if (!options_.audioDevice.isEmpty()) {
    api_->setOptionString(handle_, "audio-device", options_.audioDevice.constData());
  }
  if (api_->initialize(handle_) < 0) {
    api_->terminateDestroy(handle_);
    handle_ = nullptr;
    libraryFailure_ = QStringLiteral("The video player could not be started.");
    api_.reset();
    return;
  }
  sharedHandle_ = shareHandle(handle_, api_);
  for (const Observed& observed : kObserved) {
    api_->observeProperty(handle_, observed.id, observed.name, observed.format);
  }
  api_->requestLogMessages(handle_, "warn");
  api_->setWakeupCallback(
      handle_, [](void* engine) { static_cast<MpvEngine*>(engine)->queueDrain(); }, this);
  setText("keep-open", "yes");
  queueDrain();
}

void MpvEngine::enableVideo(const QByteArray& videoOutput) {
  if (handle_ != nullptr) {
    enableMpvVideo(*api_, handle_, videoOutput.constData());
  }
}

MpvVideoSource MpvEngine::videoSource() const {
  return {.api = api_, .handle = sharedHandle_, .hardwareDecoding = options_.hardwareDecoding};
}

void MpvEngine::setPictureAspect(std::optional<double> aspect) {
  setAsync("video-aspect-override",
           aspect ? QByteArray::number(*aspect, 'f', 6) : QByteArrayLiteral("no"));
}

// Runs on libmpv's threads: posts at most one drain at a time.
void MpvEngine::queueDrain() {
  if (!drainQueued_.exchange(true)) {
    QMetaObject::invokeMethod(this, &MpvEngine::drain, Qt::QueuedConnection);
  }
}

void MpvEngine::drain() {
  drainQueued_.store(false);
  const QPointer<MpvEngine> alive(this);
  while (alive) {
    const mpv_event* event = api_->waitEvent(handle_, 0);
    if (event->event_id == MPV_EVENT_NONE) {
      settleEnd();
      return;
    }
    handleEvent(*event);
  }
}

void MpvEngine::handleEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* property = static_cast<const mpv_event_property*>(event.data);
      onProperty(event.reply_userdata, variantFromMpv(property->format, property->data));
      break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
      const auto* message = static_cast<const mpv_event_log_message*>(event.data);
      const QString prefix = QString::fromUtf8(message->prefix);
      const QString text = QString::fromUtf8(message->text);
      const bool error = message->log_level <= MPV_LOG_LEVEL_ERROR;
      mpvLines_.pass(prefix, text, error, address_);
      if (error && currentLoadStarted() && isPlaybackErrorLine(prefix, text)) {
        lastErrorLine_ = text.trimmed();
      }
      break;
    }
    case MPV_EVENT_START_FILE:
      startedEntry_ = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
      if (followingRedirect_) {
        // The address was a playlist: libmpv plays its entries in its place.
        currentEntry_ = startedEntry_;
        followingRedirect_ = false;
      }
      if (currentLoadStarted()) {
        lastErrorLine_.clear();
      }
      break;
    case MPV_EVENT_END_FILE:
      onEndFile(*static_cast<const mpv_event_end_file*>(event.data));
      break;
    default:
      break;
  }
}

void MpvEngine::onProperty(uint64_t id, const QVariant& value) {
  const EngineState& state = state_.value();
  EngineState next = state;
  switch (id) {
    case Pause:
      if (!value.isValid()) {
        return;
      }
      next.playing = !value.toBool();
      break;
    case TimePos:
      onPosition(value);
      return;
    case Duration:
      next.duration = secondsToDuration(value);
      if (currentLoadStarted()) {
        longestDuration_ = std::max(longestDuration_, next.duration);
      }
      break;
    case Volume:
      if (!value.isValid()) {
        return;
      }
      next.volume = value.toDouble();
      break;
    case Speed:
      if (!value.isValid()) {
        return;
      }
      next.rate = value.toDouble();
      break;
    case CoreIdle:
      if (!value.isValid()) {
        return;
      }
      next = foldCoreIdle(state, value.toBool());
      break;
    case PausedForCache:
      if (value.isValid()) {
        onPausedForCache(value.toBool());
      }
      return;
    case DemuxerCacheTime:
      if (!currentLoadStarted()) {
        return;  // the file that ended
      }
      next.buffer = value.isValid() ? onTimeline(secondsToDuration(value)) : milliseconds{0};
      break;
    case VideoParams: {
      const auto size = pictureSize(value);
      next.width = size ? std::optional(size->first) : std::nullopt;
      next.height = size ? std::optional(size->second) : std::nullopt;
      videoSize_.set(size ? QSize(size->first, size->second) : QSize());
      break;
    }
    case TrackList:
      next = foldTracks(state, tracksFromTrackList(value));
      break;
    case EofReached:
      if (value.isValid()) {
        onEndReached(value.toBool());
      }
      return;
    case SubText:
    case SecondarySubText:
      (id == SubText ? primaryCue_ : secondaryCue_) = value.toString();
      next.subtitle = QStringList{primaryCue_, secondaryCue_};
      break;
    case AudioId:
    case SubtitleId:
    case VideoId: {
      if (value.typeId() != QMetaType::QString) {
        return;
      }
      if (id == VideoId) {
        onVideoTrack(value.toString());
      }
      QString& kind = id == AudioId      ? selection_.audio
                      : id == SubtitleId ? selection_.subtitle
                                         : selection_.video;
      kind = value.toString();
      next = foldSelection(state, selection_);
      break;
    }
    default:
      return;
  }
  state_.set(std::move(next));
}

void MpvEngine::onPosition(const QVariant& seconds) {
  if (!seconds.isValid() || !currentLoadStarted()) {
    return;
  }
  const milliseconds position = secondsToDuration(seconds);
  if (position > milliseconds{0}) {
    reopen_.played();
  }
  position_.set(onTimeline(position));
}

milliseconds MpvEngine::onTimeline(milliseconds filePosition) const {
  return live_ ? positionBase_ + filePosition : filePosition;
}

void MpvEngine::onPausedForCache(bool paused) {
  state_.set(foldPausedForCache(state_.value(), paused));
  if (!live_ || !reopen_.hasPlayed()) {
    return;
  }
  if (paused) {
    stallTimer_ = scheduler_->singleShot(kStallLimit, [this] { onLiveEnded(); });
  } else {
    stallTimer_.cancel();
  }
}

void MpvEngine::onEndReached(bool reached) {
  if (live_ && reached) {
    if (currentLoadStarted()) {
      lastEndError_ = 0;
      onLiveEnded();
    }
    return;
  }
  if (reached) {
    onFileEnded();
  } else {
    state_.set(foldEndReached(state_.value(), false));
  }
}

// libmpv takes a connection that gives out for good (after asking again for the rest) for the end
// of the file: only a position at the end of the media is its end.
void MpvEngine::onFileEnded() {
  if (!reachesTheEnd(position_.value(), longestDuration_)) {
    fail(failureText(endedEarlyText()));
    return;
  }
  state_.set(foldEndReached(state_.value(), true));
}

// A view turns video on after the engine opened its stream, as soon as it draws: a stream of video
// alone that libmpv opened before then had nothing to play, and plays once loaded again.
void MpvEngine::onVideoTrack(const QString& track) {
  videoTrack_ = track;
  if (awaitingVideo_ && track != u"no") {
    awaitingVideo_ = false;
    load();
  }
}

void MpvEngine::onEndFile(const mpv_event_end_file& end) {
  if (end.playlist_entry_id != currentEntry_) {
    return;
  }
  if (end.reason == MPV_END_FILE_REASON_REDIRECT) {
    followingRedirect_ = true;
    return;
  }
  const bool failed = end.reason == MPV_END_FILE_REASON_ERROR;
  if (failed && end.error == MPV_ERROR_NOTHING_TO_PLAY && videoTrack_ == u"no") {
    awaitingVideo_ = true;
    return;
  }
  if (!failed && end.reason != MPV_END_FILE_REASON_EOF) {
    return;
  }
  lastEndError_ = failed ? end.error : 0;
  endPending_ = true;
}

// libmpv hands out its log lines after its events, so an end is settled once the drain has read
// everything, the error lines that came before the end included.
void MpvEngine::settleEnd() {
  if (!endPending_) {
    return;
  }
  endPending_ = false;
  if (live_) {
    onLiveEnded();
  } else if (lastEndError_ < 0) {
    fail(failureText());
  } else {
    onFileEnded();
  }
}

QString MpvEngine::failureText(const QString& otherwise) const {
  if (!lastErrorLine_.isEmpty()) {
    return lastErrorLine_;
  }
  if (lastEndError_ < 0) {
    return QString::fromUtf8(api_->errorString(lastEndError_));
  }
  return otherwise;
}

void MpvEngine::onLiveEnded() {
  if (reopenTimer_.isActive()) {
    return;
  }
  stallTimer_.cancel();
  const std::optional<milliseconds> wait = reopen_.ended();
  if (!wait) {
    const char* stop[] = {"stop", nullptr};
    api_->commandAsync(handle_, 0, stop);
    fail(failureText());
    return;
  }
  EngineState next = state_.value();
  next.buffering = true;
  next.completed = false;
  state_.set(std::move(next));
  reopenTimer_ = scheduler_->singleShot(*wait, [this] { reopenLive(); });
}

// Opens the live stream again at its live edge; the position carries on from where it stood.
void MpvEngine::reopenLive() {
  positionBase_ = position_.value();
  start_.reset();
  load();
}

void MpvEngine::load() {
  reopen_.loaded();
  awaitingVideo_ = false;
  followingRedirect_ = false;
  endPending_ = false;
  setFileOptions();
  const QByteArray address = address_.toUtf8();
  const char* command[] = {"loadfile", address.constData(), "replace", nullptr};
  mpv_node result{};
  currentEntry_ = -1;
  if (api_->commandRet(handle_, command, &result) >= 0) {
    const QVariantMap reply = variantFromMpv(MPV_FORMAT_NODE, &result).toMap();
    currentEntry_ = reply.value(QStringLiteral("playlist_entry_id"), -1).toLongLong();
    api_->freeNodeContents(&result);
  }
  setAsync("pause", "no");
}

// The headers and the start of what plays, for every file libmpv opens from here on: the entries of
// a playlist the address turns out to be included. Set right before the address is handed over, so
// libmpv switches files without waiting for this thread; and without this thread waiting for
// libmpv's, which may be busy with the file that plays: libmpv copies the values and carries out
// requests in the order they came, so the file is opened with them.
void MpvEngine::setFileOptions() {
  // A node array: the text form of this option splits fields at commas.
  MpvTextArray fields(headerFieldLines(headers_));
  api_->setPropertyAsync(handle_, 0, "http-header-fields", MPV_FORMAT_NODE, fields.node());
  setAsync("start", start_ ? secondsText(*start_, 3) : QByteArrayLiteral("none"));
}

void MpvEngine::open(const QString& address, const StreamHeaders& headers, bool live,
                     std::optional<milliseconds> start) {
  reopenTimer_.cancel();
  stallTimer_.cancel();
  // libmpv keeps speed and volume across files and reports no change, so the state keeps them.
  EngineState next = EngineState::initial();
  next.rate = state_.value().rate;
  next.volume = state_.value().volume;
  state_.set(std::move(next));
  position_.set(start.value_or(milliseconds{0}));
  address_ = withLowerCaseScheme(address);
  headers_ = headers;
  start_ = start;
  live_ = live;
  reopen_.reset();
  positionBase_ = milliseconds{0};
  longestDuration_ = milliseconds{0};
  lastErrorLine_.clear();
  mpvLines_.startLoad();
  lastEndError_ = 0;
  endPending_ = false;
  awaitingVideo_ = false;
  selection_ = {};
  primaryCue_.clear();
  secondaryCue_.clear();
  if (!api_) {
    fail(libraryFailure_);
    return;
  }
  if (!isPlayableScheme(address)) {
    currentEntry_ = -1;
    const char* stop[] = {"stop", nullptr};
    api_->commandAsync(handle_, 0, stop);
    fail(unplayableAddressText());
    return;
  }
  load();
  play();
}

void MpvEngine::play() {
  if (handle_ == nullptr) {
    return;
  }
  if (state_.value().completed) {
    seek(milliseconds{0});
  }
  EngineState next = state_.value();
  next.playing = true;
  state_.set(std::move(next));
  setAsync("pause", "no");
}

void MpvEngine::pause() {
  if (handle_ == nullptr) {
    return;
  }
  EngineState next = state_.value();
  next.playing = false;
  state_.set(std::move(next));
  setAsync("pause", "yes");
}

void MpvEngine::seek(milliseconds position) {
  if (handle_ == nullptr) {
    return;
  }
  // Before a reopen's position nothing is buffered any more: its start is the nearest.
  const milliseconds inFile =
      live_ ? std::max(milliseconds{0}, position - positionBase_) : position;
  const QByteArray seconds = secondsText(inFile, 4);
  const char* command[] = {"seek", seconds.constData(), "absolute", nullptr};
  api_->commandAsync(handle_, 0, command);
}

void MpvEngine::setVolume(double volume) {
  setAsync("volume", QByteArray::number(volume, 'f', 3));
}

void MpvEngine::setRate(double rate) {
  setAsync("speed", QByteArray::number(rate, 'f', 4));
}

void MpvEngine::setAudioTrack(const EngineTrack& track) {
  setAsync("aid", track.id.toUtf8());
}

void MpvEngine::setSubtitleTrack(const EngineTrack& track) {
  setAsync("sid", track.id.toUtf8());
}

void MpvEngine::setVideoTrack(const EngineTrack& track) {
  setAsync("vid", track.id.toUtf8());
}

void MpvEngine::fail(const QString& text) {
  mpvLines_.loadFailed(address_);
  EngineState next = state_.value();
  next.error = redactAddresses(text, address_);
  next.playing = false;
  next.buffering = false;
  state_.set(std::move(next));
}

void MpvEngine::setText(const char* name, const QByteArray& value) {
  api_->setPropertyString(handle_, name, value.constData());
}

void MpvEngine::setAsync(const char* name, const QByteArray& value) {
  if (handle_ == nullptr) {
    return;
  }
  setMpvTextAsync(*api_, handle_, name, value.constData());
}

}  // namespace zelvo
