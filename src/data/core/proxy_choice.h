#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QUrl>
#include <functional>
#include <optional>

namespace zelvo {

// The proxy a request goes through, or none for a direct connection.
struct ProxyChoice {
  std::optional<QUrl> proxy;  // http://host:port, socks5h://host:port, with user info if any

  bool operator==(const ProxyChoice&) const = default;
};

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<QByteArray(const char* name)>;

// What the usual proxy variables say for a request of `target`, or nothing when they say
// nothing. "no_proxy" (host names, domain suffixes with or without a leading dot, "*" for every
// host) wins; then "https_proxy" for https and "http_proxy" for http, then "all_proxy". Each is
// read in lower case first, then in upper case. A proxy named without a scheme speaks http.
std::optional<ProxyChoice> environmentProxyChoice(const QUrl& target,
                                                  const EnvironmentLookup& variable);

// The proxy for a request of `target`, chosen alike for every request the program makes: the
// environment's, and where it says nothing, the desktop's as Qt can tell it
// (QNetworkProxyFactory::systemProxyForQuery); an http or SOCKS 5 proxy is used, anything else
// means a direct connection.
ProxyChoice chooseProxy(const QUrl& target);

// The same choice as Qt's network classes take it.
QNetworkProxy toNetworkProxy(const ProxyChoice& choice);

}  // namespace zelvo
