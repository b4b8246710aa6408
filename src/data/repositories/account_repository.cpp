/*
 * Keeps an account in two stores under one id: a row in the accounts table and a secret record in
 * the credential store. No transaction spans both, so the order of the awaited steps does that
 * work: credentials are saved before the row is written and removed after it is deleted. Changes
 * to a single row go through update, while create, remove and setDefault run their own
 * transactions because they must also look at other rows. One-off reads return tasks, and the
 * watch methods run the same kind of query as a watched one.
 */
#include "data/repositories/account_repository.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>

#include "core/failure/failure_boundary.h"
#include "core/logging/exception_text.h"
#include "data/core/ids.h"
#include "data/core/log_categories.h"
#include "data/db/tables.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using db::AccountsTable;

// The lambda spells out its return type because std::visit needs one common type from every kind
// of credentials. A new kind must offer displayHost() too, or this stops compiling.
std::optional<QString> displayHostOf(const AccountCredentials& credentials) {
  return std::visit([](const auto& kind) -> std::optional<QString> { return kind.displayHost(); },
                    credentials.kind());
}

// The id is bound as a parameter, not spliced into the SQL text.
db::Condition withId(const QString& id) {
  return {"id = ?", {id}};
}

// The new row with its place among the `count` accounts that exist: the first is the default.
AccountsCompanion placed(AccountsCompanion row, qint64 count) {
  // With a count of 0 the row becomes the default at order 0; with 3 it is not the default and
  // gets order 3.
  row.isDefault = count == 0;
  row.sortOrder = count;
  return row;
}

// Takes a Reader so that byId, watch and the write transaction in remove can share it; a Writer
// passes for one.
std::optional<Account> selectById(db::Reader& reader, const QString& id) {
  return reader.selectOne<AccountsTable>("WHERE id = ?", {id});
}

// What an account's row holds of a login: its status, expiry and connection count; without a
// login, unknown with neither.
struct LoginColumns {
  explicit LoginColumns(const std::optional<XtreamAccountInfo>& info)
      : status(info ? AccountRepository::statusOf(*info) : AccountStatus::unknown),
        expiresAt(info ? info->expiresAt : std::nullopt),
        maxConnections(info ? info->maxConnections : std::nullopt) {}

  // Unknown has two sources: no login at all, or a login whose status text statusOf does not
  // recognise.
  AccountStatus status;
  std::optional<QDateTime> expiresAt;
  std::optional<qint64> maxConnections;
};

}  // namespace

AccountRepository::AccountRepository(std::shared_ptr<ZelvoDatabase> database,
                                     std::shared_ptr<CredentialStore> credentials,
                                     std::shared_ptr<const PlaylistFiles> playlistFiles,
                                     std::shared_ptr<const Clock> clock)
    : database_(std::move(database)),
      credentials_(std::move(credentials)),
      playlistFiles_(std::move(playlistFiles)),
      clock_(std::move(clock)) {}

AccountStatus AccountRepository::statusOf(const XtreamAccountInfo& info) {
  // Lower-casing makes the match ignore case, so "Active" and "ACTIVE" both count. Spaces are not
  // trimmed, so a padded text ends up unknown.
  const QString status = info.status.toLower();
  if (status == u"active"_s) {
    return AccountStatus::active;
  }
  if (status == u"expired"_s) {
    return AccountStatus::expired;
  }
  if (status == u"banned"_s || status == u"disabled"_s) {
    return AccountStatus::disabled;
  }
  return AccountStatus::unknown;
}

QCoro::Task<Account> AccountRepository::create(AccountCredentials credentials, AccountKind kind,
                                               QString name,
                                               std::optional<XtreamAccountInfo> info) {
  // The id is made here, not by the database, because the credentials are stored under it before
  // any row exists.
  const QString id = newId();
  const QDateTime now = clock_->now();
  const LoginColumns login(info);
  // Built before the credentials are moved into the store below, since the display host is read
  // from them. The default flag and sort order stay unset until the insert knows the count.
  const AccountsCompanion row{
      .id = id,
      .name = name.trimmed(),
      .kind = kind,
      .displayHost = displayHostOf(credentials),
      .status = login.status,
      .expiresAt = login.expiresAt,
      .maxConnections = login.maxConnections,
      .createdAt = now,
      .lastUsedAt = now,
  };
  // A failure here leaves create at once, before any row is written.
  auto saving = withZelvoFailures(credentials_->save(id, std::move(credentials)));
  co_await std::move(saving);

  // C++ forbids co_await inside a catch handler, so the error is kept here and the cleanup that
  // must await runs after the handler has ended.
  std::exception_ptr insertError;
  try {
    auto inserting = database_->write([row](db::Writer& writer) {
      writer.transaction([&] {
        // Counting and inserting share one transaction, so no other write can change the count
        // between them and leave two accounts both placed as the first.
        writer.insert<AccountsTable>(placed(row, writer.queryInt("SELECT COUNT(*) FROM accounts")));
      });
    });
    co_await std::move(inserting);
  } catch (...) {
    insertError = std::current_exception();
  }
  if (insertError) {
    // No row without credentials, and no credentials without a row. Should the secret store fail
    // here too, the insert's failure is still the one the caller needs to hear.
    try {
      // Not wrapped in withZelvoFailures, because a failure here only reaches the log.
      auto removing = credentials_->remove(id);
      co_await std::move(removing);
    } catch (...) {
      qCWarning(accountsLog).noquote()
          << u"the credentials of an account that could not be added stay stored:"
          << exceptionText(std::current_exception());
    }
    throw ZelvoFailure::from(insertError);
  }

  // Read back because the local row lacks what placed() filled in on its own copy.
  auto reading = byId(id);
  std::optional<Account> account = co_await std::move(reading);
  // The insert and this read are separate database calls, so the account can be removed between
  // them.
  if (!account) {
    throw ZelvoFailure::from(
        std::make_exception_ptr(std::runtime_error("the new account went before it was read")));
  }
  co_return std::move(*account);
}

QCoro::Task<> AccountRepository::remove(QString id) {
  // The file first, before anything is deleted: once the record is gone nothing names the
  // imported playlist any more. A damaged record still names it.
  auto reading = withZelvoFailures(credentials_->storedFilePath(id));
  const std::optional<QString> file = co_await std::move(reading);

  auto removing = withZelvoFailures(database_->write([id](db::Writer& writer) {
    writer.transaction([&] {
      // Read before the delete, which would take the default flag with it.
      const std::optional<Account> row = selectById(writer, id);
      writer.remove<AccountsTable>(withId(id));
      if (row && row->isDefault) {
        // Picks among the rows that remain; created_at settles equal sort orders. Removing the
        // default at order 0 from orders 0, 1 and 2 promotes 1. When the last account goes, there
        // is nothing to promote.
        if (const auto next =
                writer.selectOne<AccountsTable>("ORDER BY sort_order, created_at LIMIT 1")) {
          writer.update<AccountsTable>({.isDefault = true}, withId(next->id));
        }
      }
    });
    // An account can hold hundreds of thousands of rows: give the log's space back at once.
    writer.truncateLog();
  }));
  co_await std::move(removing);

  // Runs only once the row is gone, so a failure here cannot leave an account listed without its
  // credentials.
  auto forgetting = withZelvoFailures(credentials_->remove(id));
  co_await std::move(forgetting);

  if (file) {
    auto deleting = withZelvoFailures(playlistFiles_->remove(*file));
    co_await std::move(deleting);
  }
}

QCoro::Task<std::optional<Account>> AccountRepository::byId(QString id) {
  return withZelvoFailures(
      database_->read([id = std::move(id)](db::Reader& reader) { return selectById(reader, id); }));
}

QCoro::Task<QList<Account>> AccountRepository::all() {
  return withZelvoFailures(database_->read(
      [](db::Reader& reader) { return reader.select<AccountsTable>("ORDER BY sort_order"); }));
}

std::unique_ptr<db::WatchedQuery<std::optional<Account>>> AccountRepository::watch(QString id) {
  return database_->watch({db::TableId::accounts}, [id = std::move(id)](db::Reader& reader) {
    return selectById(reader, id);
  });
}

std::unique_ptr<db::WatchedQuery<QList<Account>>> AccountRepository::watchAll() {
  return database_->watch({db::TableId::accounts}, [](db::Reader& reader) {
    return reader.select<AccountsTable>("ORDER BY sort_order, created_at");
  });
}

// create stamps the time of use as well, so a new account counts as used even before the first
// touch.
QCoro::Task<std::optional<Account>> AccountRepository::lastUsed() {
  return withZelvoFailures(database_->read([](db::Reader& reader) {
    return reader.selectOne<AccountsTable>("ORDER BY last_used_at DESC NULLS LAST LIMIT 1");
  }));
}

QCoro::Task<std::optional<Account>> AccountRepository::defaultAccount() {
  return withZelvoFailures(database_->read([](db::Reader& reader) {
    return reader.selectOne<AccountsTable>("WHERE is_default = 1 LIMIT 1");
  }));
}

QCoro::Task<std::optional<AccountCredentials>> AccountRepository::credentials(QString id) {
  return withZelvoFailures(credentials_->load(std::move(id)));
}

QCoro::Task<> AccountRepository::touch(QString id) {
  return update(std::move(id), {.lastUsedAt = clock_->now()});
}

QCoro::Task<> AccountRepository::setDefault(QString id) {
  return withZelvoFailures(database_->write([id = std::move(id)](db::Writer& writer) {
    writer.transaction([&] {
      // Clearing must come first: run second, it would also match the row just made the default.
      // The shared transaction hides the moment without a default from readers.
      writer.update<AccountsTable>({.isDefault = false}, {"is_default = 1", {}});
      writer.update<AccountsTable>({.isDefault = true}, withId(id));
    });
  }));
}

QCoro::Task<> AccountRepository::rename(QString id, QString name) {
  return update(std::move(id), {.name = name.trimmed()});
}

QCoro::Task<> AccountRepository::updateStatus(QString id, XtreamAccountInfo info) {
  const LoginColumns login(info);
  return update(std::move(id), {.status = login.status,
                                .expiresAt = login.expiresAt,
                                .maxConnections = login.maxConnections});
}

// Kind and status columns change in one update, so no reader sees the new kind beside the old
// source's status.
QCoro::Task<> AccountRepository::updateSource(QString id, AccountKind kind,
                                              std::optional<XtreamAccountInfo> info) {
  const LoginColumns login(info);
  return update(std::move(id), {.kind = kind,
                                .status = login.status,
                                .expiresAt = login.expiresAt,
                                .maxConnections = login.maxConnections});
}

QCoro::Task<> AccountRepository::updateCredentials(QString id, AccountCredentials credentials) {
  // Taken before the credentials are moved away. The save below gets a copy of the id, since the
  // update still needs it.
  const std::optional<QString> displayHost = displayHostOf(credentials);
  auto saving = withZelvoFailures(credentials_->save(id, std::move(credentials)));
  co_await std::move(saving);
  auto updating = update(std::move(id), {.displayHost = displayHost});
  co_await std::move(updating);
}

QCoro::Task<> AccountRepository::setGuideShift(QString id, qint64 minutes) {
  return update(std::move(id), {.guideShiftMinutes = minutes});
}

// Each caller sets only the fields it means to change, as rename does with the name alone.
QCoro::Task<> AccountRepository::update(QString id, AccountsCompanion changes) {
  return withZelvoFailures(
      database_->write([id = std::move(id), changes = std::move(changes)](db::Writer& writer) {
        writer.update<AccountsTable>(changes, withId(id));
      }));
}

}  // namespace zelvo
