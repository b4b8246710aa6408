#pragma once

#include <QString>
#include <memory>

#include "qcoro/qcorotask.h"

namespace zelvo {

class CatalogRepository;
class LockRepository;
class ParentalService;
class Router;

// What guards the parental settings guards changes of the accounts too (adding, editing,
// switching and deleting one), since an account's password turns the PIN off: true at once while
// the settings are open (no PIN, or an unlock running), else once the PIN is entered at "/pin";
// false when the user cancels it. True at once too when the PIN's secrets file cannot be used.
QCoro::Task<bool> passSettingsGate(std::shared_ptr<ParentalService> parental,
                                   std::shared_ptr<LockRepository> locks,
                                   std::shared_ptr<CatalogRepository> catalog,
                                   std::shared_ptr<Router> router, QString accountId);

}  // namespace zelvo
