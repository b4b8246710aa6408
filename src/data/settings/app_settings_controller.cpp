/*
 * Changes the settings record in memory, announces it, then hands the complete record to the store
 * as JSON. Recent searches take the same path through update.
 */
#include "data/settings/app_settings_controller.h"

#include "core/text/white_space.h"
#include "data/settings/stored_settings.h"

namespace zelvo {

namespace {

constexpr qsizetype kMaxRecentSearches = 10;

// The newest spelling wins: "News" added to {"sport", "news"} gives {"News", "sport"}. The qMin is
// needed because first() must not be asked for more entries than there are.
QStringList withRecentSearch(const QString& query, const QStringList& previous) {
  const QString folded = query.toLower();
  QStringList searches{query};
  for (const QString& search : previous) {
    if (search.toLower() != folded) {
      searches.append(search);
    }
  }
  return searches.first(qMin(searches.size(), kMaxRecentSearches));
}

}  // namespace

AppSettingsController::AppSettingsController(PreferencesStore& store, QObject* parent)
    : QObject(parent), store_(store), settings_(readSettings(store)) {}

QCoro::Task<> AppSettingsController::update(std::function<AppSettings(const AppSettings&)> change) {
  settings_ = change(settings_);
  Q_EMIT changed();
  // The JSON is made after changed(), so if a watcher called update() from inside the signal, this
  // save also writes that newer record.
  QCoro::Task<> saving = store_.replaceAll(settingsToJson(settings_));
  co_await std::move(saving);
}

QCoro::Task<> AppSettingsController::addRecentSearch(QString query) {
  const QString search = trimmed(query);
  if (search.isEmpty()) {
    co_return;
  }
  // Borrowing `search` by reference works because update() runs the function before its first
  // suspension, and this frame waits for the task.
  QCoro::Task<> updating = update([&search](const AppSettings& settings) {
    return settings.copyWith(
        {.recentSearches = withRecentSearch(search, settings.recentSearches())});
  });
  co_await std::move(updating);
}

}  // namespace zelvo
