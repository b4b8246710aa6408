/*
 * Asks Windows whether client-area animations are on; a failed query, or another platform, counts
 * as motion not reduced.
 */
#include "shared/design/reduce_motion.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zelvo {

bool platformReducesMotion() {
#ifdef Q_OS_WIN
  BOOL animationsOn = TRUE;
  if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animationsOn, 0) == 0)
    return false;
  return animationsOn == FALSE;
#else
  return false;
#endif
}

}  // namespace zelvo
