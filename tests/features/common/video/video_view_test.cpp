#include "features/common/video/video_view.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "core/time/qt_scheduler.h"
#include "features/player/engine/mpv_engine.h"
#include "support/http_test_server.h"
#include "support/media/media_clips.h"

namespace zelvo {
namespace {

constexpr int kPictureLimitMs = 15'000;  // libmpv against the loopback server; normally far less

// The clip's picture is 320 x 240: red in its upper half, blue in its lower half.
enum class Colour { Red, Blue, Black, White };

struct Probe {
  QPoint at;  // in the view's logical pixels
  Colour colour;
};

const char* nameOf(Colour colour) {
  switch (colour) {
    case Colour::Red:
      return "red";
    case Colour::Blue:
      return "blue";
    case Colour::White:
      return "white";
    case Colour::Black:
      break;
  }
  return "black";
}

bool looksLike(QColor pixel, Colour colour) {
  switch (colour) {
    case Colour::Red:
      return pixel.red() > 180 && pixel.green() < 70 && pixel.blue() < 70;
    case Colour::Blue:
      return pixel.blue() > 180 && pixel.red() < 70 && pixel.green() < 70;
    case Colour::White:
      return pixel.red() > 225 && pixel.green() > 225 && pixel.blue() > 225;
    case Colour::Black:
      break;
  }
  return pixel.red() < 30 && pixel.green() < 30 && pixel.blue() < 30;
}

// libmpv's calls with the swaps the view reports counted: the render API calls back into no
// context of the caller's, so the count lives beside the calls.
std::atomic<int> reportedSwaps{0};
decltype(&mpv_render_context_report_swap) reportSwapOfLibmpv = nullptr;

void countSwap(mpv_render_context* context) {
  ++reportedSwaps;
  reportSwapOfLibmpv(context);
}

// Counts the update requests a window receives.
class UpdateRequestCounter final : public QObject {
 public:
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) {
      ++count_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int count_ = 0;
};

// An opaque white rectangle in the scene.
class WhiteBlock final : public QQuickItem {
 public:
  explicit WhiteBlock(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) override {
    auto* node = static_cast<QSGRectangleNode*>(oldNode);
    if (node == nullptr) {
      node = window()->createRectangleNode();
      node->setColor(Qt::white);
    }
    node->setRect(boundingRect());
    return node;
  }
};

class VideoViewTest : public ::testing::Test {
 protected:
  static const MpvLibrary& library() {
    static const MpvLibrary loaded =
        MpvLibrary::load(QString::fromLatin1(MpvLibrary::kDefaultName));
    return loaded;
  }

  static const MpvLibrary& swapCountingLibrary() {
    static const MpvLibrary counting = [] {
      auto api = std::make_shared<MpvApi>(*library().api);
      reportSwapOfLibmpv = api->renderContextReportSwap;
      api->renderContextReportSwap = &countSwap;
      return MpvLibrary{.api = std::move(api), .failure = {}};
    }();
    return counting;
  }

  std::unique_ptr<MpvEngine> makeEngine(bool hardwareDecoding, const MpvLibrary& mpv = library()) {
    MpvEngineOptions options{.hardwareDecoding = hardwareDecoding,
                             .cacheFolder = cacheFolder_.path(),
                             .audioOutput = "null"};
    return std::make_unique<MpvEngine>(mpv, scheduler_, std::move(options));
  }

  // A window of `size` showing a view that fills it.
  VideoView& showView(QSize size) {
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    view_ = new VideoView(window_->contentItem());
    view_->setSize(size);
    window_->show();
    return *view_;
  }

  void play(MpvEngine& engine) {
    const QUrl address = testing::serveClip(server_, QStringLiteral("/red_over_blue.mp4"),
                                            QStringLiteral("red_over_blue.mp4"));
    engine.open(address.toString(), {}, false);
  }

  // `view` shows `engine` playing a channel that plays on for a minute, once its picture shows.
  ::testing::AssertionResult showsLive(VideoView& view, MpvEngine& engine) {
    view.setEngine(&engine);
    const QUrl address = testing::serveClip(server_, QStringLiteral("/red_over_blue.ts"),
                                            QStringLiteral("red_over_blue.ts"));
    engine.open(address.toString(), {}, true);
    return showsInTime({{{160, 60}, Colour::Red}});
  }

  // Runs `atFrame` in each frame the window presents from now on, on the thread that draws, until
  // `frames` frames were presented; false when they do not come in time.
  bool onPresentedFrames(int frames, std::function<void(int frame)> atFrame) {
    const auto presented = std::make_shared<std::atomic<int>>(0);
    QObject watch;
    QObject::connect(
        window_.get(), &QQuickWindow::frameSwapped, &watch,
        [presented, frames, atFrame = std::move(atFrame)] {
          const int frame = presented->load();
          if (frame < frames) {
            atFrame(frame);
            presented->store(frame + 1);
          }
        },
        Qt::DirectConnection);
    return QTest::qWaitFor([&] { return presented->load() == frames; }, kPictureLimitMs);
  }

  // Waits until every probe of the window's picture shows its colour; describes the last picture
  // when they never do.
  ::testing::AssertionResult showsInTime(const std::vector<Probe>& probes) {
    QImage picture;
    const qreal ratio = window_->effectiveDevicePixelRatio();
    const auto shown = [&] {
      picture = window_->grabWindow();
      return std::all_of(probes.begin(), probes.end(), [&](const Probe& probe) {
        return looksLike(picture.pixelColor(probe.at * ratio), probe.colour);
      });
    };
    if (QTest::qWaitFor(shown, kPictureLimitMs)) {
      return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    for (const Probe& probe : probes) {
      const QColor pixel = picture.pixelColor(probe.at * ratio);
      failure << "(" << probe.at.x() << ", " << probe.at.y() << ") wants " << nameOf(probe.colour)
              << ", is " << pixel.name().toStdString() << "; ";
    }
    return failure;
  }

  static std::string property(const MpvEngine& engine, const char* name) {
    char* text = engine.api()->getPropertyString(engine.handle(), name);
    std::string value = text != nullptr ? text : "";
    engine.api()->free(text);
    return value;
  }

  bool drawsWithOpenGl(bool hardwareDecoding) const {
    return hardwareDecoding &&
           window_->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
  }

  QTemporaryDir cacheFolder_;
  testing::HttpTestServer server_;
  std::shared_ptr<Scheduler> scheduler_ = std::make_shared<QtScheduler>();
  std::unique_ptr<QQuickWindow> window_;
  VideoView* view_ = nullptr;  // owned by the window's content item
};

struct FitCase {
  const char* name;
  bool hardwareDecoding;
  QSize box;
  VideoView::Fit fit;
  qreal aspectRatio;
  QRectF picture;
  std::vector<Probe> probes;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name;
}

class VideoViewFitTest : public VideoViewTest, public ::testing::WithParamInterface<FitCase> {};

// The picture stands upright (red on top) where its fit puts it, with black bars around it.
TEST_P(VideoViewFitTest, DrawsThePictureUprightInItsRectangle) {
  const FitCase& c = GetParam();
  auto engine = makeEngine(c.hardwareDecoding);
  VideoView& view = showView(c.box);
  view.setFit(c.fit);
  view.setAspectRatio(c.aspectRatio);
  view.setEngine(engine.get());
  play(*engine);

  EXPECT_TRUE(QTest::qWaitFor([&] { return view.pictureRect() == c.picture; }, kPictureLimitMs))
      << "the picture lies at " << view.pictureRect().x() << ", " << view.pictureRect().y() << ", "
      << view.pictureRect().width() << " x " << view.pictureRect().height();
  EXPECT_TRUE(showsInTime(c.probes));
  const auto* surface = view.findChild<QQuickItem*>(QStringLiteral("videoSurface"));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->inherits("zelvo::VideoSoftwareSurface"), !drawsWithOpenGl(c.hardwareDecoding));
}

INSTANTIATE_TEST_SUITE_P(
    Fits, VideoViewFitTest,
    ::testing::Values(
        // 4:3 in 2:1: bars beside the picture.
        FitCase{"Contain",
                true,
                {480, 240},
                VideoView::Fit::Contain,
                0,
                {80, 0, 320, 240},
                {{{240, 60}, Colour::Red},
                 {{240, 180}, Colour::Blue},
                 {{40, 120}, Colour::Black},
                 {{440, 120}, Colour::Black}}},
        FitCase{"ContainCopiedThroughTheCpu",
                false,
                {480, 240},
                VideoView::Fit::Contain,
                0,
                {80, 0, 320, 240},
                {{{240, 60}, Colour::Red},
                 {{240, 180}, Colour::Blue},
                 {{40, 120}, Colour::Black},
                 {{440, 120}, Colour::Black}}},
        // 4:3 in 2:3: the sides cut off, no bars.
        FitCase{"Cover",
                true,
                {240, 360},
                VideoView::Fit::Cover,
                0,
                {-120, 0, 480, 360},
                {{{5, 5}, Colour::Red},
                 {{235, 170}, Colour::Red},
                 {{5, 355}, Colour::Blue},
                 {{235, 190}, Colour::Blue}}},
        // Stretched to the corners.
        FitCase{"Fill",
                true,
                {480, 240},
                VideoView::Fit::Fill,
                0,
                {0, 0, 480, 240},
                {{{5, 5}, Colour::Red},
                 {{475, 110}, Colour::Red},
                 {{5, 235}, Colour::Blue},
                 {{475, 130}, Colour::Blue}}},
        // Forced to 16:9 in a square: bars above and below, wider than the picture's own 4:3.
        FitCase{"ContainAtAGivenRatio",
                true,
                {480, 480},
                VideoView::Fit::Contain,
                16.0 / 9.0,
                {0, 105, 480, 270},
                {{{240, 80}, Colour::Black},
                 {{5, 115}, Colour::Red},
                 {{475, 365}, Colour::Blue},
                 {{240, 400}, Colour::Black}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The picture keeps its place among the scene's items: over what lies below the view, under what
// lies above it, and it stays when the window is drawn again with no new frame.
TEST_F(VideoViewTest, DrawsBetweenTheItemsBelowAndAbove) {
  auto engine = makeEngine(true);
  window_ = std::make_unique<QQuickWindow>();
  window_->resize({480, 360});
  auto* below = new WhiteBlock(window_->contentItem());
  below->setSize({480, 360});
  auto* view = new VideoView(window_->contentItem());
  view->setPosition({80, 60});
  view->setSize({320, 240});
  view->setFit(VideoView::Fit::Fill);
  auto* above = new WhiteBlock(window_->contentItem());
  above->setPosition({80, 60});
  above->setSize({80, 240});
  window_->show();
  view->setEngine(engine.get());
  play(*engine);

  const std::vector<Probe> probes{{{40, 30}, Colour::White},  {{120, 120}, Colour::White},
                                  {{280, 120}, Colour::Red},  {{280, 240}, Colour::Blue},
                                  {{390, 290}, Colour::Blue}, {{240, 340}, Colour::White}};
  ASSERT_TRUE(showsInTime(probes));
  engine->pause();
  above->setX(100);
  EXPECT_TRUE(showsInTime({{{90, 120}, Colour::Red}, {{140, 120}, Colour::White}}));
  EXPECT_TRUE(showsInTime(probes));
}

// A picture that covers the whole window is drawn straight into it; once the window grows past the
// view, the picture keeps to the view and the items beside it show.
TEST_F(VideoViewTest, KeepsToTheViewWhenTheWindowGrowsPastIt) {
  auto engine = makeEngine(true);
  window_ = std::make_unique<QQuickWindow>();
  window_->resize({320, 240});
  auto* below = new WhiteBlock(window_->contentItem());
  below->setSize({480, 360});
  auto* view = new VideoView(window_->contentItem());
  view->setSize({320, 240});
  window_->show();
  view->setEngine(engine.get());
  play(*engine);
  ASSERT_TRUE(showsInTime({{{160, 60}, Colour::Red}, {{160, 180}, Colour::Blue}}));

  window_->resize({480, 360});
  EXPECT_TRUE(showsInTime({{{160, 60}, Colour::Red},
                           {{160, 180}, Colour::Blue},
                           {{400, 120}, Colour::White},
                           {{160, 300}, Colour::White}}));
  window_->resize({320, 240});
  EXPECT_TRUE(showsInTime({{{160, 60}, Colour::Red}, {{160, 180}, Colour::Blue}}));
}

// libmpv decodes no video until a view has a render context on the engine, and stops when the
// view goes; the engine plays on.
TEST_F(VideoViewTest, DecodesVideoOnlyWhileAViewShowsIt) {
  auto engine = makeEngine(true);
  EXPECT_EQ(property(*engine, "vid"), "no");

  VideoView& view = showView({320, 240});
  view.setEngine(engine.get());
  play(*engine);
  ASSERT_TRUE(showsInTime({{{160, 60}, Colour::Red}}));
  EXPECT_EQ(property(*engine, "current-vo"), "libmpv");
  EXPECT_EQ(property(*engine, "hwdec"), "auto");

  window_.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return property(*engine, "vid") == "no"; }, kPictureLimitMs));
  EXPECT_FALSE(engine->state().value().error.has_value());
}

// An engine destroyed under a view that shows it takes its picture along: the view turns black
// and lets go of the engine, and libmpv is torn down after the render context is freed.
TEST_F(VideoViewTest, AnEngineThatGoesLeavesTheViewBlack) {
  auto engine = makeEngine(true);
  VideoView& view = showView({320, 240});
  view.setEngine(engine.get());
  play(*engine);
  ASSERT_TRUE(showsInTime({{{160, 60}, Colour::Red}}));

  engine.reset();
  EXPECT_EQ(view.engine(), nullptr);
  EXPECT_EQ(view.findChild<QQuickItem*>(QStringLiteral("videoSurface")), nullptr);
  EXPECT_TRUE(showsInTime({{{160, 60}, Colour::Black}, {{160, 180}, Colour::Black}}));
}

// libmpv hears of each frame the window presents with the picture drawn into it, as a client with
// a window of its own tells it, and paces its frames by them.
TEST_F(VideoViewTest, TellsLibmpvOfEachPresentedFrame) {
  auto engine = makeEngine(true, swapCountingLibrary());
  VideoView& view = showView({320, 240});
  if (!drawsWithOpenGl(true)) {
    GTEST_SKIP() << "libmpv draws through the CPU here, where it paces frames itself";
  }
  ASSERT_TRUE(showsLive(view, *engine));

  // The view tells libmpv before any later watcher of the window hears of the frame.
  int firstReported = 0;
  std::atomic<int> reportedSince{0};
  ASSERT_TRUE(onPresentedFrames(12, [&](int frame) {
    if (frame == 0) {
      firstReported = reportedSwaps.load();
    }
    reportedSince = reportedSwaps.load() - firstReported;
  }));
  EXPECT_EQ(reportedSince.load(), 11);
}

// Where the window draws on the view's thread, a new frame is drawn and presented at once, not
// after the wait of an update request; nothing else changes meanwhile.
TEST_F(VideoViewTest, DrawsEachNewFrameWithoutAnUpdateRequest) {
  auto engine = makeEngine(true);
  VideoView& view = showView({320, 240});
  if (!drawsWithOpenGl(true)) {
    GTEST_SKIP() << "libmpv draws through the CPU here; its frames come with update requests";
  }
  ASSERT_TRUE(showsLive(view, *engine));
  std::atomic<bool> drawsOnThisThread = false;
  ASSERT_TRUE(onPresentedFrames(
      2, [&](int) { drawsOnThisThread = QThread::currentThread() == view.thread(); }));
  if (!drawsOnThisThread) {
    GTEST_SKIP() << "a render thread draws here; its frames come with update requests";
  }

  UpdateRequestCounter requests;
  window_->installEventFilter(&requests);
  ASSERT_TRUE(onPresentedFrames(10, [](int) {}));
  EXPECT_EQ(requests.count(), 0);
  EXPECT_TRUE(showsInTime({{{160, 60}, Colour::Red}, {{160, 180}, Colour::Blue}}));
}

// One engine handed from one view to another: the second draws once the first lets go.
TEST_F(VideoViewTest, AnEngineMovesToAnotherView) {
  auto engine = makeEngine(true);
  VideoView& first = showView({320, 240});
  first.setEngine(engine.get());
  play(*engine);
  ASSERT_TRUE(showsInTime({{{160, 60}, Colour::Red}}));

  first.setEngine(nullptr);
  auto* second = new VideoView(window_->contentItem());
  second->setSize({320, 240});
  second->setFit(VideoView::Fit::Fill);
  second->setEngine(engine.get());
  engine->seek(std::chrono::milliseconds{0});
  engine->play();
  EXPECT_TRUE(showsInTime({{{5, 5}, Colour::Red}, {{315, 235}, Colour::Blue}}));
}

}  // namespace
}  // namespace zelvo
