/*
 * Finds windows on an X display and reads or changes their state through Xlib. A caller gets an id
 * from windowTitled, which walks the window tree from the root, and passes it to the other
 * methods. Lists of 32-bit items, such as states, opacity and frame sizes, are all read through
 * `cardinals`. The methods share one display connection, held from constructor to destructor. A
 * window that has vanished gives an empty or zero answer, which relies on the error handler
 * installed by the constructor.
 */
#include "tests/runner/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace zelvo::runner {
namespace {

// Windows come and go while the tree is walked, so a request about one may find it already gone.
// That is "not this window" for the walk; Xlib's default handler would end the program instead.
int ignoreVanishedWindows(Display* display, XErrorEvent* error) {
  // After this returns, the Xlib call that failed reports failure to its caller, which turns it
  // into an empty result.
  if (error->error_code == BadWindow)
    return 0;
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s\n", text);
  std::abort();
}

// An X property of 32-bit items: Xlib hands each item over as a long.
struct Property {
  // Owns the memory Xlib allocated, so every return path in `cardinals` frees it. `count` is in
  // items, not bytes.
  unsigned char* data = nullptr;
  unsigned long count = 0;

  ~Property() {
    if (data != nullptr)
      XFree(data);
  }
  const long* items() const { return reinterpret_cast<const long*>(data); }
};

}  // namespace

X11Desktop::X11Desktop() : display_(XOpenDisplay(nullptr)) {
  // Xlib keeps one error handler for the whole process, so this also covers any other display
  // connection in it.
  XSetErrorHandler(ignoreVanishedWindows);
}

X11Desktop::~X11Desktop() {
  if (display_ != nullptr)
    XCloseDisplay(display_);
}

unsigned long X11Desktop::atom(const char* name) const {
  // False means the atom is created if the server does not know it yet.
  return XInternAtom(display_, name, False);
}

bool X11Desktop::windowManagerRunning() const {
  // A window manager that follows the EWMH standard sets this property on the root window.
  return !cardinals(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).isEmpty();
}

std::optional<X11Desktop::WindowId> X11Desktop::windowTitled(const QString& title) const {
  // Waits until the server has handled the requests sent so far, so the walk sees their effect.
  XSync(display_, False);
  return findIn(DefaultRootWindow(display_), title.toUtf8());
}

// Prefers the UTF-8 title and falls back to the older WM_NAME. The length of 1024 counts 32-bit
// units, so up to 4096 bytes are read.
QByteArray X11Desktop::nameOf(WindowId window) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, window, atom("_NET_WM_NAME"), 0, 1024, False,
                         atom("UTF8_STRING"), &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    const QByteArray name(reinterpret_cast<const char*>(data), qsizetype(count));
    XFree(data);
    return name;
  }
  XTextProperty text;
  if (XGetWMName(display_, window, &text) == 0 || text.value == nullptr)
    return {};
  const QByteArray name(reinterpret_cast<const char*>(text.value), qsizetype(text.nitems));
  XFree(text.value);
  return name;
}

// Goes depth first and tests each child before its descendants. The depth is needed because a
// window manager usually puts a window inside a frame of its own, so it is no longer a direct
// child of the root.
std::optional<X11Desktop::WindowId> X11Desktop::findIn(WindowId parent,
                                                       const QByteArray& title) const {
  Window root = 0;
  Window ancestor = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // The parent may vanish during the walk. That ends this branch, and the caller goes on with the
  // next sibling.
  if (XQueryTree(display_, parent, &root, &ancestor, &children, &count) == 0)
    return std::nullopt;
  std::optional<WindowId> found;
  for (unsigned int index = 0; index < count && !found; ++index) {
    if (nameOf(children[index]) == title)
      found = children[index];
    else
      found = findIn(children[index], title);
  }
  if (children != nullptr)
    XFree(children);
  return found;
}

// Returns at most 64 items. The result is empty if the window is gone, or the property is missing
// or has another type. The format check matters because only 32-bit items are stored as longs.
QList<long> X11Desktop::cardinals(WindowId window, const char* property, unsigned long type) const {
  Atom actualType = 0;
  int format = 0;
  unsigned long after = 0;
  Property value;
  if (XGetWindowProperty(display_, window, atom(property), 0, 64, False, type, &actualType, &format,
                         &value.count, &after, &value.data) != Success ||
      format != 32)
    return {};
  return QList<long>(value.items(), value.items() + value.count);
}

// Viewable means that the window and all its ancestors are mapped. A window with an opacity below
// the maximum, for example 0x7FFFFFFF while it fades in, does not count as shown; one without the
// property is opaque.
bool X11Desktop::isShown(WindowId window) const {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
      attributes.map_state != IsViewable)
    return false;
  const QList<long> opacity = cardinals(window, "_NET_WM_WINDOW_OPACITY", XA_CARDINAL);
  // Xlib widens each 32-bit item to a long, with its sign: keep the low 32 bits.
  return opacity.isEmpty() ||
         (static_cast<unsigned long>(opacity.first()) & 0xFFFFFFFFul) == 0xFFFFFFFFul;
}

// The property's type is an atom of the same name. ICCCM gives 1 for normal and 3 for iconic; 0
// means withdrawn, which also fits a window without the property.
long X11Desktop::wmState(WindowId window) const {
  const QList<long> state = cardinals(window, "WM_STATE", atom("WM_STATE"));
  return state.isEmpty() ? 0 : state.first();
}

QStringList X11Desktop::netWmStates(WindowId window) const {
  QStringList names;
  for (const long state : cardinals(window, "_NET_WM_STATE", XA_ATOM)) {
    char* name = XGetAtomName(display_, static_cast<Atom>(state));
    if (name != nullptr) {
      names.append(QString::fromLatin1(name));
      XFree(name);
    }
  }
  return names;
}

QRect X11Desktop::geometry(WindowId window) const {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0)
    return {};
  int x = 0;
  int y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, often a frame, so the window's own
  // corner is translated to the root. A borderless window at (4, 24) in a frame at (100, 50) gives
  // (104, 74).
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

// EWMH orders the four widths left, right, top, bottom.
QList<long> X11Desktop::frameExtents(WindowId window) const {
  return cardinals(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

void X11Desktop::iconify(WindowId window) const {
  XIconifyWindow(display_, window, DefaultScreen(display_));
  // Sends the request without waiting for it. The window manager acts on it later, so the new
  // state has to be awaited.
  XFlush(display_);
}

void X11Desktop::requestResize(WindowId window, int width, int height) const {
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFlush(display_);
}

// Asks the program to close its window, as a title bar's close button does, so it can run its own
// closing steps. With no event mask, the event goes to the client that created the window.
void X11Desktop::requestClose(WindowId window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = atom("WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

}  // namespace zelvo::runner
