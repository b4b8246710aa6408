#pragma once

#include <QPainterPath>
#include <cstddef>
#include <span>

#include "shared/design/icons/icon_table.h"

namespace zelvo {

// The icon's data: its names, operations, mirroring and label.
const ZvIconData& zvIconData(ZvIcons icon);

// Turns a path program (see ZvIconOp) into a path with the non-zero winding fill rule. A program
// cut short inside an operation ends the path there: the numbers that are there are never read
// past. Opcodes that are not numbers, or not 0, 1 or 2, close the current contour.
QPainterPath decodeIconProgram(std::span<const double> program);

// The decoded path of one operation of an icon, decoded once for the life of the process.
const QPainterPath& zvIconPath(ZvIcons icon, std::size_t operation);

}  // namespace zelvo
