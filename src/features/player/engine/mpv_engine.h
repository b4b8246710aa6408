#pragma once

#include <mpv/client.h>

#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>
#include <atomic>
#include <memory>
#include <span>
#include <utility>

#include "core/time/scheduler.h"
#include "features/player/engine/live_reopen.h"
#include "features/player/engine/mpv_library.h"
#include "features/player/engine/mpv_log_relay.h"
#include "features/player/engine/player_engine.h"

namespace zelvo {

// How an MpvEngine is set up.
struct MpvEngineOptions {
  // Whether the video view may decode on the graphics card; libmpv itself always gets "hwdec"
  // "auto".
  bool hardwareDecoding = false;
  // Where libmpv keeps its disk cache (without one it holds the whole cache in memory).
  QString cacheFolder;
  // libmpv's "ao" and "audio-device"; empty leaves libmpv's own choice.
  QByteArray audioOutput;
  QByteArray audioDevice;
};

// What the video view draws from. The handle is shared: libmpv must see the view's render context
// freed before the handle is destroyed, and whichever of the engine and the view goes last
// destroys it (off the UI thread).
struct MpvVideoSource {
  std::shared_ptr<const MpvApi> api;
  std::shared_ptr<mpv_handle> handle;  // null without libmpv
  bool hardwareDecoding = false;
};

// The options every player handle starts with, in the order they are set: no video until a view
// attaches (see enableMpvVideo), paused until played.
std::span<const std::pair<const char*, const char*>> mpvHandleOptions();

// Sets the property `name` of `handle` to the text `value` in libmpv's queue of requests: after
// every request queued before, without waiting for it.
void setMpvTextAsync(const MpvApi& api, mpv_handle* handle, const char* name, const char* value);

// Lets `handle` decode video into the output `videoOutput` ("libmpv" once a render context
// exists): until then the engine decodes none.
void enableMpvVideo(const MpvApi& api, mpv_handle* handle, const char* videoOutput);

// The playback engine over one libmpv player handle. libmpv reports on its own threads; its
// wakeup callback posts one drain to the UI thread, which folds every waiting report into the
// state in libmpv's order. Without libmpv every open fails with the loader's text.
//
// The video view attaches through `videoSource()`: it makes its render context on the handle,
// then enables the video output "libmpv"; until then libmpv decodes no video.
class MpvEngine final : public QObject, public PlayerEngine {
  Q_OBJECT

 public:
  MpvEngine(const MpvLibrary& library, std::shared_ptr<Scheduler> scheduler,
            MpvEngineOptions options);
  ~MpvEngine() override;

  void open(const QString& address, const StreamHeaders& headers, bool live,
            std::optional<std::chrono::milliseconds> start = std::nullopt) override;
  void play() override;
  void pause() override;
  void seek(std::chrono::milliseconds position) override;
  void setVolume(double volume) override;
  void setRate(double rate) override;
  void setAudioTrack(const EngineTrack& track) override;
  void setSubtitleTrack(const EngineTrack& track) override;
  void setVideoTrack(const EngineTrack& track) override;

  const Observable<EngineState>& state() const override { return state_; }
  const Observable<std::chrono::milliseconds>& position() const override { return position_; }

  // The player handle and the calls to reach it; null without libmpv.
  mpv_handle* handle() const { return handle_; }
  const MpvApi* api() const { return api_.get(); }
  MpvVideoSource videoSource() const;
  // Starts decoding video into the output `videoOutput`, as enableMpvVideo.
  void enableVideo(const QByteArray& videoOutput);

  // The decoded picture's size; empty until a picture is known.
  const Observable<QSize>& videoSize() const { return videoSize_; }
  // The aspect libmpv draws the picture at, width over height; none for the picture's own.
  void setPictureAspect(std::optional<double> aspect);

 private:
  void configure();
  void queueDrain();
  void drain();
  void handleEvent(const mpv_event& event);
  void onProperty(uint64_t id, const QVariant& value);
  void onPosition(const QVariant& seconds);
  // A time of the current file on the timeline the engine reports, which a live stream's reopens
  // carry on.
  std::chrono::milliseconds onTimeline(std::chrono::milliseconds filePosition) const;
  void onPausedForCache(bool paused);
  void onEndReached(bool reached);
  void onEndFile(const mpv_event_end_file& end);
  void onFileEnded();
  void onVideoTrack(const QString& track);
  void settleEnd();
  // The text of the latest failure: libmpv's error line or code, else `otherwise`.
  QString failureText(const QString& otherwise = QStringLiteral("The stream ended.")) const;
  void onLiveEnded();
  void reopenLive();
  void load();
  void setFileOptions();
  void fail(const QString& text);
  void setText(const char* name, const QByteArray& value);
  void setAsync(const char* name, const QByteArray& value);
  bool currentLoadStarted() const { return currentEntry_ >= 0 && startedEntry_ == currentEntry_; }

  std::shared_ptr<const MpvApi> api_;
  QString libraryFailure_;
  std::shared_ptr<Scheduler> scheduler_;
  MpvEngineOptions options_;
  mpv_handle* handle_ = nullptr;
  std::shared_ptr<mpv_handle> sharedHandle_;  // owns handle_ once it is initialised
  std::atomic<bool> drainQueued_{false};

  Observable<EngineState> state_{EngineState::initial()};
  Observable<std::chrono::milliseconds> position_{std::chrono::milliseconds{0}};
  Observable<QSize> videoSize_{QSize()};

  // What plays now.
  QString address_;
  StreamHeaders headers_;
  std::optional<std::chrono::milliseconds> start_;
  bool live_ = false;
  int64_t currentEntry_ = -1;       // libmpv's playlist entry of the current load
  int64_t startedEntry_ = -1;       // the latest entry that libmpv started
  int lastEndError_ = 0;            // libmpv's error code of the latest end; 0 for none
  bool followingRedirect_ = false;  // the current entry expanded into a playlist
  bool endPending_ = false;         // the current entry ended; settled when the drain is done
  // libmpv's video track as last reported: "no" until a view turns video on (enableMpvVideo).
  QString videoTrack_ = QStringLiteral("no");
  // The current load found nothing to play but video while video was off: it is loaded again
  // once a view turns video on.
  bool awaitingVideo_ = false;
  std::chrono::milliseconds longestDuration_{0};  // the longest length the current file reported
  QString lastErrorLine_;                         // the latest error line of the current load
  MpvLogRelay mpvLines_;
  EngineTrackSelection selection_;
  QString primaryCue_;
  QString secondaryCue_;

  // Live streams: where the position stood when the stream was opened again (positions, the live
  // edge and seeks are all on one timeline that starts with the first open), and the reopening.
  std::chrono::milliseconds positionBase_{0};
  LiveReopen reopen_;
  TimerHandle reopenTimer_;
  TimerHandle stallTimer_;
};

}  // namespace zelvo
