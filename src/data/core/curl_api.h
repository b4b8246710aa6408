#pragma once

#include <curl/curl.h>

namespace zelvo {

// The libcurl calls the HTTP client makes, resolved from the library when the first client starts
// instead of linked: libcurl and the libraries under it (TLS, LDAP, SSH, IDN) take tens of
// milliseconds to load, which a start that downloads nothing before its first frame need not wait
// for.
struct CurlApi {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_setopt) multiSetopt = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_socket_action) multiSocketAction = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_pause) easyPause = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// libcurl's calls, the library loaded and set up (curl_global_init) by the first call in the
// process; it stays loaded for the life of the process. Throws std::runtime_error when the library
// cannot be loaded, lacks a call or cannot start; a later call tries again.
const CurlApi& curlApi();

}  // namespace zelvo
