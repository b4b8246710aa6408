#pragma once

#include <QMetaObject>
#include <array>
#include <cstddef>

class QQuickWindow;

namespace zelvo::engine {

// Marks the steps of a window's first frame in the start-up trace (core/time/startup_trace.h):
// animated, with the number of items the frame shows, then synchronised into the scene graph,
// rendered and swapped. Does nothing while the trace is off.
class FirstFrameTrace {
 public:
  explicit FirstFrameTrace(QQuickWindow& window);
  ~FirstFrameTrace();

  FirstFrameTrace(const FirstFrameTrace&) = delete;
  FirstFrameTrace& operator=(const FirstFrameTrace&) = delete;

 private:
  // Marks a step and stops following its signal.
  void markOnce(std::size_t step, const char* name, int detail = -1);

  std::array<QMetaObject::Connection, 4> steps_;
};

}  // namespace zelvo::engine
