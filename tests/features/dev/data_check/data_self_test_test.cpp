#include "features/dev/data_check/data_self_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/time/time_providers.h"
#include "data/credentials/credential_store.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "features/dev/data_check/self_test_files.h"
#include "support/account_rows.h"
#include "support/data_container.h"
#include "support/forgetful_secret_store.h"
#include "support/scripted_secret_store.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

inline void PrintTo(const DataCheckLine& line, std::ostream* out) {
  *out << (line.ok ? "passed " : "failed ") << line.label.toStdString() << ": "
       << line.detail.toStdString();
}

namespace {

constexpr qint64 kTick = 7;

// A clock that moves on by kTick milliseconds each time it is read, so that a step that reads it
// when it starts and when it ends took exactly kTick.
class TickingClock final : public Clock {
 public:
  QDateTime now() const override {
    at_ = at_.addMSecs(kTick);
    return at_;
  }

 private:
  mutable QDateTime at_ = QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);
};

// Secrets in memory that keep every value written under "selftest".
class RecordingSecretStore final : public MemorySecretStore {
 public:
  QCoro::Task<> write(QString key, QString value) override {
    if (key == u"selftest"_s) {
      written.append(value);
    }
    auto writing = MemorySecretStore::write(std::move(key), std::move(value));
    co_await std::move(writing);
  }

  QStringList written;
};

// The self-test over a container wired as the program wires it: a real SQLite file in a
// temporary folder, secrets in memory, a manual clock for the services; the steps are timed on a
// clock of their own.
class DataSelfTestTest : public ::testing::Test {
 protected:
  // Puts `store` in place of the program's secret store; before anything reads it. Without
  // one, the secrets are kept in memory.
  void useSecrets(std::shared_ptr<MemorySecretStore> store) {
    secrets = store;
    container.providers.override(secretStoreProvider,
                                 std::shared_ptr<SecretStore>(std::move(store)));
  }

  DataSelfTest::Services services() {
    if (!secrets) {
      useSecrets(std::make_shared<MemorySecretStore>());
    }
    DataSelfTest::Services services = DataSelfTest::Services::of(container.providers);
    services.clock = std::make_shared<TickingClock>();
    return services;
  }

  std::vector<DataCheckLine> run(const DataSelfTest::Services& with) {
    DataSelfTest test(with);
    std::vector<DataCheckLine> lines;
    testing::waitFor(test.run([&lines](const DataCheckLine& line) { lines.push_back(line); }));
    return lines;
  }
  std::vector<DataCheckLine> run() { return run(services()); }

  // The rows of every table of the database, by table.
  std::map<std::string, qint64> rowsByTable() {
    return testing::waitFor(container.providers.get(databaseProvider).read([](db::Reader& reader) {
      std::vector<std::string> tables;
      reader.query(
          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", {},
          [&tables](const sqlite::Statement& row) {
            tables.push_back(row.columnText(0).toStdString());
          });
      std::map<std::string, qint64> rows;
      for (const std::string& table : tables) {
        rows[table] = reader.queryInt("SELECT COUNT(*) FROM " + db::quoted(table));
      }
      return rows;
    }));
  }

  // Each table of the database with `rows` rows.
  std::map<std::string, qint64> everyTableWith(qint64 rows) {
    std::map<std::string, qint64> tables = rowsByTable();
    for (auto& [table, count] : tables) {
      count = rows;
    }
    return tables;
  }

  qint64 databaseKilobytes() {
    return testing::waitFor(container.providers.get(databaseProvider).sizeInBytes()) / 1024;
  }

  // What the self-test left in the temporary folder.
  QStringList temporaryFiles() {
    return QDir(container.providers.get(privateTemporaryFolderProvider).path())
        .entryList({u"selftest*"_s}, QDir::Files);
  }

  static std::vector<bool> outcomes(const std::vector<DataCheckLine>& lines) {
    std::vector<bool> passed;
    for (const DataCheckLine& line : lines) {
      passed.push_back(line.ok);
    }
    return passed;
  }

  testing::DataContainer container{QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC),
                                   testing::DataContainer::Secrets::platform};
  std::shared_ptr<MemorySecretStore> secrets;
};

TEST_F(DataSelfTestTest, EveryStepPassesOnAHealthyDataLayerAndLeavesNothingBehind) {
  const std::vector<DataCheckLine> lines = run();

  const QString rowsLeft = u"0 rows left · db %1 KB · 7 ms"_s.arg(databaseKilobytes());
  const std::vector<DataCheckLine> expected = {
      {u"Secure storage (Keystore)"_s, true, u"write → read → delete · 7 ms"_s},
      {u"SQLite + M3U import (worker)"_s, true, u"3000 channels · 1 movies · 1 series · 7 ms"_s},
      {u"Search + favorites + progress"_s, true, u"1 hit · resume 5 min · 7 ms"_s},
      {u"XMLTV parse (worker, gzip)"_s, true, u"200 channels · 4800 programmes · 7 ms"_s},
      {u"Cleanup (cascade delete)"_s, true, rowsLeft},
  };
  EXPECT_EQ(lines, expected);
  EXPECT_GT(databaseKilobytes(), 0);
  EXPECT_EQ(rowsByTable(), everyTableWith(0));
  EXPECT_TRUE(secrets->keys().isEmpty()) << secrets->keys().join(u", "_s).toStdString();
  EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(u", "_s).toStdString();
}

// Each run writes a new random value, so a value an earlier run left cannot pass.
TEST_F(DataSelfTestTest, RunningTwiceGivesTheSameReportWithANewSecretEachTime) {
  auto store = std::make_shared<RecordingSecretStore>();
  useSecrets(store);

  const std::vector<DataCheckLine> first = run();
  const std::vector<DataCheckLine> second = run();

  EXPECT_EQ(first, second);
  EXPECT_EQ(outcomes(second), std::vector<bool>(5, true));
  ASSERT_EQ(store->written.size(), 2);
  EXPECT_NE(store->written[0], store->written[1]);
  for (const QString& value : store->written) {
    EXPECT_TRUE(value.startsWith(u'v')) << value.toStdString();
    bool number = false;
    EXPECT_LT(value.mid(1).toLongLong(&number), 1LL << 30) << value.toStdString();
    EXPECT_TRUE(number) << value.toStdString();
  }
  EXPECT_EQ(rowsByTable(), everyTableWith(0));
}

// How the secure store fails, and what the self-test then reports: whether each step passed, and
// the details of the failed ones in order.
struct StoreFailure {
  const char* name;
  void (*fail)(testing::ScriptedSecretStore&);
  std::vector<bool> passed;
  QStringList failedDetails;
};

void PrintTo(const StoreFailure& failure, std::ostream* out) {
  *out << "failing " << failure.name;
}

const QString kUnavailable = u"secure storage unavailable"_s;
const QString kUnavailableFailure = u"UnknownFailure(secure storage unavailable)"_s;

class SecureStoreFailureTest : public DataSelfTestTest,
                               public ::testing::WithParamInterface<StoreFailure> {};

// The first step fails; the others run as far as what they need is there; and no row of the
// throw-away account remains in any table, also where the account was made and the store then
// cannot remove its credentials.
TEST_P(SecureStoreFailureTest, FailsTheFirstStepAndLeavesNoRowOfTheThrowAwayAccount) {
  auto store = std::make_shared<testing::ScriptedSecretStore>();
  GetParam().fail(*store);
  useSecrets(store);

  const std::vector<DataCheckLine> lines = run();

  EXPECT_EQ(outcomes(lines), GetParam().passed);
  QStringList failedDetails;
  for (const DataCheckLine& line : lines) {
    if (!line.ok) {
      failedDetails.append(line.detail);
    }
  }
  EXPECT_EQ(failedDetails, GetParam().failedDetails);
  EXPECT_EQ(rowsByTable(), everyTableWith(0));
  EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(u", "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SecureStoreFailureTest,
    ::testing::Values(
        // Without credentials no account is made: nothing to search, nothing to delete.
        StoreFailure{"everything",
                     [](testing::ScriptedSecretStore& store) { store.failEverything(); },
                     {false, false, false, true, true},
                     {kUnavailable, kUnavailableFailure, u"no account to search"_s}},
        StoreFailure{"writes",
                     [](testing::ScriptedSecretStore& store) { store.failWrites = true; },
                     {false, false, false, true, true},
                     {kUnavailable, kUnavailableFailure, u"no account to search"_s}},
        // The account is made, synced and removed with the credentials cached as they were
        // saved.
        StoreFailure{"reads",
                     [](testing::ScriptedSecretStore& store) { store.failReads = true; },
                     {false, true, true, true, true},
                     {kUnavailable}},
        // The account service cannot remove the credentials once the account's row is gone.
        StoreFailure{"removes",
                     [](testing::ScriptedSecretStore& store) { store.failRemoves = true; },
                     {false, true, true, true, false},
                     {kUnavailable, kUnavailableFailure}}),
    [](const ::testing::TestParamInfo<StoreFailure>& test) {
      return std::string(test.param.name);
    });

// A store that gives back something else fails the first step with what it gave, and the key is
// removed all the same; the other steps pass.
TEST_F(DataSelfTestTest, AValueReadBackThatDiffersFailsTheFirstStepWithWhatWasRead) {
  const struct {
    std::optional<QString> readBack;
    QString detail;
  } cases[] = {
      {u"v7"_s, u"read back v7"_s},
      {std::nullopt, u"read back null"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detail.toStdString());
    auto store = std::make_shared<testing::ForgetfulSecretStore>(u"selftest"_s, c.readBack);
    DataSelfTest::Services with = services();
    with.secrets = store;

    const std::vector<DataCheckLine> lines = run(with);

    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], (DataCheckLine{u"Secure storage (Keystore)"_s, false, c.detail}));
    EXPECT_EQ(outcomes(lines), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_TRUE(store->keys().isEmpty()) << store->keys().join(u", "_s).toStdString();
  }
}

// A sync that fails once the account is made shows its failure, and the clean-up still removes
// the account with its rows and its playlist file.
TEST_F(DataSelfTestTest, AFailedSyncIsReportedAndTheAccountIsStillRemoved) {
  DataSelfTest::Services with = services();
  // A sync that finds no credentials for the account: they went to another store.
  with.sync = std::make_shared<CatalogSync>(
      container.providers.share(databaseProvider), container.providers.share(httpClientProvider),
      std::make_shared<CredentialStore>(std::make_shared<MemorySecretStore>()),
      container.providers.share(clockProvider));

  const std::vector<DataCheckLine> lines = run(with);

  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[1], (DataCheckLine{u"SQLite + M3U import (worker)"_s, false,
                                     u"InvalidCredentialsFailure"_s}));
  EXPECT_EQ(lines[2],
            (DataCheckLine{u"Search + favorites + progress"_s, false, u"no channel found"_s}));
  EXPECT_EQ(outcomes(lines), (std::vector<bool>{true, false, false, true, true}));
  EXPECT_EQ(lines[4].detail, u"0 rows left · db %1 KB · 7 ms"_s.arg(databaseKilobytes()));
  EXPECT_EQ(rowsByTable(), everyTableWith(0));
  EXPECT_TRUE(secrets->keys().isEmpty()) << secrets->keys().join(u", "_s).toStdString();
  EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(u", "_s).toStdString();
}

// The clean-up counts the channel rows of every account, and removes the throw-away account's
// rows alone.
TEST_F(DataSelfTestTest, OtherAccountsKeepTheirRowsAndTheirChannelsAreCountedAsLeft) {
  container.addPlaylistAccount(u"home"_s);
  container.write([](db::Writer& writer) { testing::fillAccountRows(writer, u"home"_s); });

  const std::vector<DataCheckLine> lines = run();

  EXPECT_EQ(outcomes(lines), std::vector<bool>(5, true));
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[4].detail, u"1 rows left · db %1 KB · 7 ms"_s.arg(databaseKilobytes()));
  EXPECT_EQ(rowsByTable(), everyTableWith(1));
  const auto accounts = testing::waitFor(container.providers.get(accountRepositoryProvider).all());
  ASSERT_EQ(accounts.size(), 1);
  EXPECT_EQ(accounts.first().id, u"home"_s);
}

// Without a temporary folder of its own the program cannot write the test's files: the import
// and the guide fail, and nothing is made.
TEST_F(DataSelfTestTest, WithoutATemporaryFolderTheStepsWithFilesFail) {
  DataSelfTest::Services with = services();
  with.temporaryFolder = std::make_shared<PrivateTemporaryFolder>(QString());

  const std::vector<DataCheckLine> lines = run(with);

  EXPECT_EQ(outcomes(lines), (std::vector<bool>{true, false, false, false, true}));
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[1].detail, u"the program has no temporary folder"_s);
  EXPECT_EQ(lines[3].detail, u"the program has no temporary folder"_s);
  EXPECT_EQ(rowsByTable(), everyTableWith(0));
}

}  // namespace
}  // namespace zelvo
