#include "shared/design/rounded_box_mesh.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <cmath>
#include <numbers>
#include <optional>

namespace zelvo {
namespace {

// The premultiplied colour the mesh gives the point `at`, interpolated as a rasteriser would,
// or none where no triangle covers it.
std::optional<QColor> colourAt(const RoundedBoxMesh& mesh, QPointF at) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const RoundedBoxVertex& a = mesh.vertices[mesh.indices[i]];
    const RoundedBoxVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const RoundedBoxVertex& c = mesh.vertices[mesh.indices[i + 2]];
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-9) {
      continue;
    }
    const double u = ((b.x - at.x()) * (c.y - at.y()) - (c.x - at.x()) * (b.y - at.y())) / area;
    const double v = ((c.x - at.x()) * (a.y - at.y()) - (a.x - at.x()) * (c.y - at.y())) / area;
    const double w = 1 - u - v;
    if (u < -1e-9 || v < -1e-9 || w < -1e-9) {
      continue;
    }
    const auto mix = [&](int (*channel)(QRgb)) {
      return int(std::lround(u * channel(a.premultiplied) + v * channel(b.premultiplied) +
                             w * channel(c.premultiplied)));
    };
    return QColor(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha));
  }
  return std::nullopt;
}

double trianglesArea(const RoundedBoxMesh& mesh) {
  double total = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const RoundedBoxVertex& a = mesh.vertices[mesh.indices[i]];
    const RoundedBoxVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const RoundedBoxVertex& c = mesh.vertices[mesh.indices[i + 2]];
    total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return total;
}

QColor premultiplied(const QColor& colour) {
  const QRgb rgba = qPremultiply(colour.rgba());
  return QColor(qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba));
}

// Channels within one step of each other.
void expectColour(const std::optional<QColor>& seen, const QColor& expected, const char* where) {
  ASSERT_TRUE(seen.has_value()) << where << ": nothing drawn";
  EXPECT_LE(std::abs(seen->red() - expected.red()), 1) << where;
  EXPECT_LE(std::abs(seen->green() - expected.green()), 1) << where;
  EXPECT_LE(std::abs(seen->blue() - expected.blue()), 1) << where;
  EXPECT_LE(std::abs(seen->alpha() - expected.alpha()), 1) << where;
}

struct BoxCase {
  const char* name;
  QSizeF size;
  RoundedBoxStyle style;
};

class RoundedBoxMeshTest : public ::testing::TestWithParam<BoxCase> {};

const QColor kStart(255, 122, 61, 143);
const QColor kEnd(255, 122, 61, 51);
const QColor kFill(21, 21, 27);
const QColor kBorder(255, 255, 255, 38);

// The triangles cover the box and its half-pixel fade exactly once: their areas add up to the
// rounded outline grown by half the fade (the corners' segments cut a sliver off each arc), and no
// point outside it is drawn. Inside, the colours are the fill's and the border's, with the fade
// clear at its outer edge.
TEST_P(RoundedBoxMeshTest, CoversTheRoundedBoxOnceInItsColours) {
  const BoxCase& box = GetParam();
  const RoundedBoxMesh mesh = roundedBoxMesh(box.size, box.style, 1);
  const double w = box.size.width();
  const double h = box.size.height();
  const double r = std::min({box.style.radius, w / 2, h / 2});
  const double grownRadius = r + 0.5;
  const double grown = (w + 1) * (h + 1) - (4 - std::numbers::pi) * grownRadius * grownRadius;
  EXPECT_NEAR(trianglesArea(mesh), grown, 0.02 * grown);
  EXPECT_LE(trianglesArea(mesh), grown + 1e-6) << "no triangle drawn twice";

  EXPECT_FALSE(colourAt(mesh, {-0.6, h / 2})) << "left of the fade";
  EXPECT_FALSE(colourAt(mesh, {w / 2, h + 0.6})) << "below the fade";
  if (r >= 4) {
    EXPECT_FALSE(colourAt(mesh, {0.5, 0.5})) << "outside a rounded corner";
  }
  expectColour(colourAt(mesh, {-0.5, h / 2}), QColor(0, 0, 0, 0), "the fade's outer edge");
  const double border = box.style.borderWidth;
  if (border > 0) {
    expectColour(colourAt(mesh, {w / 2, std::max(0.5, border / 2)}),
                 premultiplied(box.style.border), "the border");
  }
  const double inner = border + 0.5;
  const auto fillAt = [&](double x) {
    const double t = x / w;
    const QColor from = premultiplied(box.style.fillStart);
    const QColor to = premultiplied(box.style.fillEnd);
    return QColor(int(std::lround(from.red() + (to.red() - from.red()) * t)),
                  int(std::lround(from.green() + (to.green() - from.green()) * t)),
                  int(std::lround(from.blue() + (to.blue() - from.blue()) * t)),
                  int(std::lround(from.alpha() + (to.alpha() - from.alpha()) * t)));
  };
  if (w > 2 * inner + 2 && h > 2 * inner + 2) {
    expectColour(colourAt(mesh, {w / 2, h / 2}), fillAt(w / 2), "the middle");
    expectColour(colourAt(mesh, {inner + 1, h / 2}), fillAt(inner + 1), "the fill's left");
    expectColour(colourAt(mesh, {w - inner - 1, h / 2}), fillAt(w - inner - 1), "the fill's right");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RoundedBoxMeshTest,
    ::testing::Values(BoxCase{"upcoming", {150, 50}, {kFill, kFill, kBorder, 1, 12}},
                      BoxCase{"onAir", {300, 50}, {kStart, kEnd, kBorder, 1, 12}},
                      BoxCase{"selected", {44, 50}, {kFill, kFill, QColor(255, 122, 61), 2, 12}},
                      BoxCase{"borderless", {80, 30}, {kStart, kEnd, QColor(), 0, 8}},
                      BoxCase{"square", {60, 40}, {kFill, kFill, kBorder, 1, 0}},
                      BoxCase{"narrowerThanItsCorners", {6, 50}, {kFill, kFill, kBorder, 1, 12}},
                      BoxCase{"thinnerThanItsBorder", {30, 3}, {kFill, kFill, kBorder, 2, 12}}),
    [](const ::testing::TestParamInfo<BoxCase>& box) { return box.param.name; });

// On a ground, every point of the mesh is opaque and shows what the box blended over the ground
// shows: the ground itself at the fade's outer edge.
TEST(RoundedBoxMeshGroundTest, ABoxOnAGroundIsItsBlendOverTheGround) {
  const QColor ground(40, 40, 52);
  const RoundedBoxStyle seeThrough{kStart, kStart, kBorder, 1, 12};
  RoundedBoxStyle onGround = seeThrough;
  onGround.ground = ground;
  const RoundedBoxMesh blended = roundedBoxMesh({150, 50}, seeThrough, 1);
  const RoundedBoxMesh opaque = roundedBoxMesh({150, 50}, onGround, 1);
  for (const RoundedBoxVertex& vertex : opaque.vertices) {
    EXPECT_EQ(qAlpha(vertex.premultiplied), 255) << vertex.x << ", " << vertex.y;
  }
  const auto over = [&ground](const QColor& colour) {
    const auto channel = [&colour](int own, int below) {
      return int(std::lround(own + below * (255 - colour.alpha()) / 255.0));
    };
    return QColor(channel(colour.red(), ground.red()), channel(colour.green(), ground.green()),
                  channel(colour.blue(), ground.blue()));
  };
  const struct {
    QPointF at;
    const char* where;
  } points[] = {{{75, 25}, "the fill"},
                {{0.5, 25}, "the border"},
                {{75, -0.5}, "the fade's edge"},
                {{3.5, 3.5}, "the corner's curve"}};
  for (const auto& [at, where] : points) {
    expectColour(colourAt(opaque, at), over(*colourAt(blended, at)), where);
  }
}

TEST(RoundedBoxMeshEmptyTest, AnEmptyBoxHasNoTriangles) {
  const RoundedBoxStyle style{kFill, kFill, kBorder, 1, 12};
  EXPECT_TRUE(roundedBoxMesh({0, 50}, style, 1).indices.empty());
  EXPECT_TRUE(roundedBoxMesh({50, 0}, style, 1).indices.empty());
}

}  // namespace
}  // namespace zelvo
