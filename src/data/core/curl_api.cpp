#include "data/core/curl_api.h"

#include <QLibrary>
#include <stdexcept>

#include "core/platform/library_calls.h"

namespace zelvo {
namespace {

// libcurl of the ABI the build was made against, 4 ("libcurl.so.4"); Windows names its library
// without the number.
QLibrary curlLibrary() {
#ifdef Q_OS_WIN
  return QLibrary(QStringLiteral("libcurl"));
#else
  return QLibrary(QStringLiteral("curl"), 4);
#endif
}

bool resolveAll(QLibrary& library, CurlApi& api) {
  return resolveCall(library, "curl_global_init", api.globalInit) &&
         resolveCall(library, "curl_multi_init", api.multiInit) &&
         resolveCall(library, "curl_multi_setopt", api.multiSetopt) &&
         resolveCall(library, "curl_multi_cleanup", api.multiCleanup) &&
         resolveCall(library, "curl_multi_add_handle", api.multiAddHandle) &&
         resolveCall(library, "curl_multi_remove_handle", api.multiRemoveHandle) &&
         resolveCall(library, "curl_multi_socket_action", api.multiSocketAction) &&
         resolveCall(library, "curl_multi_info_read", api.multiInfoRead) &&
         resolveCall(library, "curl_easy_init", api.easyInit) &&
         resolveCall(library, "curl_easy_setopt", api.easySetopt) &&
         resolveCall(library, "curl_easy_getinfo", api.easyGetinfo) &&
         resolveCall(library, "curl_easy_pause", api.easyPause) &&
         resolveCall(library, "curl_easy_cleanup", api.easyCleanup) &&
         resolveCall(library, "curl_slist_append", api.slistAppend) &&
         resolveCall(library, "curl_slist_free_all", api.slistFreeAll);
}

CurlApi loadCurl() {
  QLibrary library = curlLibrary();
  const std::optional<CurlApi> api = loadCalls(library, &resolveAll);
  if (!api || api->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    throw std::runtime_error("libcurl cannot start");
  }
  return *api;
}

}  // namespace

const CurlApi& curlApi() {
  static const CurlApi api = loadCurl();
  return api;
}

}  // namespace zelvo
