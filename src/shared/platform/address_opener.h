#pragma once

#include <QUrl>

#include "core/providers/providers.h"

namespace zelvo {

// Opens a web address in the desktop's default handler (the user's browser). Only http and https
// addresses with a host are opened; anything else is refused. Nothing reports back whether the
// handler showed the page.
class AddressOpener {
 public:
  virtual ~AddressOpener() = default;

  // Whether the address was handed to the handler.
  bool open(const QUrl& address);

  // Whether `address` is one the opener hands on: http or https with a host.
  static bool opens(const QUrl& address);

 protected:
  virtual void hand(const QUrl& address) = 0;
};

// The desktop's handler, through QDesktopServices.
class DesktopAddressOpener final : public AddressOpener {
 protected:
  void hand(const QUrl& address) override;
};

extern const Provider<AddressOpener> addressOpenerProvider;

}  // namespace zelvo
