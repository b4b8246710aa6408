#include "bench/channel_bench_data.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

using namespace Qt::Literals::StringLiterals;

namespace zelvo::bench {
namespace {

QByteArray logoPng(int index, LogoShape shape) {
  QImage logo(QSize(96, 96), QImage::Format_ARGB32_Premultiplied);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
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
  return server_.url(u"/logo/%1.png"_s.arg(index % kLogoAddresses)).toString();
}

}  // namespace zelvo::bench
