#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWindow;

namespace zelvo::engine {

// Places a window by its outer frame. Qt places and sizes the client area, and the frame that the
// window manager adds around it is known only once the window is on screen; so the client area
// first takes the whole rectangle, and at its first expose (while the window is still
// transparent, engine/window_reveal.h) it shrinks by the frame, the frame moves to the
// rectangle's corner and the minimum size leaves room for the frame too. Without a frame nothing
// changes.
class FrameFit final : public QObject {
 public:
  // `minimumOuter` empty for none.
  FrameFit(QWindow& window, QRect outer, QSize minimumOuter);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit();

  QWindow& window_;
  QRect outer_;
  QSize minimumOuter_;
};

}  // namespace zelvo::engine
