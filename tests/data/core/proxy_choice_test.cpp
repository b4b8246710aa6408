#include "data/core/proxy_choice.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <map>
#include <string>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

using Variables = std::map<std::string, QByteArray>;

std::string choiceFor(const QString& target, const Variables& variables) {
  const auto lookup = [&variables](const char* name) {
    const auto found = variables.find(name);
    return found == variables.end() ? QByteArray() : found->second;
  };
  const std::optional<ProxyChoice> choice = environmentProxyChoice(QUrl(target), lookup);
  if (!choice) {
    return "the desktop's";
  }
  return choice->proxy ? choice->proxy->toString().toStdString() : "direct";
}

TEST(ProxyChoiceTest, TheEnvironmentChoosesByScheme) {
  struct Case {
    const char* name;
    const char* target;
    Variables variables;
    std::string choice;
  };
  const Case cases[] = {
      {"nothing set", "http://tv.example.invalid/", {}, "the desktop's"},
      {"http",
       "http://tv.example.invalid/",
       {{"http_proxy", "http://127.0.0.1:3128"}},
       "http://127.0.0.1:3128"},
      {"https uses its own",
       "https://tv.example.invalid/",
       {{"http_proxy", "http://127.0.0.1:1"}, {"https_proxy", "http://127.0.0.1:2"}},
       "http://127.0.0.1:2"},
      {"https without its own",
       "https://tv.example.invalid/",
       {{"http_proxy", "http://127.0.0.1:1"}},
       "the desktop's"},
      {"upper case",
       "https://tv.example.invalid/",
       {{"HTTPS_PROXY", "http://127.0.0.1:2"}},
       "http://127.0.0.1:2"},
      {"lower case first",
       "http://tv.example.invalid/",
       {{"http_proxy", "http://127.0.0.1:1"}, {"HTTP_PROXY", "http://127.0.0.1:2"}},
       "http://127.0.0.1:1"},
      {"all_proxy as the last resort",
       "http://tv.example.invalid/",
       {{"ALL_PROXY", "socks5h://127.0.0.1:1080"}},
       "socks5h://127.0.0.1:1080"},
      {"no scheme means http",
       "http://tv.example.invalid/",
       {{"http_proxy", "127.0.0.1:3128"}},
       "http://127.0.0.1:3128"},
      {"with credentials",
       "http://tv.example.invalid/",
       {{"http_proxy", "http://joe:secret@127.0.0.1:3128"}},
       "http://joe:secret@127.0.0.1:3128"},
      {"no_proxy names the host",
       "http://tv.example.invalid:8080/",
       {{"http_proxy", "127.0.0.1:3128"}, {"no_proxy", "localhost, tv.example.invalid"}},
       "direct"},
      {"no_proxy names a domain above it",
       "http://tv.example.invalid/",
       {{"http_proxy", "127.0.0.1:3128"}, {"NO_PROXY", ".example.invalid"}},
       "direct"},
      {"no_proxy with a port",
       "http://127.0.0.1:9000/",
       {{"http_proxy", "127.0.0.1:3128"}, {"no_proxy", "127.0.0.1:9000"}},
       "direct"},
      {"no_proxy for every host",
       "http://tv.example.invalid/",
       {{"http_proxy", "127.0.0.1:3128"}, {"no_proxy", "*"}},
       "direct"},
      {"no_proxy of another host",
       "http://tv.example.invalid/",
       {{"http_proxy", "127.0.0.1:3128"}, {"no_proxy", "example.com,v.example.invalid"}},
       "http://127.0.0.1:3128"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(choiceFor(QString::fromUtf8(c.target), c.variables), c.choice);
  }
}

TEST(ProxyChoiceTest, QtNetworkTakesTheSameChoice) {
  struct Case {
    ProxyChoice choice;
    QNetworkProxy proxy;
  };
  const Case cases[] = {
      {ProxyChoice{}, QNetworkProxy(QNetworkProxy::NoProxy)},
      {ProxyChoice{QUrl(u"http://joe:pw@127.0.0.1:3128"_s)},
       QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, 3128, u"joe"_s, u"pw"_s)},
      {ProxyChoice{QUrl(u"socks5h://127.0.0.1"_s)},
       QNetworkProxy(QNetworkProxy::Socks5Proxy, u"127.0.0.1"_s, 1080)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice.proxy.value_or(QUrl()).toString().toStdString());
    EXPECT_EQ(toNetworkProxy(c.choice), c.proxy);
  }
}

}  // namespace
}  // namespace zelvo
