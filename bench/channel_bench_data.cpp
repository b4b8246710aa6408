/*
 * Supplies long channel lists with logos and with a plain list to compare against. LogoServer
 * draws its pictures once, when it is built, and then answers from memory, so drawing them takes
 * no time while a list scrolls. The plain list is a piece of QML that reads its names from a
 * model, which PlainChannelNames fills on opening and empties on closing.
 */
#include "bench/channel_bench_data.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include "bench/raw_reads.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::bench {
namespace {

QByteArray logoPng(int index, LogoShape shape) {
  QImage logo(QSize(96, 96), QImage::Format_ARGB32_Premultiplied);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  // Steps the hue by 37 degrees, which shares no factor with 360, so hues repeat only after 360
  // logos: index 10 gives 370 % 360, or 10.
  painter.setBrush(QColor::fromHsl(index * 37 % 360, 170, 120));
  painter.setPen(Qt::NoPen);
  switch (shape) {
    case LogoShape::disc:
      painter.drawEllipse(QRectF(8, 8, 80, 80));
      break;
    case LogoShape::roundedRect:
      painter.drawRoundedRect(QRectF(8, 20, 80, 56), 12, 12);
      break;
  }
  // The painter has to let go of the image before it is saved.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

LogoServer::LogoServer(LogoShape shape) {
  for (int index = 0; index < kLogoAddresses; ++index) {
    server_.route(u"/logo/%1.png"_s.arg(index),
                  testing::Response{.headers = {{"Content-Type", "image/png"},
                                                {"Cache-Control", "max-age=86400"}},
                                    .body = logoPng(index, shape)});
  }
}

QString LogoServer::address(std::size_t index) const {
  // Wraps round, so channel 2005 gets /logo/5.png.
  return server_.url(u"/logo/%1.png"_s.arg(index % kLogoAddresses)).toString();
}

QByteArray plainChannelList(const QByteArray& placement, int rowHeight) {
  // `placement` is filled in first, so it must not hold a marker such as %2 itself: the second
  // arg() would replace that too.
  return QStringLiteral(R"(Loader {
    %1
    active: page.plainOpen
    sourceComponent: ListView {
      objectName: "plainList"
      clip: true
      reuseItems: true
      model: plainChannels
      delegate: Text {
        required property string display
        width: ListView.view.width
        height: %2
        leftPadding: 10
        verticalAlignment: Text.AlignVCenter
        text: display
        color: "#F5F1EB"
        elide: Text.ElideRight
        textFormat: Text.PlainText
      }
    }
  }
)")
      .arg(QString::fromUtf8(placement))
      .arg(rowHeight)
      .toUtf8();
}

void PlainChannelNames::open(const QString& databaseFile, const QString& account) {
  names_.setStringList(channelNamesRaw(databaseFile, account));
}

void PlainChannelNames::close() {
  names_.setStringList({});
}

}  // namespace zelvo::bench
