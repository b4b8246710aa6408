/*
 * Fills the stage for a channel panel opened on a channel in the middle of a news list. A local
 * server supplies logos, and the database gets three groups of channels: thirty varied news
 * channels with a guide, a short sport group and a thousand archive channels that make a very long
 * list. The account must exist and be active before its channels are written and one of them is
 * locked. The returned properties name the channel and category to show.
 */
#include "support/screens/channel_panel_gallery_setup.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <array>
#include <optional>

#include "data/db/tables.h"
#include "data/repositories/repository_providers.h"
#include "support/container_data.h"
#include "support/http_test_server.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QString kPanelAccount = u"gallery"_s;

// A channel logo: a coloured disc with a white bar across it, on a transparent square.
QByteArray logoPicture(const QColor& color) {
  // A new QImage holds undefined pixels, so it is cleared before drawing. The disc leaves a margin
  // of 8 on each side (8 + 112 + 8 = 128). The bar is centred on 64 both ways, and its corner
  // radius of 10 is half its height, which rounds the ends fully.
  QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawEllipse(QRectF(8, 8, 112, 112));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(30, 54, 68, 20), 10, 10);
  // The painter is ended before the image is read for saving, so that the drawing is complete.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

const std::array kLogoColors{QColor(0xE5, 0x39, 0x35), QColor(0x1E, 0x88, 0xE5),
                             QColor(0x43, 0xA0, 0x47), QColor(0x8E, 0x24, 0xAA)};

// What the panel's logos come from, alive as long as the stage.
class ChannelPanelGalleryAssets : public QObject {
 public:
  // Logos are numbered from 1: the four colours become /logo/1.png to /logo/4.png.
  ChannelPanelGalleryAssets() {
    for (std::size_t i = 0; i < kLogoColors.size(); ++i) {
      server.route(u"/logo/%1.png"_s.arg(i + 1),
                   Response{.headers = {{"Content-Type", "image/png"}},
                            .body = logoPicture(kLogoColors[i])});
    }
  }

  HttpTestServer server;
};

struct GalleryChannel {
  const char16_t* name;
  const char16_t* programme;  // empty for none
};

// The position in this array decides a channel's id, number, order and logo, so inserting an entry
// shifts those after it. The locked channel (index 12) and the opened one (index 10, with the
// overlong programme title) are picked by position below.
const std::array<GalleryChannel, 30> kNews{{
    {u"Atlas News", u"Morning Briefing"},
    {u"Global Report", u"World at Noon"},
    {u"قناة النهار", u"نشرة الأخبار"},
    {u"City Pulse", u"Traffic and Weather"},
    {u"Harbour TV", u""},
    {u"Summit 24", u"Markets Today"},
    {u"Daybreak", u"The Early Edition"},
    {u"أخبار الصباح", u"حوار مفتوح"},
    {u"Metro One", u"Local Desk"},
    {u"Northern Light", u"Headlines"},
    {u"Capital Live", u"Evening News with a Very Long Title That Runs On"},
    {u"Orbit News", u"Science Hour"},
    {u"Late Night Desk", u"After Hours"},
    {u"Coastline", u""},
    {u"Meridian", u"Business Review"},
    {u"الساحل", u"تقرير خاص"},
    {u"Parliament TV", u"Question Time"},
    {u"Riverbank", u"Community Voices"},
    {u"Signal 9", u"Tech Talk"},
    {u"Lakeside", u""},
    {u"Frontline Report", u"Investigations"},
    {u"Civic Channel", u"Town Hall"},
    {u"Eastern Star", u"Culture Now"},
    {u"Weather Watch", u"Forecast"},
    {u"Ledger", u"Money Matters"},
    {u"The Wire", u"Breaking"},
    {u"Highland", u""},
    {u"المدينة", u"برنامج المساء"},
    {u"Open Record", u"Documentary"},
    {u"Nightline 2", u"Late Review"},
}};

}  // namespace

QVariantMap prepareChannelPanelGallery(ScreenStage& stage) {
  const auto& assets = stage.make<ChannelPanelGalleryAssets>();
  giveStageItsOwnData(stage);
  Providers& providers = stage.providers();
  addPlaylistAccount(providers, kPanelAccount);
  activateAccount(providers, kPanelAccount);
  const QString server = assets.server.url().toString();
  const QDateTime now = stage.time().clock().now();
  writeRows(providers, [server, now](db::Writer& writer) {
    for (int index = 0; index < int(kNews.size()); ++index) {
      // Logos go to indexes 1, 4, 7 and so on, and cycle through the four pictures: index 10 gives
      // 10 / 3 % 4 + 1 = 4, and index 13 starts again at logo 1.
      const QString id = u"news%1"_s.arg(index);
      // Every third channel has a picture; the others show their initials.
      const std::optional<QString> logo =
          index % 3 == 1 ? std::optional(server + u"logo/%1.png"_s.arg(index / 3 % 4 + 1))
                         : std::nullopt;
      writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                        .id = id,
                                        .name = QString::fromUtf16(kNews[index].name),
                                        .number = 101 + index,
                                        .logo = logo,
                                        .categoryId = u"news"_s,
                                        .sortIndex = index});
      // An empty programme writes no guide row at all, so channels such as Harbour TV have nothing
      // on air.
      const QString programme = QString::fromUtf16(kNews[index].programme);
      if (!programme.isEmpty()) {
        // The guide row is keyed by "stream:" and the channel's id, such as stream:news0, and not
        // by the bare id. It runs from 20 minutes ago to 40 minutes ahead, so a third of the hour
        // has passed.
        writer.insert<db::EpgProgrammesTable>({.accountId = kPanelAccount,
                                               .channelId = u"stream:"_s + id,
                                               .start = now.addSecs(-20 * 60),
                                               .stop = now.addSecs(40 * 60),
                                               .title = programme});
      }
    }
    // The groups keep apart in order and number: news sorts at 0 to 29 with numbers 101 to 130,
    // sport at 100 to 104 with 201 to 205, and the archive from 1000 with numbers from 1001.
    for (int index = 0; index < 5; ++index) {
      writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                        .id = u"sport%1"_s.arg(index),
                                        .name = u"Sport %1"_s.arg(index + 1),
                                        .number = 201 + index,
                                        .categoryId = u"sport"_s,
                                        .sortIndex = 100 + index});
    }
    for (int index = 0; index < 1'000; ++index) {
      writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                        .id = u"archive%1"_s.arg(index),
                                        .name = u"Archive %1"_s.arg(index + 1),
                                        .number = 1'001 + index,
                                        .categoryId = u"archive"_s,
                                        .sortIndex = 1'000 + index});
    }
  });
  // `news12` is Late Night Desk, number 113, two rows below the opened channel. Waiting here
  // ensures that the lock is stored before the page loads.
  zelvo::testing::waitFor(providers.get(lockRepositoryProvider)
                              .setLocked(kPanelAccount, LockKind::channel, u"news12"_s, true));
  // The category's name is passed along because this setup writes no category rows; `news` matches
  // the `categoryId` of the channels above.
  return {{u"channelId"_s, u"news10"_s},
          {u"categoryId"_s, u"news"_s},
          {u"categoryName"_s, u"News & Current Affairs"_s}};
}

}  // namespace zelvo::testing
