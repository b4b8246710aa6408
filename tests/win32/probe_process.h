#pragma once

#include <windows.h>

#include <string>

namespace zelvo::runner::win32 {

// The probe program (probe.cpp) beside the test program, started with `arguments`.
class ProbeProcess {
 public:
  explicit ProbeProcess(const std::wstring& arguments);
  ~ProbeProcess();

  ProbeProcess(const ProbeProcess&) = delete;
  ProbeProcess& operator=(const ProbeProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  // Its exit code once it has ended within `milliseconds`; otherwise it is ended and this is
  // STILL_ACTIVE.
  DWORD waitForExit(DWORD milliseconds);
  // What it wrote to standard output and standard error, with lines ended by "\n" alone; call
  // after it ended.
  std::string output();

 private:
  HANDLE process_ = nullptr;
  HANDLE output_ = nullptr;
};

// The probe's full path.
std::wstring probePath();

}  // namespace zelvo::runner::win32
