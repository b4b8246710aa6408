/*
 * Paints logos and posters in memory, serves them from a loopback server and fills a channel list
 * whose logos point there. MediaGalleryAssets holds the folder, server and list together and is
 * made on the stage, so the addresses and the list pointer handed to the page stay valid while the
 * stage lives. prepareMediaGallery makes these assets first, since the folder override and the
 * logo addresses are both taken from them.
 */
#include "support/specimen/media_gallery_setup.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "data/providers/core_providers.h"
#include "shared/widgets/media/channel_list_model.h"
#include "support/http_test_server.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// The format decides what survives: PNG keeps a logo's transparency, while JPEG has none and suits
// the opaque posters.
QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A transparent logo: a coloured disc with a bold mark, as channel logos come.
QByteArray logoPng(const QColor& color, const QString& mark) {
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels; this fill is what makes the area around the disc
  // transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(color);
  painter.setPen(Qt::NoPen);
  // A margin of 16 on each side of the 256 square leaves a disc 224 across.
  painter.drawEllipse(QRectF(16, 16, 224, 224));
  QFont font;
  font.setPixelSize(110);
  font.setBold(true);
  painter.setFont(font);
  // Text is drawn with the pen, which was switched off so that the disc has no outline.
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, mark);
  painter.end();
  return encoded(image, "PNG");
}

// Poster artwork: a dark diagonal gradient with a glowing sun and a horizon.
QByteArray posterJpeg(const QColor& sky, const QColor& ground) {
  QImage image(400, 600, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 160, 600);
  gradient.setColorAt(0, sky);
  gradient.setColorAt(1, ground);
  painter.fillRect(image.rect(), gradient);
  painter.setBrush(QColor(0xFF, 0xD5, 0x8A));
  painter.setPen(Qt::NoPen);
  // The sun's lower edge is at 300 (230 + 70), 60 above the horizon at 360.
  painter.drawEllipse(QPointF(260, 230), 70, 70);
  painter.setBrush(QColor(0x0B, 0x0B, 0x12));
  // 360 + 240 reaches the image's lower edge at 600.
  painter.drawRect(0, 360, 400, 240);
  painter.end();
  return encoded(image, "JPEG");
}

// What the gallery's pictures come from: a loopback server and the image cache's folder, alive as
// long as the stage.
class MediaGalleryAssets : public QObject {
 public:
  // Paths count from 1 while the arrays count from 0, so the first logo is /logo/1.png. The
  // pictures are painted once, here, and served from memory.
  MediaGalleryAssets() {
    const std::array logos{std::pair{QColor(0xE2, 0x50, 0x8F), u"1"_s},
                           std::pair{QColor(0x2F, 0x7D, 0xFF), u"N"_s},
                           std::pair{QColor(0x2F, 0xBF, 0x71), u"S"_s}};
    for (std::size_t i = 0; i < logos.size(); ++i) {
      server.route(u"/logo/%1.png"_s.arg(i + 1),
                   Response{.headers = {{"Content-Type", "image/png"}},
                            .body = logoPng(logos[i].first, logos[i].second)});
    }
    const std::array posters{std::pair{QColor(0x7A, 0x2E, 0x12), QColor(0x1E, 0x0A, 0x05)},
                             std::pair{QColor(0x1E, 0x3A, 0x5C), QColor(0x05, 0x0A, 0x14)},
                             std::pair{QColor(0x4E, 0x12, 0x35), QColor(0x10, 0x05, 0x0C)},
                             std::pair{QColor(0x0F, 0x4C, 0x4A), QColor(0x03, 0x10, 0x10)}};
    for (std::size_t i = 0; i < posters.size(); ++i) {
      server.route(u"/poster/%1.jpg"_s.arg(i + 1),
                   Response{.headers = {{"Content-Type", "image/jpeg"}},
                            .body = posterJpeg(posters[i].first, posters[i].second)});
    }
    // An address that answers 404, for the look of a logo that fails to load.
    server.route(u"/logo/missing.png"_s, Response{.status = 404, .body = "not here"});
  }

  // Members are destroyed in reverse order, so the list and the server are gone before the folder
  // is removed.
  QTemporaryDir folder;
  HttpTestServer server;
  ChannelListModel channels;
};

}  // namespace

QVariantMap prepareMediaGallery(ScreenStage& stage) {
  auto& assets = stage.make<MediaGalleryAssets>();
  stage.providers().override(
      platformFoldersProvider,
      std::make_shared<PlatformFolders>(PlatformFolders{.applicationSupport = assets.folder.path(),
                                                        .temporary = assets.folder.path()}));
  // The page reads the list; the stage keeps it.
  QQmlEngine::setObjectOwnership(&assets.channels, QQmlEngine::CppOwnership);
  // The paths appended below have no leading slash, so this address has to end in one.
  const QString server = assets.server.url().toString();
  // Each entry shows another case: playing and favourite at once, plain, locked with a logo that
  // fails, and a three-digit number with an Arabic name and neither logo nor subtitle.
  assets.channels.setEntries({
      {.number = 1,
       .flags = ChannelListEntry::playing | ChannelListEntry::favorite,
       .name = u"Nova Sports 1"_s,
       .logo = QString(server + u"logo/1.png"_s),
       .subtitle = u"Champions League: Final"_s},
      {.number = 2,
       .flags = 0,
       .name = u"News One"_s,
       .logo = QString(server + u"logo/2.png"_s),
       .subtitle = u"Evening news"_s},
      {.number = 3,
       .flags = ChannelListEntry::locked,
       .name = u"Cinema Nights"_s,
       .logo = QString(server + u"logo/missing.png"_s),
       .subtitle = u"The Long Road Home"_s},
      {.number = 114,
       .flags = ChannelListEntry::favorite,
       .name = u"قناة الأخبار"_s,
       .logo = {},
       .subtitle = {}},
  });
  // The server's address goes along because the posters appear in no list entry; a page can reach
  // them as poster/1.jpg to poster/4.jpg below it.
  return {{u"server"_s, server}, {u"channels"_s, QVariant::fromValue<QObject*>(&assets.channels)}};
}

}  // namespace zelvo::testing
