// Waits for a top-level window with the given title on the X display, prints its size, and asks it
// to close the way a window manager does (WM_DELETE_WINDOW). Exits with 1 when no such window
// appears within the given number of seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

// Windows come and go while the tree is walked, so a request about one may find it already gone.
// That is "not this window" for the walk; Xlib's default handler would end the program instead.
int ignoreVanishedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) {
    return 0;
  }
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s\n", text);
  std::exit(1);
}

std::optional<Window> findWindowTitled(Display* display, Window parent, const std::string& title) {
  Window root = 0;
  Window ancestor = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &ancestor, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<Window> found;
  for (unsigned int index = 0; index < count && !found; ++index) {
    XTextProperty name;
    if (XGetWMName(display, children[index], &name) != 0 && name.value != nullptr) {
      const std::string text(reinterpret_cast<const char*>(name.value), name.nitems);
      XFree(name.value);
      XWindowAttributes attributes;
      if (text == title && XGetWindowAttributes(display, children[index], &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        found = children[index];
      }
    }
    if (!found) {
      found = findWindowTitled(display, children[index], title);
    }
  }
  if (children != nullptr) {
    XFree(children);
  }
  return found;
}

void requestClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TITLE SECONDS\n", argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(ignoreVanishedWindows);
  std::optional<Window> window;
  while (!(window = findWindowTitled(display, DefaultRootWindow(display), title)) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  int status = 1;
  XWindowAttributes attributes;
  if (window && XGetWindowAttributes(display, *window, &attributes) != 0) {
    std::printf("window \"%s\" %dx%d\n", title.c_str(), attributes.width, attributes.height);
    requestClose(display, *window);
    status = 0;
  } else {
    std::fprintf(stderr, "no window titled \"%s\" appeared\n", title.c_str());
  }
  XCloseDisplay(display);
  return status;
}
