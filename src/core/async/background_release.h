#pragma once

#include <QThreadPool>
#include <utility>

namespace zelvo {

// Lets go of `value` on a worker thread of Qt's global pool, where freeing the rows of a long list
// does not hold up the UI thread. A value that others still hold is freed by the last of them.
template <typename Value>
void releaseInBackground(Value value) {
  QThreadPool::globalInstance()->start([held = std::move(value)]() mutable { held = Value(); });
}

}  // namespace zelvo
