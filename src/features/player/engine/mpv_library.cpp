#include "features/player/engine/mpv_library.h"

#include <QLibrary>
#include <clocale>

namespace zelvo {
namespace {

constexpr unsigned long kApiMajor = 2;

// Resolves one call into `slot`; false when the library lacks it.
template <typename Function>
bool resolve(QLibrary& library, const char* symbol, Function& slot) {
  slot = reinterpret_cast<Function>(library.resolve(symbol));
  return slot != nullptr;
}

bool resolveAll(QLibrary& library, MpvApi& api) {
  return resolve(library, "mpv_client_api_version", api.clientApiVersion) &&
         resolve(library, "mpv_create", api.create) &&
         resolve(library, "mpv_initialize", api.initialize) &&
         resolve(library, "mpv_terminate_destroy", api.terminateDestroy) &&
         resolve(library, "mpv_set_option_string", api.setOptionString) &&
         resolve(library, "mpv_set_property", api.setProperty) &&
         resolve(library, "mpv_set_property_string", api.setPropertyString) &&
         resolve(library, "mpv_get_property_string", api.getPropertyString) &&
         resolve(library, "mpv_free", api.free) && resolve(library, "mpv_command", api.command) &&
         resolve(library, "mpv_command_ret", api.commandRet) &&
         resolve(library, "mpv_command_async", api.commandAsync) &&
         resolve(library, "mpv_free_node_contents", api.freeNodeContents) &&
         resolve(library, "mpv_set_property_async", api.setPropertyAsync) &&
         resolve(library, "mpv_observe_property", api.observeProperty) &&
         resolve(library, "mpv_request_log_messages", api.requestLogMessages) &&
         resolve(library, "mpv_wait_event", api.waitEvent) &&
         resolve(library, "mpv_set_wakeup_callback", api.setWakeupCallback) &&
         resolve(library, "mpv_error_string", api.errorString) &&
         resolve(library, "mpv_render_context_create", api.renderContextCreate) &&
         resolve(library, "mpv_render_context_free", api.renderContextFree) &&
         resolve(library, "mpv_render_context_render", api.renderContextRender) &&
         resolve(library, "mpv_render_context_update", api.renderContextUpdate) &&
         resolve(library, "mpv_render_context_set_update_callback",
                 api.renderContextSetUpdateCallback) &&
         resolve(library, "mpv_render_context_report_swap", api.renderContextReportSwap);
}

MpvLibrary failed(const QString& text) {
  return {.api = nullptr, .failure = text};
}

}  // namespace

MpvLibrary MpvLibrary::load(const QString& fileName) {
  QLibrary library(fileName);
  if (!library.load()) {
    return failed(QStringLiteral("The video player library %1 is not installed.").arg(fileName));
  }
  auto api = std::make_shared<MpvApi>();
  if (!resolveAll(library, *api)) {
    return failed(
        QStringLiteral("The video player library %1 lacks calls the player needs.").arg(fileName));
  }
  if ((api->clientApiVersion() >> 16) != kApiMajor) {
    return failed(
        QStringLiteral("The video player library %1 has an unsupported version.").arg(fileName));
  }
  std::setlocale(LC_NUMERIC, "C");
  return {.api = std::move(api), .failure = {}};
}

}  // namespace zelvo
