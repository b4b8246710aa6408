#include "data/db/database_session.h"

namespace zelvo::db {

qint64 Reader::queryInt(const std::string& sql, const std::vector<SqlArg>& args) {
  const sqlite::StatementUse statement = prepared(sql, args);
  if (!statement->step()) {
    throw sqlite::Error(0, "the query returned no row");
  }
  return statement->columnInt(0);
}

}  // namespace zelvo::db
