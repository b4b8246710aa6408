/*
 * Runs the probe program as a child process whose standard output and error share one pipe. The
 * constructor makes the pipe and starts the child, waitForExit ends the run, and output then
 * drains the pipe to its end.
 */
#include "probe_process.h"

#include <array>
#include <string>

namespace zelvo::runner::win32 {

std::wstring probePath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  // With no backslash, npos + 1 wraps to 0 and the bare file name remains.
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"zelvo_probe.exe";
}

ProbeProcess::ProbeProcess(const std::wstring& arguments) {
  SECURITY_ATTRIBUTES inheritable{.nLength = sizeof(SECURITY_ATTRIBUTES),
                                  .lpSecurityDescriptor = nullptr,
                                  .bInheritHandle = TRUE};
  HANDLE write = nullptr;
  if (!CreatePipe(&output_, &write, &inheritable, 0)) {
    return;
  }
  // Both ends were created inheritable; the child must get the write end alone.
  SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = write;
  std::wstring commandLine = L"\"" + probePath() + L"\" " + arguments;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &started)) {
    process_ = started.hProcess;
    CloseHandle(started.hThread);
  }
  // While this copy stays open the pipe never reports its end, and output() would block.
  CloseHandle(write);
}

ProbeProcess::~ProbeProcess() {
  if (process_ != nullptr) {
    waitForExit(0);
    CloseHandle(process_);
  }
  if (output_ != nullptr) {
    CloseHandle(output_);
  }
}

DWORD ProbeProcess::waitForExit(DWORD milliseconds) {
  if (WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0) {
    TerminateProcess(process_, STILL_ACTIVE);
    // TerminateProcess only requests the end, so wait until it has happened.
    WaitForSingleObject(process_, INFINITE);
    return STILL_ACTIVE;
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(process_, &exitCode);
  return exitCode;
}

std::string ProbeProcess::output() {
  std::string text;
  std::array<char, 4096> buffer{};
  DWORD read = 0;
  while (ReadFile(output_, buffer.data(), buffer.size(), &read, nullptr) && read > 0) {
    text.append(buffer.data(), read);
  }
  std::erase(text, '\r');
  return text;
}

}  // namespace zelvo::runner::win32
