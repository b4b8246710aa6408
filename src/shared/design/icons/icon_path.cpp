/*
 * Decodes the icon table's number programs into painter paths and hands them out by icon and
 * operation. The first request decodes the whole table; later ones return references into that
 * store, which is not changed again. The enum's value serves as the index into both the table and
 * the decoded paths.
 */
#include "shared/design/icons/icon_path.h"

#include <vector>

namespace zelvo {
namespace {

enum class Opcode { move, line, cubic, close };

// The opcode is the integer part of the number at the read position: (-1, 1) moves, [1, 2) draws a
// line, [2, 3) a cubic; anything else, not a number included, closes the contour.
Opcode opcodeOf(double value) {
  if (value > -1 && value < 1) {
    return Opcode::move;
  }
  if (value >= 1 && value < 2) {
    return Opcode::line;
  }
  if (value >= 2 && value < 3) {
    return Opcode::cubic;
  }
  return Opcode::close;
}

std::vector<std::vector<QPainterPath>> decodeAll() {
  std::vector<std::vector<QPainterPath>> icons;
  icons.reserve(icon_table::kIcons.size());
  for (const ZvIconData& icon : icon_table::kIcons) {
    std::vector<QPainterPath>& paths = icons.emplace_back();
    for (const ZvIconOp& op : icon.ops) {
      // One path is added per operation, even an empty one, so indexes match those of the icon's
      // operations.
      paths.push_back(decodeIconProgram(op.program));
    }
  }
  return icons;
}

}  // namespace

const ZvIconData& zvIconData(ZvIcons icon) {
  return icon_table::kIcons[static_cast<std::size_t>(icon)];
}

// Reads one operation per round. For 0, 4, 4, 1, 20, 4, 3 it moves to (4, 4), draws a line to (20,
// 4) at index 3, closes at index 6 and ends at 7.
QPainterPath decodeIconProgram(std::span<const double> program) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  std::size_t at = 0;
  while (at < program.size()) {
    const Opcode opcode = opcodeOf(program[at]);
    const std::size_t numbers = opcode == Opcode::cubic                            ? 6
                                : opcode == Opcode::move || opcode == Opcode::line ? 2
                                                                                   : 0;
    // The loop condition keeps this subtraction from wrapping below zero. A program of 1, 5 has
    // one number left where a line needs two, so it stops.
    if (program.size() - at - 1 < numbers) {
      break;  // cut short inside the operation
    }
    const double* value = program.data() + at + 1;
    switch (opcode) {
      case Opcode::move:
        path.moveTo(value[0], value[1]);
        break;
      case Opcode::line:
        path.lineTo(value[0], value[1]);
        break;
      case Opcode::cubic:
        path.cubicTo(value[0], value[1], value[2], value[3], value[4], value[5]);
        break;
      case Opcode::close:
        path.closeSubpath();
        break;
    }
    at += 1 + numbers;
  }
  return path;
}

// The operation must be below the icon's number of operations; the index is not checked.
const QPainterPath& zvIconPath(ZvIcons icon, std::size_t operation) {
  static const std::vector<std::vector<QPainterPath>> paths = decodeAll();
  return paths[static_cast<std::size_t>(icon)][operation];
}

}  // namespace zelvo
