#include "features/dev/gallery_samples.h"

#include <QColor>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QVariant gradientOf(QRgb light, QRgb dark) {
  return QVariant::fromValue(LogoGradient{QColor(light), QColor(dark)});
}

}  // namespace

QVariantList GallerySamples::channelRows() const {
  return {
      QVariantMap{{u"number"_s, u"101"_s},
                  {u"name"_s, u"Meridian News"_s},
                  {u"gradient"_s, gradientOf(0x2F7DFF, 0x13306B)},
                  {u"quality"_s, u"HD"_s},
                  {u"subtitle"_s, u"The Evening Bulletin · 20:00–21:00"_s},
                  {u"progress"_s, 0.75},
                  {u"playing"_s, false},
                  {u"locked"_s, false},
                  {u"tapText"_s, u"Open Meridian News"_s}},
      QVariantMap{{u"number"_s, u"102"_s},
                  {u"name"_s, u"Pulse Sports 1"_s},
                  {u"gradient"_s, QVariant::fromValue(sportsGradient())},
                  {u"quality"_s, u"FHD"_s},
                  {u"subtitle"_s, u"Coastal FC vs Northern United"_s},
                  {u"progress"_s, 0.12},
                  {u"playing"_s, true},
                  {u"locked"_s, false},
                  {u"tapText"_s, u"Open Pulse Sports 1"_s}},
      QVariantMap{{u"number"_s, u"190"_s},
                  {u"name"_s, u"Late Night Cinema"_s},
                  {u"gradient"_s, gradientOf(0x5A5A6E, 0x1E1E28)},
                  {u"quality"_s, u"HD"_s},
                  {u"subtitle"_s, u"Locked by parental control"_s},
                  {u"progress"_s, 0.0},
                  {u"playing"_s, false},
                  {u"locked"_s, true},
                  {u"tapText"_s, u"Open PIN entry"_s}},
  };
}

QVariantList GallerySamples::channelTiles() const {
  return {
      QVariantMap{{u"name"_s, u"Meridian"_s}, {u"gradient"_s, gradientOf(0x2F7DFF, 0x13306B)}},
      QVariantMap{{u"name"_s, u"Cine Prime"_s}, {u"gradient"_s, gradientOf(0xFF7A3D, 0x6B1E05)}},
      QVariantMap{{u"name"_s, u"Kitezoo"_s}, {u"gradient"_s, gradientOf(0xFFB547, 0x7A4A0B)}},
      QVariantMap{{u"name"_s, u"Wave"_s}, {u"gradient"_s, gradientOf(0xE2508F, 0x4E1235)}},
      QVariantMap{{u"name"_s, u"Atlas Docs"_s}, {u"gradient"_s, QVariant()}},
  };
}

LogoGradient GallerySamples::sportsGradient() const {
  return {QColor(0x2F, 0xBF, 0x71), QColor(0x0E, 0x4A, 0x2B)};
}

}  // namespace zelvo
