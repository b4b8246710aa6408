#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWindow;

namespace zelvo::engine {

// Places a window by its outer frame. Qt places and sizes the client area, and the frame that the
// window manager adds around it is known only once the window is on screen; so the client area
// first takes the whole rectangle, and once the frame is known (at an expose, while the window is
// still transparent, engine/window_reveal.h) it shrinks by the frame and the frame moves to the
// rectangle's corner. The minimum size leaves room for the frame too, again whenever the frame
// changes. Without a frame nothing changes.
class FrameFit final : public QObject {
 public:
  // `minimumOuter` empty for none.
  FrameFit(QWindow& window, QRect outer, QSize minimumOuter);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(const QMargins& frame);

  QWindow& window_;
  QRect outer_;
  QSize minimumOuter_;
  QMargins frame_;
  bool placed_ = false;
};

}  // namespace zelvo::engine
