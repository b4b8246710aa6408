#pragma once

#include <optional>

namespace zelvo::lists {

// The geometry and the animation curves of the grouped list, the state emblem, the favourite
// button and the play glow. Loop and animation values run from 0 to 1.

// ---- List row ----

inline constexpr double kRowMinHeight = 60;
inline constexpr double kRowSidePadding = 16;
inline constexpr double kRowVerticalPadding = 8;
inline constexpr double kRowSpacing = 14;
inline constexpr double kRowIconTile = 38;
inline constexpr double kRowChevronSize = 18;

// The widths of what a row shows; an absent part is std::nullopt. `start` is the leading control or
// the icon tile, `title` and `value` the natural widths of the title and value texts on one line.
struct ListRowParts {
  double width = 0;
  std::optional<double> start;
  std::optional<double> title;
  std::optional<double> value;
  std::optional<double> trailing;
  bool chevron = false;

  bool operator==(const ListRowParts&) const = default;
};

// Where each part stands, from the row's start edge (the left in a left-to-right layout): the
// start part and the title from the start, the chevron, the trailing control and the value from
// the end, 14 apart inside 16 of padding. The value is at most half the row's width, and the title
// comes first: the value takes no more than the title leaves on one line, but keeps at least a
// third of the room the two share. The title takes what is left between them, never less than
// nothing, so a long value never moves it.
struct ListRowLayout {
  double startX = 0;
  double titleX = 0;
  double titleWidth = 0;
  double valueX = 0;
  double valueWidth = 0;
  double trailingX = 0;
  double chevronX = 0;

  bool operator==(const ListRowLayout&) const = default;
};

ListRowLayout layoutListRow(const ListRowParts& parts);

// The row's height for its tallest part: that part with 8 above and below, at least 60.
double listRowHeight(double tallestPart);

// ---- State emblem ----

inline constexpr double kEmblemSide = 124;

// The dashed ring drawn over a square of side `side`: `count` arcs of `sweep` radians on a circle
// of `radius`, arc i starting at i × 2π / count (clockwise from three o'clock), so that dashes and
// gaps are equally long, about 4 pixels each.
struct DashedRing {
  double radius = 0;
  int count = 0;
  double sweep = 0;

  bool operator==(const DashedRing&) const = default;
};

DashedRing dashedRing(double side);

// The emblem icon's scale over its 1,400 ms loop: two beats (up 18 %, then 12 %) in the first
// 56 % of the loop, then rest.
double beatScale(double loop);

// ---- Favourite button ----

// How far the ring has spread at animation value `value`: over the first 70 % of the animation,
// 0 before it starts and once it has ended.
double favoriteRingProgress(double value);
// Whether the ring shows at that progress: only strictly between its ends.
bool favoriteRingShown(double progress);
double favoriteRingScale(double progress);
double favoriteRingOpacity(double progress);
// The heart's scale while the animation runs: 1 to 1.35 (30 %), to 0.9 (25 %), back to 1 (45 %),
// each step on an overshooting curve.
double favoritePopScale(double value);

// ---- Play glow ----

inline constexpr double kPlayGlowSpread = 14;

// The solid accent shadow behind a play button over its 2,400 ms loop: tight and at 55 % at the
// ends of the loop, spread 14 pixels and faded out in its middle.
double playGlowOpacity(double loop);
double playGlowSpread(double loop);

}  // namespace zelvo::lists
