#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include "core/time/clock.h"
#include "data/core/private_folder.h"
#include "data/credentials/secret_store.h"
#include "data/db/rows.h"
#include "data/db/zelvo_database.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/catalog_sync.h"
#include "data/repositories/library_repository.h"
#include "features/dev/data_check/data_check.h"

namespace zelvo {

// An end-to-end test of the data layer with the program's real services and database, in five
// timed steps:
//
// 1. "Secure storage (Keystore)": a random value written under "selftest", read back and removed.
// 2. "SQLite + M3U import (worker)": a generated playlist written to "selftest.m3u" in the
//    program's own temporary folder, a throw-away file account "Self-test" made over it, and its
//    catalogue sync; reports the account's counts.
// 3. "Search + favorites + progress": "channel 1234" searched, the first channel found made a
//    favourite, and a movie's progress saved and its resume position read back.
// 4. "XMLTV parse (worker, gzip)": a generated guide written to "selftest.xml.gz" and parsed; the
//    file is removed after a good parse.
// 5. "Cleanup (cascade delete)": the throw-away account removed with every row that belongs to
//    it, its credentials and "selftest.m3u"; reports the channel rows left of every account and
//    the database's size.
//
// A passed step's detail ends with " · " and the whole milliseconds it took on the clock. A failed
// step's detail is the text of what it threw, and the run goes on: whatever step fails, the
// clean-up removes the throw-away account once it was made, and "selftest.m3u" once it was
// written.
class DataSelfTest final : public DataCheck {
 public:
  struct Services {
    std::shared_ptr<SecretStore> secrets;
    std::shared_ptr<AccountRepository> accounts;
    std::shared_ptr<const CatalogSync> sync;
    std::shared_ptr<CatalogRepository> catalog;
    std::shared_ptr<LibraryRepository> library;
    std::shared_ptr<ZelvoDatabase> database;
    std::shared_ptr<const PrivateTemporaryFolder> temporaryFolder;
    std::shared_ptr<const Clock> clock;

    // The container's own.
    static Services of(Providers& providers);
  };

  explicit DataSelfTest(Services services);

  QCoro::Task<> run(DataCheckLineSink onLine) override;

 private:
  // What one run made, for the steps after and the clean-up.
  struct Run {
    std::optional<Account> account;
    std::optional<QString> playlistPath;
  };
  using Step = QCoro::Task<QString> (DataSelfTest::*)(Run&);

  // Runs `body` on the clock and makes its line.
  QCoro::Task<DataCheckLine> timed(QString label, Step body, Run& run);

  QCoro::Task<QString> secureStorage(Run& run);
  QCoro::Task<QString> playlistImport(Run& run);
  QCoro::Task<QString> searchFavoriteProgress(Run& run);
  QCoro::Task<QString> guideParse(Run& run);
  QCoro::Task<QString> cleanUp(Run& run);

  // The path of `name` in the program's own temporary folder; throws when there is none.
  QString temporaryFile(const QString& name) const;

  Services services_;
};

}  // namespace zelvo
