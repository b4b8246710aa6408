#pragma once

#include <QString>
#include <optional>

#include "core/async/observable.h"
#include "core/providers/providers.h"
#include "data/db/rows.h"
#include "data/repositories/parental_service.h"
#include "data/session/session.h"

namespace zelvo {

// The program's one parental service: the PIN in secure storage, the unlock in memory for the
// whole run, the re-lock delay read from the settings at each unlock.
extern const Provider<ParentalService> parentalProvider;

extern const Provider<Session> sessionProvider;

// The active account's id, or none. Changes only when the id does.
extern const Provider<Observable<std::optional<QString>>> activeAccountIdProvider;

// The active account's row, or none: follows the id and every change of the row, gives none
// while the row of a new id is read, and none once the row is gone.
extern const Provider<Observable<std::optional<Account>>> activeAccountProvider;

}  // namespace zelvo
