#include "runner/win32/console.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

namespace zelvo::runner::win32 {
namespace {

bool isConnected(FILE* stream) {
  const int descriptor = _fileno(stream);
  if (descriptor < 0) {
    return false;
  }
  const intptr_t handle = _get_osfhandle(descriptor);
  return handle != -1 && handle != -2;
}

bool writeToConsole(FILE* stream) {
  return isConnected(stream) || std::freopen("CONOUT$", "w", stream) != nullptr;
}

// Points standard output and standard error at the console the process now has (errors go where
// output goes when the console cannot take them), and lets the C++ streams write through again.
void reopenStandardStreams() {
  writeToConsole(stdout);
  if (!writeToConsole(stderr)) {
    _dup2(_fileno(stdout), _fileno(stderr));
  }
  std::cout.clear();
  std::cerr.clear();
}

}  // namespace

void attachConsole() {
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    reopenStandardStreams();
  } else if (IsDebuggerPresent()) {
    attachDebugConsole();
  }
}

void attachDebugConsole() {
  if (AllocConsole()) {
    reopenStandardStreams();
  }
}

}  // namespace zelvo::runner::win32
