#include "shared/platform/address_opener.h"

#include <QDesktopServices>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

bool AddressOpener::open(const QUrl& address) {
  if (!opens(address)) {
    return false;
  }
  hand(address);
  return true;
}

bool AddressOpener::opens(const QUrl& address) {
  const QString scheme = address.scheme();
  return address.isValid() && (scheme == u"https"_s || scheme == u"http"_s) &&
         !address.host().isEmpty();
}

void DesktopAddressOpener::hand(const QUrl& address) {
  QDesktopServices::openUrl(address);
}

const Provider<AddressOpener> addressOpenerProvider{
    [](Providers&) { return std::make_shared<DesktopAddressOpener>(); }};

}  // namespace zelvo
