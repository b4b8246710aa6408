#include <QColor>
#include <QDateTime>
#include <QEvent>
#include <QImage>
#include <QPointF>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/parental_service.h"
#include "data/session/session_providers.h"
#include "features/common/preview/live_preview_model.h"
#include "features/player/engine/mpv_engine.h"
#include "features/player/silent_mpv_engines.h"
#include "support/http_test_server.h"
#include "support/media/media_clips.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kProbe = testsFileUrl(u"features/live/LivePreviewProbe.qml");
const QString kAccount = u"home"_s;

bool near(QColor color, QColor expected) {
  return std::abs(color.red() - expected.red()) <= 12 &&
         std::abs(color.green() - expected.green()) <= 12 &&
         std::abs(color.blue() - expected.blue()) <= 12;
}

// Holds a window's frames back while it lives, as a window busy making the page that just opened
// draws its next frame late.
class FramesHeldBack : public QObject {
 public:
  explicit FramesHeldBack(QWindow& window) : window_(window) { window_.installEventFilter(this); }
  ~FramesHeldBack() override { window_.removeEventFilter(this); }
  FramesHeldBack(const FramesHeldBack&) = delete;
  FramesHeldBack& operator=(const FramesHeldBack&) = delete;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest;
  }

 private:
  QWindow& window_;
};

// The preview of the probe (on a ground of its own colour) over real libmpv, playing a channel
// whose picture is red over blue from the loopback server.
class LivePreviewCornersTest : public ScreenTest {
 protected:
  LivePreviewCornersTest() {
    useSilentMpvEngines(screen.providers(), cacheFolder.path());
    screen.providers().override(
        platformFoldersProvider,
        std::make_shared<PlatformFolders>(
            PlatformFolders{.applicationSupport = folder.path(), .temporary = folder.path()}));
    screen.providers().override(activeAccountIdProvider,
                                std::make_shared<Observable<std::optional<QString>>>(kAccount));
    channel = {
        .accountId = kAccount,
        .id = u"news"_s,
        .name = u"News"_s,
        .streamUrl = serveClip(server, u"/live/news.mp4"_s, u"red_over_blue.mp4"_s).toString(),
        .catchupDays = 0,
        .sortIndex = 0};
    zelvo::testing::waitFor(
        screen.providers().get(databaseProvider).write([this](db::Writer& writer) {
          writer.insert<db::AccountsTable>({.id = kAccount,
                                            .name = kAccount,
                                            .kind = AccountKind::m3u,
                                            .createdAt = QDateTime::fromSecsSinceEpoch(100)});
          writer.insertRow<db::ChannelsTable>(channel);
        }));
  }

  QColor colorAt(const QImage& picture, QQuickItem* item, QPointF point) {
    return picture.pixelColor(item->mapToScene(point).toPoint());
  }

  // Steps frames until the preview shows the channel's picture, which fades in on the stage's
  // time: between the shades, pure red over pure blue. The last frame is left in `picture`.
  bool showsThePicture(QQuickItem* preview, QImage& picture) {
    return waitUntil([&] {
      screen.advance(16ms);
      picture = screen.grab();
      return near(colorAt(picture, preview, {preview->width() / 2, preview->height() * 0.4}),
                  Qt::red) &&
             near(colorAt(picture, preview, {preview->width() / 2, preview->height() * 0.58}),
                  Qt::blue);
    });
  }

  QTemporaryDir folder;
  QTemporaryDir cacheFolder;
  HttpTestServer server;
  Channel channel;
};

TEST_F(LivePreviewCornersTest, TheVideoFillsTheCardCutToItsRoundedCornersWhereShadersRun) {
  screen.load(ScreenSource::file(kProbe), {{u"channel"_s, QVariant::fromValue(channel)}},
              kCompactWindow);
  QQuickItem* preview = screen.item(u"preview");
  auto* model = preview->findChild<LivePreviewModel*>(u"livePreviewModel"_s);
  ASSERT_NE(model, nullptr);
  // Before the picture fades in, the corners show what lies around the card.
  const QImage bare = screen.grab();
  ASSERT_TRUE(waitUntil([&] { return model->pictureOpacity() == 1; }));
  const qreal width = preview->width();
  const qreal height = preview->height();
  QImage picture;
  ASSERT_TRUE(showsThePicture(preview, picture));

  // Where shaders run the video is cut to the card's rounded corners; the software renderer shows
  // it square.
  const bool cut =
      screen.window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
  const qreal radius = preview->property("radius").toReal();
  // A little inside each corner's curve, on its diagonal.
  const qreal inside = radius * (1 - 1 / std::sqrt(2.0)) + 3;
  for (const QPointF corner : {QPointF(1, 1), QPointF(width - 2, 1), QPointF(1, height - 2),
                               QPointF(width - 2, height - 2)}) {
    SCOPED_TRACE(::testing::Message() << "corner " << corner.x() << ", " << corner.y());
    const bool top = corner.y() < height / 2;
    const QColor around = colorAt(bare, preview, corner);
    const QColor shown = colorAt(picture, preview, corner);
    EXPECT_EQ(near(shown, around), cut)
        << qPrintable(shown.name()) << " where the ground is " << qPrintable(around.name());
    const QPointF curve(corner.x() < width / 2 ? inside : width - 1 - inside,
                        top ? inside : height - 1 - inside);
    const QColor video = colorAt(picture, preview, curve);
    EXPECT_TRUE(top ? video.red() > 100 : video.blue() > 30)
        << "the video reaches into the curve: " << qPrintable(video.name());
  }
  // Along the edges, between the corners, the video reaches the card's border.
  EXPECT_GT(colorAt(picture, preview, {width / 2, 1}).red(), 100);
  EXPECT_GT(colorAt(picture, preview, {width / 2, height - 2}).blue(), 30);
}

// With a PIN set, a locked channel closes the preview's engine; the next unlocked channel plays in
// a new engine, which the same view shows.
TEST_F(LivePreviewCornersTest, AfterALockedChannelTheNextOneShowsItsPictureAgain) {
  screen.providers().override(secretStoreProvider,
                              std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  Channel locked = channel;
  locked.id = u"kids"_s;
  locked.name = u"Kids"_s;
  zelvo::testing::waitFor(
      screen.providers().get(databaseProvider).write([&locked](db::Writer& writer) {
        writer.insertRow<db::ChannelsTable>(locked);
        writer.insert<db::ContentLocksTable>(
            {.accountId = kAccount, .kind = LockKind::channel, .itemId = locked.id});
      }));
  ParentalService& parental = screen.providers().get(parentalProvider);
  zelvo::testing::waitFor(parental.setPin(u"1234"_s));
  parental.relock();

  screen.load(ScreenSource::file(kProbe), {{u"channel"_s, QVariant::fromValue(channel)}},
              kCompactWindow);
  QQuickItem* preview = screen.item(u"preview");
  auto* model = preview->findChild<LivePreviewModel*>(u"livePreviewModel"_s);
  ASSERT_NE(model, nullptr);
  QImage picture;
  ASSERT_TRUE(showsThePicture(preview, picture));

  QQmlProperty(screen.root(), u"channel"_s).write(QVariant::fromValue(locked));
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return model->engine() == nullptr;
  }));
  QQmlProperty(screen.root(), u"channel"_s).write(QVariant::fromValue(channel));
  EXPECT_TRUE(showsThePicture(preview, picture));
}

// Live TV opens on the account's one channel, whose stream (video alone, from the loopback server)
// libmpv has opened and found nothing to play in by the time the window draws the preview's first
// frame, the first that can turn video on. The preview plays it then, with no failure.
TEST_F(LivePreviewCornersTest, TheFirstPreviewAfterOpeningLiveTvPlays) {
  screen.setLanguage(ScreenLanguage::english);
  screen.load(ScreenSource::type(u"LiveScreen"_s), {}, kExpandedWindow);
  LivePreviewModel* model = nullptr;
  {
    const FramesHeldBack held(screen.window());
    ASSERT_TRUE(waitUntil([&] {
      model = screen.root()->findChild<LivePreviewModel*>(u"livePreviewModel"_s);
      return model != nullptr && model->engine() != nullptr;
    }));
    auto* engine = dynamic_cast<MpvEngine*>(model->engine());
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(waitUntil([&] {
      char* idle = engine->api()->getPropertyString(engine->handle(), "idle-active");
      const bool done = QByteArray(idle) == "yes";
      engine->api()->free(idle);
      return done && !requestsFor(server, u"/live/news.mp4"_s).isEmpty();
    }));
  }
  ASSERT_TRUE(settles([&] {
    return model->pictureOpacity() == 1 || model->engine()->state().value().error.has_value();
  }));
  EXPECT_EQ(model->engine()->state().value().error.value_or(QString()), QString());
  EXPECT_EQ(screen.find(u"snackMessage"), nullptr) << "no \"Stream unavailable\"";
}

}  // namespace
}  // namespace zelvo::testing
