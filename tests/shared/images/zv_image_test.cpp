#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "data/images/decoded_picture_cache.h"
#include "data/images/image_downloads.h"
#include "data/providers/core_providers.h"
#include "data/repositories/image_cache.h"
#include "data/repositories/repository_providers.h"
#include "shared/images/zv_image_cache.h"
#include "shared/images/zv_picture_gate.h"
#include "support/http_test_server.h"
#include "support/message_log.h"
#include "support/screen_test.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kImageProbe = testsFileUrl(u"shared/images/ImageProbe.qml");

// Image.Status
constexpr int kNull = 0;
constexpr int kReady = 1;
constexpr int kLoading = 2;
constexpr int kError = 3;

QByteArray pngOf(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(0xFF, 0x7A, 0x3D));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A picture with its right half see-through.
QByteArray halfClearPng(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(QColor(0xFF, 0x7A, 0x3D));
  for (int y = 0; y < size.height(); ++y) {
    for (int x = size.width() / 2; x < size.width(); ++x) {
      image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

int regularFilesIn(const QString& folder) {
  int count = 0;
  for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
       it.hasNext(); it.next()) {
    ++count;
  }
  return count;
}

class ZvImageTest : public ScreenTest {
 protected:
  ZvImageTest() {
    screen.providers().override(
        platformFoldersProvider,
        std::make_shared<PlatformFolders>(
            PlatformFolders{.applicationSupport = folder.path(), .temporary = folder.path()}));
    server.route(u"/poster.png"_s, Response{.body = pngOf({600, 900})});
  }

  QString address(const QString& target) const { return server.url(target).toString(); }

  void load(const QStringList& sources, QVariantMap properties = {}) {
    properties.insert(u"sources"_s, sources);
    screen.load(ScreenSource::file(kImageProbe), properties, kCompactWindow);
  }

  QQuickItem* image(int index) const {
    return screen.item(QString(u"image"_s + QString::number(index)));
  }
  int status(int index) const { return image(index)->property("status").toInt(); }
  QQuickItem* part(int index, QStringView name) const {
    for (QQuickItem* item : screen.findAll(name)) {
      if (image(index)->isAncestorOf(item)) {
        return item;
      }
    }
    throw std::runtime_error("no such part");
  }
  // Whether the image shows the probe's fallback (rather than nothing or its empty box).
  bool fallbackShown(int index) const {
    const auto* shown = part(index, u"imageFallback")->property("item").value<QObject*>();
    return shown != nullptr && shown->objectName() == u"fallback"_s;
  }
  bool skeletonShown(int index) const { return part(index, u"imageSkeleton")->isVisible(); }
  qreal pictureOpacity(int index) const { return part(index, u"imagePicture")->opacity(); }
  bool settles(int index) {
    return waitUntil([&] { return status(index) != kLoading; });
  }

  ImageCache& cache() { return screen.providers().get(imageCacheProvider); }

  // A picture that is not in memory yet fades in once it arrives, over `fade`.
  void expectSkeletonThenFadeIn(std::chrono::milliseconds fade) {
    ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 1; }));
    EXPECT_EQ(image(0)->property("status").toInt(), kLoading);
    server.releaseStalls();
    ASSERT_TRUE(waitUntil([&] { return image(0)->property("status").toInt() != kLoading; }));
    EXPECT_EQ(image(0)->property("status").toInt(), kReady);
    screen.advance(fade - 3 * kFrame);
    EXPECT_LT(screen.item(u"imagePicture")->opacity(), 1);
    EXPECT_FALSE(screen.item(u"imageSkeleton")->isVisible()) << "gone at once";
    screen.advance(4 * kFrame);
    EXPECT_EQ(screen.item(u"imagePicture")->opacity(), 1);
  }

  QTemporaryDir folder;
  HttpTestServer server;
};

TEST_F(ZvImageTest, EmptyAndAssetSourcesMakeNoRequests) {
  load({u""_s, u"assets/test/probe.png"_s, address(u"/poster.png"_s)});
  EXPECT_EQ(status(0), kNull);
  EXPECT_TRUE(fallbackShown(0));
  EXPECT_FALSE(skeletonShown(0)) << "no loading state without a source";
  EXPECT_FALSE(skeletonShown(1)) << "own pictures show no skeleton";
  EXPECT_TRUE(skeletonShown(2));

  ASSERT_TRUE(settles(1));
  ASSERT_TRUE(settles(2));
  EXPECT_EQ(status(1), kReady);
  EXPECT_EQ(status(2), kReady);
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requests()[0].path, u"/poster.png"_s) << "only the network picture asked";
}

// Playlists write logo and poster addresses with spaces and bars as they are.
TEST_F(ZvImageTest, AddressesWithSpacesAndBarsLoadTheirPicture) {
  server.route(u"/logos/Sky Sports 1.png"_s, Response{.body = pngOf({64, 64})});
  server.route(u"/posters/a|b.png"_s, Response{.body = pngOf({64, 96})});
  const QString origin = u"http://127.0.0.1:"_s + QString::number(server.port());
  load({origin + u"/logos/Sky Sports 1.png"_s, origin + u"/posters/a|b.png"_s});
  for (int index = 0; index < 2; ++index) {
    ASSERT_TRUE(settles(index));
    EXPECT_EQ(status(index), kReady) << index;
    EXPECT_FALSE(fallbackShown(index)) << index;
  }
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ZvImageTest, RefusedSourcesShowTheFallbackOpenNoFileAndSendNothing) {
  const QString localPicture = folder.filePath(u"local.png"_s);
  {
    QFile file(localPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngOf({8, 8}));
  }
  const QString authority = u"127.0.0.1:"_s + QString::number(server.port());
  const QStringList refused = {
      u"file:///etc/hostname"_s,
      QUrl::fromLocalFile(localPicture).toString(),
      u"qrc:/zelvo/assets/test/probe.png"_s,
      u"qrc:/x.png"_s,
      u"data:image/png;base64,"_s + QString::fromLatin1(pngOf({8, 8}).toBase64()),
      u"\\\\"_s + authority + u"\\share\\poster.png"_s,
      u"file://"_s + authority + u"/poster.png"_s,
      u"//"_s + authority + u"/poster.png"_s,
      u"poster.png"_s,
      u"assets/../probe.png"_s,
  };
  // A network picture last: once it shows, anything the others sent would have arrived first.
  load(refused + QStringList{address(u"/poster.png"_s)});
  for (int index = 0; index < refused.size(); ++index) {
    SCOPED_TRACE(refused[index].left(60).toStdString());
    EXPECT_EQ(status(index), kError);
    EXPECT_TRUE(fallbackShown(index));
    EXPECT_FALSE(skeletonShown(index));
  }
  ASSERT_TRUE(settles(refused.size()));
  screen.advance(700ms);
  for (int index = 0; index < refused.size(); ++index) {
    EXPECT_EQ(status(index), kError) << refused[index].left(60).toStdString();
  }
  EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ZvImageTest, ANetworkPictureShowsASkeletonWhileLoadingThenFadesInAtItsLaidOutWidth) {
  server.route(u"/slow.png"_s, Response{.body = pngOf({600, 900}),
                                        .interruption = Interruption::stallBeforeHeaders()});
  load({address(u"/slow.png"_s)});
  EXPECT_TRUE(skeletonShown(0));
  EXPECT_FALSE(fallbackShown(0));
  expectSkeletonThenFadeIn(600ms);
  EXPECT_EQ(screen.item(u"imagePicture")->property("sourceSize").toSize(), QSize(120, 180))
      << "decoded at the width it is shown at";
}

TEST_F(ZvImageTest, UnderReduceMotionThePictureFadesInOver240Ms) {
  screen.setReduceMotion(true);
  server.route(u"/slow.png"_s, Response{.body = pngOf({600, 900}),
                                        .interruption = Interruption::stallBeforeHeaders()});
  load({address(u"/slow.png"_s)});
  expectSkeletonThenFadeIn(240ms);
}

TEST_F(ZvImageTest, APictureWaitingInMemoryShowsAtOnce) {
  load({address(u"/poster.png"_s)});
  ASSERT_TRUE(settles(0));
  QObject* probe = screen.root();
  probe->setProperty("sources", QStringList{address(u"/poster.png"_s), u"assets/test/probe.png"_s});
  EXPECT_FALSE(skeletonShown(0));
  ASSERT_TRUE(settles(0));
  EXPECT_EQ(pictureOpacity(0), 1) << "no fade";
  EXPECT_EQ(server.requests().size(), 1);
}

// A picture not waiting in memory is asked for once its image has stayed in view for a frame: the
// frame that shows the image, then the next one begins. A cell that a fast scroll carries past
// within a frame, its address changing with every frame, asks for nothing meanwhile.
TEST_F(ZvImageTest, APictureIsAskedForOnceItsImageHasStayedInViewForAFrame) {
  const auto pictures = std::make_shared<ImageCache>(folder.path());
  pictures->pictures()->insert(u"kept"_s, QImage(QSize(8, 8), QImage::Format_RGB32));
  ZvImageCache images(pictures);
  QQuickWindow window;
  window.resize(200, 200);
  ZvPictureGate gate(window.contentItem());
  gate.setSize(QSizeF(20, 30));
  gate.setCache(&images);
  const auto frameBegins = [&] { Q_EMIT window.afterAnimating(); };
  const QString first = u"image://zvimage/first"_s;

  gate.setWanted(first);
  EXPECT_EQ(gate.address(), QString());
  frameBegins();
  EXPECT_EQ(gate.address(), QString()) << "the frame that shows it";
  frameBegins();
  EXPECT_EQ(gate.address(), first);

  for (const QString& passing : {u"image://zvimage/second"_s, u"image://zvimage/third"_s}) {
    gate.setWanted(passing);
    EXPECT_EQ(gate.address(), QString()) << "the last picture goes at once";
    frameBegins();
  }
  EXPECT_EQ(gate.address(), QString());
  frameBegins();
  EXPECT_EQ(gate.address(), u"image://zvimage/third"_s);

  gate.setWanted(u"image://zvimage/kept"_s);
  EXPECT_EQ(gate.address(), u"image://zvimage/kept"_s) << "waiting in memory: at once";
  gate.setWanted(QString());
  EXPECT_EQ(gate.address(), QString());

  gate.setPosition(QPointF(200, 40));
  gate.setWanted(first);
  frameBegins();
  frameBegins();
  EXPECT_EQ(gate.address(), QString()) << "beside the window, in no view";
  gate.setPosition(QPointF(190, 40));
  frameBegins();
  EXPECT_EQ(gate.address(), QString());
  frameBegins();
  EXPECT_EQ(gate.address(), first) << "partly in view";

  ZvPictureGate outside;
  outside.setSize(QSizeF(20, 30));
  outside.setCache(&images);
  outside.setWanted(first);
  frameBegins();
  frameBegins();
  EXPECT_EQ(outside.address(), QString()) << "in no window, in no view";
  outside.setParentItem(window.contentItem());
  frameBegins();
  frameBegins();
  EXPECT_EQ(outside.address(), first);
}

TEST_F(ZvImageTest, AFailedPictureShowsTheFallbackOrTheEmptyBoxAndPrintsNothing) {
  server.route(u"/missing.png"_s, Response{.status = 404, .body = "not found"});
  server.route(u"/broken.png"_s, Response{.body = "<html>no picture</html>"});
  const MessageLog log;
  load({address(u"/missing.png"_s), address(u"/broken.png"_s)});
  ASSERT_TRUE(settles(0));
  ASSERT_TRUE(settles(1));
  for (int index = 0; index < 2; ++index) {
    EXPECT_EQ(status(index), kError);
    EXPECT_TRUE(fallbackShown(index));
    EXPECT_FALSE(skeletonShown(index));
  }
  screen.root()->setProperty("withFallback", false);
  EXPECT_TRUE(part(0, u"imageEmptyBox")->isVisible());
  EXPECT_EQ(part(0, u"imageEmptyBox")->size(), image(0)->size());
  EXPECT_TRUE(MessageLog::all().isEmpty()) << MessageLog::all().join(u'\n').toStdString();
}

// What lies under an image need not be drawn while the image paints its box opaquely: the
// shimmering skeleton, the empty box, and a finished covering picture without see-through parts.
TEST_F(ZvImageTest, AnImageIsOpaqueWhileItsSkeletonShimmersAndOnceAnOpaquePictureHasFadedIn) {
  server.route(u"/slow.png"_s, Response{.body = pngOf({600, 900}),
                                        .interruption = Interruption::stallBeforeHeaders()});
  server.route(u"/clear.png"_s, Response{.body = halfClearPng({600, 900})});
  server.route(u"/missing.png"_s, Response{.status = 404, .body = "not found"});
  load({address(u"/slow.png"_s), address(u"/clear.png"_s), address(u"/missing.png"_s)},
       {{u"radius"_s, 14}, {u"withFallback"_s, false}});
  const auto opaque = [&](int index) { return image(index)->property("opaque").toBool(); };
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 1; }));
  EXPECT_TRUE(opaque(0)) << "the skeleton";
  screen.setReduceMotion(true);
  EXPECT_FALSE(opaque(0)) << "the skeleton breathes instead";
  screen.setReduceMotion(false);

  server.releaseStalls();
  ASSERT_TRUE(settles(0));
  ASSERT_TRUE(settles(1));
  ASSERT_TRUE(settles(2));
  EXPECT_FALSE(opaque(0)) << "fading in";
  screen.advance(700ms);
  EXPECT_TRUE(opaque(0));
  EXPECT_FALSE(opaque(1)) << "half see-through";
  EXPECT_TRUE(opaque(2)) << "the empty box";

  screen.root()->setProperty("withFallback", true);
  EXPECT_FALSE(opaque(2)) << "a fallback may be see-through";
}

TEST_F(ZvImageTest, ImagesOfOneAddressShareOneRequestCancelledWhenTheLastOneGoes) {
  server.route(u"/slow.png"_s, Response{.body = pngOf({600, 900}),
                                        .interruption = Interruption::stallBeforeHeaders()});
  const QString slow = address(u"/slow.png"_s);
  load({slow, slow, slow, slow}, {{u"widths"_s, QVariantList{120, 120, 60, 90}}});
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 1; }));
  screen.advance(100ms);
  EXPECT_EQ(server.requests().size(), 1);

  screen.root()->setProperty("sources", QStringList{});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the delegates go
  ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
  EXPECT_EQ(cache().downloads()->tally(), (DownloadTally{.started = 1, .cancelled = 1}));
}

TEST_F(ZvImageTest, AfterClearingTheStorageAShownPictureReloadsWithExactlyOneNewRequest) {
  int served = 0;
  server.route(u"/logo.png"_s, [&](const Request&) {
    // The reload waits until the cleared storage is measured.
    return Response{.body = pngOf({64, 64}),
                    .interruption = ++served > 1 ? std::optional(Interruption::stallBeforeHeaders())
                                                 : std::nullopt};
  });
  load({address(u"/logo.png"_s)});
  ASSERT_TRUE(settles(0));
  ASSERT_EQ(status(0), kReady);
  StorageRepository& storage = screen.providers().get(storageRepositoryProvider);
  EXPECT_GT(regularFilesIn(cache().folder()), 0);
  EXPECT_GT(zelvo::testing::waitFor(storage.usage()).images, 0);

  zelvo::testing::waitFor(storage.clear());
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 1; }));
  EXPECT_EQ(zelvo::testing::waitFor(storage.usage()).images, 0);
  server.releaseStalls();
  ASSERT_TRUE(waitUntil([&] { return served == 2 && status(0) == kReady; }));
  screen.advance(700ms);
  EXPECT_EQ(server.requests().size(), 2);
  EXPECT_EQ(pictureOpacity(0), 1);
}

}  // namespace
}  // namespace zelvo::testing
