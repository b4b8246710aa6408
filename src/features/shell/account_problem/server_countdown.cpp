/*
 * Shows the seconds left as a clock text and steps them down, starting over after the last one.
 */
#include "features/shell/account_problem/server_countdown.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

QString ServerCountdown::text() const {
  return u"0:%1"_s.arg(secondsLeft_, 2, 10, QLatin1Char('0'));
}

bool ServerCountdown::tick() {
  if (secondsLeft_ > 1) {
    --secondsLeft_;
    return false;
  }
  restart();
  return true;
}

}  // namespace zelvo
