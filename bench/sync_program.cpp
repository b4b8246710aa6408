// zelvo_sync: one full sync of an account, as the program runs it, for benchmarks and manual runs.
//
//   zelvo_sync DATA_FOLDER xtream SERVER USER PASSWORD
//   zelvo_sync DATA_FOLDER playlist ADDRESS_OR_FILE
//
// Opens or creates zelvo.sqlite in DATA_FOLDER, adds the account through the account repository
// (its credentials in memory only), runs the sync controller (catalogue, then guide) and prints
// one JSON object: the rows written per section, the guide programmes, every failure and the wall
// time of each phase. Exits with 1 when the catalogue sync aborted, 2 on wrong arguments.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/failure/failure.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "data/credentials/memory_secret_store.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The steady clock never goes back, so a change of the system time during a long sync cannot
// distort the phases.
double secondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

struct Request {
  AccountCredentials credentials;
  AccountKind kind;
};

// The program's own name is argument 0, so the xtream form has six entries and the playlist form
// four. Any other count or word gives no request, and run() prints the usage.
std::optional<Request> requestOf(const QStringList& arguments) {
  if (arguments.size() == 6 && arguments[2] == u"xtream"_s) {
    return Request{XtreamCredentials(arguments[3], arguments[4], arguments[5]),
                   AccountKind::xtream};
  }
  if (arguments.size() == 4 && arguments[2] == u"playlist"_s) {
    const QString& source = arguments[3];
    if (source.startsWith(u"http://"_s) || source.startsWith(u"https://"_s)) {
      return Request{PlaylistCredentials(source), AccountKind::m3u};
    }
    // A source without an http or https prefix is taken as a file. Its path is made absolute so
    // that the stored account does not depend on the folder the program was started in.
    return Request{PlaylistCredentials(std::nullopt, QFileInfo(source).absoluteFilePath()),
                   AccountKind::file};
  }
  return std::nullopt;
}

JsonValue failureOf(const std::optional<ZelvoFailure>& failure) {
  return failure ? JsonValue(failure->toString()) : JsonValue();
}

JsonValue sectionOf(const SectionProgress& section) {
  return JsonObject{{u"rows"_s, JsonValue(section.done)},
                    {u"failure"_s, failureOf(section.failure)}};
}

// The account id is captured by value, so the read does not depend on the caller's string.
qint64 programmeCount(ZelvoDatabase& database, const QString& accountId) {
  return testing::waitFor(database.read([accountId](db::Reader& reader) {
    return reader.queryInt("SELECT COUNT(*) FROM epg_programmes WHERE account_id = ?", {accountId});
  }));
}

int run(const QStringList& arguments) {
  const std::optional<Request> request = requestOf(arguments);
  if (!request) {
    QTextStream(stderr) << "usage: zelvo_sync DATA_FOLDER xtream SERVER USER PASSWORD\n"
                           "       zelvo_sync DATA_FOLDER playlist ADDRESS_OR_FILE\n";
    return 2;
  }
  const QString folder = QDir(arguments[1]).absolutePath();
  Providers providers;
  // The overrides come before the first get(), so that the repositories and the database are built
  // on them. Only the application folder is moved; the temporary folder stays the platform's
  // standard one.
  providers.override(platformFoldersProvider,
                     std::make_shared<PlatformFolders>(PlatformFolders{
                         .applicationSupport = folder,
                         .temporary = PlatformFolders::standard().temporary,
                     }));
  providers.override(secretStoreProvider,
                     std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  providers.override(preferencesProvider, testing::waitFor(openPreferences(folder)));

  // Started before the account is created, so the creation counts in the catalogue and total
  // times.
  const auto start = SteadyClock::now();
  const Account account =
      testing::waitFor(providers.get(accountRepositoryProvider)
                           .create(request->credentials, request->kind, u"zelvo_sync"_s));
  SyncController& controller = providers.get(syncControllerProvider);
  std::optional<double> catalogSeconds;
  QObject context;
  // Watching begins before the sync starts, so the end of the catalogue phase is not missed. The
  // account may not be in the state yet, hence the test against cend(). Only the first state with
  // a finished catalogue sets the time; later guide updates leave it alone.
  controller.state().watch(&context, [&](const SyncController::State& state) {
    const auto record = state.constFind(account.id);
    if (!catalogSeconds && record != state.cend() && record->catalogDone()) {
      catalogSeconds = secondsSince(start);
    }
  });
  testing::waitFor(controller.start(account));
  const double totalSeconds = secondsSince(start);

  const AccountSync record = controller.record(account.id);
  // Read again from the repository because the copy above was made before the sync and cannot show
  // its result.
  const Account synced =
      testing::waitFor(providers.get(accountRepositoryProvider).byId(account.id)).value();
  // The account is new in this run, so a missing sync time means that the catalogue sync did not
  // complete. Failures of single sections are printed on their own and do not change the exit
  // code.
  const bool aborted = !synced.lastSyncedAt.has_value();
  // With 12 s in total and the catalogue done after 9.5 s, the guide gets 2.5 s. If the catalogue
  // never finished, it is given the whole time and the guide 0.
  const JsonObject result{
      {u"account"_s, account.id},
      {u"aborted"_s, aborted},
      {u"live"_s, sectionOf(record.catalog.live)},
      {u"movies"_s, sectionOf(record.catalog.movies)},
      {u"series"_s, sectionOf(record.catalog.series)},
      {u"guideProgrammes"_s,
       JsonValue(programmeCount(providers.get(databaseProvider), account.id))},
      {u"guideFailure"_s, failureOf(record.guideFailure)},
      {u"guideDays"_s, JsonValue(record.guideDays)},
      {u"catalogSeconds"_s, JsonValue(catalogSeconds.value_or(totalSeconds))},
      {u"guideSeconds"_s, JsonValue(totalSeconds - catalogSeconds.value_or(totalSeconds))},
      {u"totalSeconds"_s, JsonValue(totalSeconds)},
  };
  QTextStream(stdout) << writeJson(JsonValue(result)) << '\n';
  // The close is waited for while the providers still exist, so the database is shut before the
  // process ends.
  testing::waitFor(providers.get(databaseProvider).close());
  return aborted ? 1 : 0;
}

}  // namespace
}  // namespace zelvo

int main(int argc, char** argv) {
  // The application object has to exist before run(), whose waits and watchers depend on Qt's
  // event handling.
  QCoreApplication application(argc, argv);
  return zelvo::run(QCoreApplication::arguments());
}
