/*
 * Sorts a width into one of three classes, testing Expanded first; both minimum widths are
 * inclusive.
 */
#include "core/design/window_size.h"

#include "core/design/design_tokens.h"

namespace zelvo {

ZvWindowSize zvWindowSizeOf(qreal width) {
  if (width >= tokens::windowExpandedMinWidth)
    return ZvWindowSize::Expanded;
  if (width >= tokens::windowMediumMinWidth)
    return ZvWindowSize::Medium;
  return ZvWindowSize::Compact;
}

}  // namespace zelvo
