/*
 * Tests the larger minimum first, so the first match wins; NaN fails both comparisons and falls
 * through.
 */
#include "shared/design/window_size.h"

#include "shared/design/design_tokens.h"

namespace zelvo {

ZvWindowSize zvWindowSizeOf(qreal width) {
  if (width >= tokens::windowExpandedMinWidth)
    return ZvWindowSize::Expanded;
  if (width >= tokens::windowMediumMinWidth)
    return ZvWindowSize::Medium;
  return ZvWindowSize::Compact;
}

}  // namespace zelvo
