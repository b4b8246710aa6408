/*
 * Supplies fixed sample channels as lists of string-keyed maps, whose entries QML reads by name.
 * The gradients come from the design token tables, wrapped in a QVariant for the maps and returned
 * as a typed value by sportsGradient. Nothing is kept between calls: a read builds its result
 * anew.
 */
#include "features/dev/gallery_samples.h"

#include <QColor>
#include <QVariantMap>

#include "shared/design/design_tokens.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A sample's gradient: a row of one of the gradient tables of the design tokens.
template <typename Row>
QVariant gradientOf(const Row& row) {
  // The table rows hold packed colour numbers; fromRgba keeps their alpha, which QColor's
  // constructor from a QRgb would ignore. Any row type with light and dark members fits.
  return QVariant::fromValue(LogoGradient{QColor::fromRgba(row.light), QColor::fromRgba(row.dark)});
}

}  // namespace

QVariantList GallerySamples::channelRows() const {
  // The rows differ in state: one idle at 0.75, one playing at 0.12, one locked at 0.0. The keys
  // are the contract with QML: a key renamed only here reads as undefined there, without a compile
  // error.
  return {
      QVariantMap{{u"number"_s, u"101"_s},
                  {u"name"_s, u"Meridian News"_s},
                  {u"gradient"_s, gradientOf(tokens::logoGradients[0])},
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
                  {u"gradient"_s, gradientOf(tokens::accountGradients[4])},
                  {u"quality"_s, u"HD"_s},
                  {u"subtitle"_s, u"Locked by parental control"_s},
                  {u"progress"_s, 0.0},
                  {u"playing"_s, false},
                  {u"locked"_s, true},
                  {u"tapText"_s, u"Open PIN entry"_s}},
  };
}

QVariantList GallerySamples::channelTiles() const {
  // The last tile keeps its gradient key but holds an invalid QVariant, which QML sees as
  // undefined; a default LogoGradient would count as a value instead.
  return {
      QVariantMap{{u"name"_s, u"Meridian"_s},
                  {u"gradient"_s, gradientOf(tokens::logoGradients[0])}},
      QVariantMap{{u"name"_s, u"Cine Prime"_s},
                  {u"gradient"_s, gradientOf(tokens::logoGradients[3])}},
      QVariantMap{{u"name"_s, u"Kitezoo"_s}, {u"gradient"_s, gradientOf(tokens::logoGradients[5])}},
      QVariantMap{{u"name"_s, u"Wave"_s}, {u"gradient"_s, gradientOf(tokens::logoGradients[6])}},
      QVariantMap{{u"name"_s, u"Atlas Docs"_s}, {u"gradient"_s, QVariant()}},
  };
}

LogoGradient GallerySamples::sportsGradient() const {
  // The second sample row takes its gradient from here too, so changing this index recolours both.
  return logoGradientOf(tokens::logoGradients[1]);
}

}  // namespace zelvo
