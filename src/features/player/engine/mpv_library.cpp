/*
 * Opens libmpv at run time through QLibrary and hands back either a table of resolved function
 * pointers or a sentence telling why there is none. A load passes three checks in order: the
 * library opens, the symbols resolve, the client API's major version fits. The first check that
 * fails ends it. The numeric locale is changed after the last check, so a refused library leaves
 * it as it was.
 */
#include "features/player/engine/mpv_library.h"

#include <QLibrary>
#include <clocale>

#include "core/platform/library_calls.h"

namespace zelvo {
namespace {

constexpr unsigned long kApiMajor = 2;

// The && chain stops at the first symbol that is missing, which leaves the later pointers null;
// load() then drops the whole table. A field added to MpvApi needs its own line here, or it stays
// null even though loading succeeds.
bool resolveAll(QLibrary& library, MpvApi& api) {
  return resolveCall(library, "mpv_client_api_version", api.clientApiVersion) &&
         resolveCall(library, "mpv_create", api.create) &&
         resolveCall(library, "mpv_initialize", api.initialize) &&
         resolveCall(library, "mpv_terminate_destroy", api.terminateDestroy) &&
         resolveCall(library, "mpv_set_option_string", api.setOptionString) &&
         resolveCall(library, "mpv_set_property", api.setProperty) &&
         resolveCall(library, "mpv_set_property_string", api.setPropertyString) &&
         resolveCall(library, "mpv_get_property_string", api.getPropertyString) &&
         resolveCall(library, "mpv_free", api.free) &&
         resolveCall(library, "mpv_command", api.command) &&
         resolveCall(library, "mpv_command_ret", api.commandRet) &&
         resolveCall(library, "mpv_command_async", api.commandAsync) &&
         resolveCall(library, "mpv_free_node_contents", api.freeNodeContents) &&
         resolveCall(library, "mpv_set_property_async", api.setPropertyAsync) &&
         resolveCall(library, "mpv_observe_property", api.observeProperty) &&
         resolveCall(library, "mpv_request_log_messages", api.requestLogMessages) &&
         resolveCall(library, "mpv_wait_event", api.waitEvent) &&
         resolveCall(library, "mpv_set_wakeup_callback", api.setWakeupCallback) &&
         resolveCall(library, "mpv_error_string", api.errorString) &&
         resolveCall(library, "mpv_render_context_create", api.renderContextCreate) &&
         resolveCall(library, "mpv_render_context_free", api.renderContextFree) &&
         resolveCall(library, "mpv_render_context_render", api.renderContextRender) &&
         resolveCall(library, "mpv_render_context_update", api.renderContextUpdate) &&
         resolveCall(library, "mpv_render_context_set_update_callback",
                     api.renderContextSetUpdateCallback) &&
         resolveCall(library, "mpv_render_context_report_swap", api.renderContextReportSwap);
}

MpvLibrary failed(const QString& text) {
  return {.api = nullptr, .failure = text};
}

}  // namespace

MpvLibrary MpvLibrary::load(const QString& fileName) {
  // Destroying a QLibrary does not unload what it loaded, so the resolved pointers stay valid
  // after this local object is gone.
  QLibrary library(fileName);
  if (!library.load()) {
    return failed(QStringLiteral("The video player library %1 is not installed.").arg(fileName));
  }
  auto api = std::make_shared<MpvApi>();
  if (!resolveAll(library, *api)) {
    return failed(
        QStringLiteral("The video player library %1 lacks calls the player needs.").arg(fileName));
  }
  // The major version sits above the lower 16 bits, which hold the minor one: 0x20003 >> 16 gives
  // 2 and passes, while 0x10065 gives 1 and is refused.
  if ((api->clientApiVersion() >> 16) != kApiMajor) {
    return failed(
        QStringLiteral("The video player library %1 has an unsupported version.").arg(fileName));
  }
  // This changes the locale of the whole process, not just of the calling thread.
  std::setlocale(LC_NUMERIC, "C");
  return {.api = std::move(api), .failure = {}};
}

}  // namespace zelvo
