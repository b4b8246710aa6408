#pragma once

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <utility>

#include "data/db/zelvo_database.h"

namespace zelvo::testing {

// A database in a fresh temporary folder, removed with the fixture; its watched queries treat
// large results as `largeResults` says.
class TemporaryDatabase {
 public:
  explicit TemporaryDatabase(std::optional<db::LargeResults> largeResults = std::nullopt)
      : database_(
            std::make_unique<ZelvoDatabase>(path(), folder_.path(), std::move(largeResults))) {}

  ZelvoDatabase& operator*() { return *database_; }
  ZelvoDatabase* operator->() { return database_.get(); }
  QString path() const { return folder_.filePath(QStringLiteral("zelvo.sqlite")); }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<ZelvoDatabase> database_;
};

}  // namespace zelvo::testing
