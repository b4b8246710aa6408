#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <QString>
#include <memory>

namespace zelvo {

// The libmpv calls the player makes, resolved from the library at run time. The application never
// links libmpv: a system without it still starts, and only playback reports the missing library.
struct MpvApi {
  decltype(&mpv_client_api_version) clientApiVersion = nullptr;
  decltype(&mpv_create) create = nullptr;
  decltype(&mpv_initialize) initialize = nullptr;
  decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
  decltype(&mpv_set_option_string) setOptionString = nullptr;
  decltype(&mpv_set_property) setProperty = nullptr;
  decltype(&mpv_set_property_string) setPropertyString = nullptr;
  decltype(&mpv_get_property_string) getPropertyString = nullptr;
  decltype(&mpv_free) free = nullptr;
  decltype(&mpv_command) command = nullptr;
  decltype(&mpv_command_ret) commandRet = nullptr;
  decltype(&mpv_command_async) commandAsync = nullptr;
  decltype(&mpv_free_node_contents) freeNodeContents = nullptr;
  decltype(&mpv_set_property_async) setPropertyAsync = nullptr;
  decltype(&mpv_observe_property) observeProperty = nullptr;
  decltype(&mpv_request_log_messages) requestLogMessages = nullptr;
  decltype(&mpv_wait_event) waitEvent = nullptr;
  decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
  decltype(&mpv_error_string) errorString = nullptr;
  // The render API, through which the video view draws the picture.
  decltype(&mpv_render_context_create) renderContextCreate = nullptr;
  decltype(&mpv_render_context_free) renderContextFree = nullptr;
  decltype(&mpv_render_context_render) renderContextRender = nullptr;
  decltype(&mpv_render_context_update) renderContextUpdate = nullptr;
  decltype(&mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
  decltype(&mpv_render_context_report_swap) renderContextReportSwap = nullptr;
};

// The outcome of loading libmpv: the resolved calls, or why there are none.
struct MpvLibrary {
  std::shared_ptr<const MpvApi> api;  // null when the library could not be used
  QString failure;                    // why not; empty when `api` is set

  // The file name the player loads libmpv by.
  static constexpr const char* kDefaultName = "libmpv.so.2";

  // Loads the library by file name, checks that it speaks client API 2 and resolves every call of
  // MpvApi. Sets the C library's numeric locale to "C", which libmpv refuses to start without (Qt
  // sets the user's), so this must run before the first handle is made. The library stays loaded
  // for the life of the process.
  static MpvLibrary load(const QString& fileName);
};

}  // namespace zelvo
