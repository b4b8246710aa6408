#pragma once

#include "data/db/sqlite.h"

namespace zelvo::db {

// Brings a newly opened file to the current schema and prepares the connection:
// - a new file (version 0) gets the ten tables and eleven indices;
// - a file of version 1 gains the guide programmes' `image` column;
// - a file of version 1 or 2 gains the indices of the best rated films and series;
// - a file of a later version than this program knows is left as it is, version included;
// then foreign keys are switched on and the journal is put in WAL mode. The schema steps and the
// version write run in one transaction, so a crash cannot leave a file with tables but no version.
void prepareSchema(sqlite::Connection& connection);

// The stored schema version ("PRAGMA user_version").
int storedVersion(sqlite::Connection& connection);

}  // namespace zelvo::db
