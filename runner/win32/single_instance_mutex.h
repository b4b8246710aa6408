#pragma once

#include <windows.h>

namespace zelvo::runner::win32 {

// The session's claim to run Zelvo: a mutex named "Local\app.zelvo.player", taken at construction
// and held while the object lives (the system drops it when the process ends). Only the first
// start in a user session is first; a later one should bring that one forward and exit.
class SingleInstanceMutex {
 public:
  SingleInstanceMutex();
  ~SingleInstanceMutex();

  SingleInstanceMutex(const SingleInstanceMutex&) = delete;
  SingleInstanceMutex& operator=(const SingleInstanceMutex&) = delete;

  // False when another process holds the claim. A mutex that cannot be made at all leaves the
  // start first: it runs unguarded rather than not at all.
  bool isFirst() const { return first_; }

 private:
  HANDLE mutex_;
  bool first_;
};

// Brings the running instance's main window to the user: restored when minimised, then put in the
// foreground. Nothing when that instance has no window yet.
void bringRunningInstanceForward();

}  // namespace zelvo::runner::win32
