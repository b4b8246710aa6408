#include "data/core/proxy_choice.h"

#include <QList>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QString>

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray variableInEitherCase(const EnvironmentLookup& variable, const char* lowerName) {
  const QByteArray value = variable(lowerName).trimmed();
  return value.isEmpty() ? variable(QByteArray(lowerName).toUpper().constData()).trimmed() : value;
}

// Whether one "no_proxy" entry names `host`: the host itself or a domain above it.
bool entryMatches(QByteArray entry, const QByteArray& host) {
  if (entry.startsWith('[')) {
    entry = entry.sliced(1, qMax(0, entry.indexOf(']') - 1));
  } else if (entry.count(':') == 1) {
    entry = entry.first(entry.indexOf(':'));  // a port, which every port of the host shares
  }
  while (entry.startsWith('.')) {
    entry = entry.sliced(1);
  }
  return !entry.isEmpty() && (host == entry || host.endsWith(QByteArray('.' + entry)));
}

bool bypasses(const QByteArray& noProxy, const QByteArray& host) {
  for (const QByteArray& item : QByteArray(noProxy).replace(' ', ',').split(',')) {
    const QByteArray entry = item.trimmed().toLower();
    if (entry == "*" || entryMatches(entry, host)) {
      return true;
    }
  }
  return false;
}

QUrl proxyAddress(const QByteArray& value) {
  return QUrl::fromEncoded(value.contains("://") ? value : QByteArray("http://" + value));
}

ProxyChoice desktopProxyChoice(const QUrl& target) {
  const QList<QNetworkProxy> proxies =
      QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(target));
  if (proxies.isEmpty()) {
    return {};
  }
  const QNetworkProxy& proxy = proxies.front();
  QUrl address;
  if (proxy.type() == QNetworkProxy::HttpProxy) {
    address.setScheme(u"http"_s);
  } else if (proxy.type() == QNetworkProxy::Socks5Proxy) {
    address.setScheme(u"socks5h"_s);
  } else {
    return {};
  }
  address.setHost(proxy.hostName());
  address.setPort(proxy.port());
  address.setUserName(proxy.user());
  address.setPassword(proxy.password());
  return ProxyChoice{address};
}

}  // namespace

std::optional<ProxyChoice> environmentProxyChoice(const QUrl& target,
                                                  const EnvironmentLookup& variable) {
  const QByteArray host = target.host(QUrl::FullyEncoded).toLower().toUtf8();
  if (bypasses(variableInEitherCase(variable, "no_proxy"), host)) {
    return ProxyChoice{};
  }
  const bool secure = target.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0;
  QByteArray proxy = variableInEitherCase(variable, secure ? "https_proxy" : "http_proxy");
  if (proxy.isEmpty()) {
    proxy = variableInEitherCase(variable, "all_proxy");
  }
  if (proxy.isEmpty()) {
    return std::nullopt;
  }
  const QUrl address = proxyAddress(proxy);
  return address.isValid() && !address.host().isEmpty() ? ProxyChoice{address} : ProxyChoice{};
}

ProxyChoice chooseProxy(const QUrl& target) {
  const auto fromProcess = [](const char* name) { return qgetenv(name); };
  if (const std::optional<ProxyChoice> chosen = environmentProxyChoice(target, fromProcess)) {
    return *chosen;
  }
  return desktopProxyChoice(target);
}

QNetworkProxy toNetworkProxy(const ProxyChoice& choice) {
  if (!choice.proxy) {
    return QNetworkProxy(QNetworkProxy::NoProxy);
  }
  const QUrl& address = *choice.proxy;
  const bool socks = address.scheme().startsWith(u"socks"_s, Qt::CaseInsensitive);
  return QNetworkProxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy,
                       address.host(), quint16(address.port(socks ? 1080 : 80)), address.userName(),
                       address.password());
}

}  // namespace zelvo
