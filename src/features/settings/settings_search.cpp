#include "features/settings/settings_search.h"

#include "features/settings/settings_view_model.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

SettingsSearch::SettingsSearch(SettingsViewModel& settings)
    : QObject(&settings), settings_(settings) {}

void SettingsSearch::filter() {
  const AppLocalizations* texts = settings_.l10n();
  if (!texts) {
    return;
  }
  shown_ = matchingSections(settingsSections(*texts, settings_.account().has_value()), query_);
  const QStringList entries = entryIds(shown_);
  const QStringList sections = sectionIds(shown_);
  shownEntryIds_ = QSet<QString>(entries.cbegin(), entries.cend());
  shownSectionIds_ = QSet<QString>(sections.cbegin(), sections.cend());
  ++revision_;
  Q_EMIT changed();
}

void SettingsSearch::setQuery(const QString& query) {
  if (query_ == query) {
    return;
  }
  query_ = query;
  filter();
}

bool SettingsSearch::accountCardShown() const {
  return settings_.account().has_value() && query_.trimmed().isEmpty();
}

QString SettingsSearch::noMatchText() const {
  const AppLocalizations* texts = settings_.l10n();
  return texts && shown_.isEmpty() ? texts->noSettingsMatch(query_.trimmed()) : QString();
}

void SettingsSearch::open() {
  if (active_) {
    return;
  }
  active_ = true;
  Q_EMIT changed();
}

void SettingsSearch::close() {
  active_ = false;
  query_.clear();
  filter();
}

}  // namespace zelvo
