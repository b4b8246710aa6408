/*
 * Starts the probe program as separate processes to check how a second start behaves and how
 * arguments arrive as UTF-8. The tests follow the probe through its exit code, its output, a named
 * event and the state of its window. The single-instance claim is shared with the probes, so each
 * test must let it go before the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "probe_process.h"
#include "runner/win32/main_window_marker.h"
#include "runner/win32/single_instance_mutex.h"

namespace zelvo::runner::win32 {
namespace {

constexpr DWORD kSecondStartLimitMs = 5000;
constexpr DWORD kProbeStartLimitMs = 30000;
const std::wstring kArabicTitle = L"\u0632\u064A\u0644\u0641\u0648";

std::wstring titleOf(HWND window) {
  std::array<wchar_t, 64> title{};
  // The returned length leaves out the terminating null, and 0 gives an empty string; 64
  // characters hold a title of up to 63.
  return {title.data(), static_cast<size_t>(GetWindowTextW(window, title.data(), title.size()))};
}

TEST(SingleInstance, SecondStartRestoresTheFirstsMinimisedWindowAndExits) {
  // Created before the probe starts, because the probe only opens the event by name.
  const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, L"Local\\zelvo.probe.ready");
  ProbeProcess first(L"first Local\\zelvo.probe.ready");
  ASSERT_TRUE(first.started());
  ASSERT_EQ(WaitForSingleObject(ready, kProbeStartLimitMs), WAIT_OBJECT_0);
  CloseHandle(ready);

  // Found by its mark, whatever its class and its (here Arabic) title.
  const HWND window = findMainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(titleOf(window), kArabicTitle);
  EXPECT_TRUE(IsIconic(window));

  ProbeProcess second(L"second");
  ASSERT_TRUE(second.started());
  EXPECT_EQ(second.waitForExit(kSecondStartLimitMs), 0u);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_TRUE(IsWindowVisible(window));

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.waitForExit(kProbeStartLimitMs), 0u);
  EXPECT_EQ(findMainWindow(), nullptr);
  // Its claim ended with it.
  EXPECT_TRUE(SingleInstanceMutex().isFirst());
}

TEST(SingleInstance, SecondStartBeforeTheFirstHasAWindowJustExits) {
  // The test process holds the claim itself, which gives a first instance without a window to
  // bring forward.
  const SingleInstanceMutex windowless;
  ASSERT_TRUE(windowless.isFirst());

  ProbeProcess second(L"second");
  ASSERT_TRUE(second.started());
  EXPECT_EQ(second.waitForExit(kSecondStartLimitMs), 0u);
  ProbeProcess anotherFirst(L"first Local\\zelvo.probe.unused");
  ASSERT_TRUE(anotherFirst.started());
  // The claim is still held here, so the probe leaves with 3 before it touches the event it was
  // given.
  EXPECT_EQ(anotherFirst.waitForExit(kProbeStartLimitMs), 3u);
}

TEST(CommandLineArgumentsUtf8, GivesTheProcessItsArgumentsAfterTheProgramName) {
  // In the last argument the escape ends at z, which is no hex digit, leaving a lone surrogate
  // that has no UTF-8 form.
  ProbeProcess probe(L"arguments -reverse \"two words\" \u0632\u064A \"\" a\xD800z");
  ASSERT_TRUE(probe.started());
  ASSERT_EQ(probe.waitForExit(kProbeStartLimitMs), 0u);
  EXPECT_EQ(probe.output(),
            "2d72657665727365\n"    // -reverse
            "74776f20776f726473\n"  // two words
            "d8b2d98a\n"            // زي
            "\n"
            "\n");  // the unpaired surrogate: empty in its place
}

}  // namespace
}  // namespace zelvo::runner::win32
