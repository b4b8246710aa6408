#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

struct _XDisplay;

namespace zelvo::runner {

// What a window manager and the user see of top-level windows on the X display, and what they can
// do to them. The desktop tests use it in place of a person at the screen.
class X11Desktop {
 public:
  using WindowId = unsigned long;

  X11Desktop();
  ~X11Desktop();

  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  bool connected() const { return display_ != nullptr; }
  // A window manager that follows the desktop conventions (EWMH) runs on the display.
  bool windowManagerRunning() const;

  // The application window titled `title` (its UTF-8 _NET_WM_NAME, else WM_NAME), mapped or not.
  std::optional<WindowId> windowTitled(const QString& title) const;

  // Mapped, and not made transparent (_NET_WM_WINDOW_OPACITY absent or fully opaque).
  bool isShown(WindowId window) const;
  // The ICCCM state the window manager set: 1 normal, 3 iconic, 0 withdrawn or none.
  long wmState(WindowId window) const;
  // The _NET_WM_STATE atoms, by name, e.g. "_NET_WM_STATE_FULLSCREEN".
  QStringList netWmStates(WindowId window) const;
  // The client area in root coordinates.
  QRect geometry(WindowId window) const;
  // The frame the window manager draws around it: left, right, top, bottom.
  QList<long> frameExtents(WindowId window) const;

  void iconify(WindowId window) const;
  void requestResize(WindowId window, int width, int height) const;
  // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
  void requestClose(WindowId window) const;

 private:
  std::optional<WindowId> findIn(WindowId parent, const QByteArray& title) const;
  QByteArray nameOf(WindowId window) const;
  QList<long> cardinals(WindowId window, const char* property, unsigned long type) const;
  unsigned long atom(const char* name) const;

  _XDisplay* display_;
};

}  // namespace zelvo::runner
