#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

class AppLocalizations;

// One row of the settings screen, or one of its blocks (the theme control, the storage card):
// `id` names it for the view, `key` is its title in the interface language, what the search
// matches.
struct SettingsEntry {
  QString id;
  QString key;

  friend bool operator==(const SettingsEntry&, const SettingsEntry&) = default;
};

struct SettingsSection {
  QString id;
  QString title;
  QList<SettingsEntry> entries;

  friend bool operator==(const SettingsSection&, const SettingsSection&) = default;
};

// Every section in screen order; the guide's only when `withGuide` (an account is active).
QList<SettingsSection> settingsSections(const AppLocalizations& l10n, bool withGuide);

// The sections a query leaves: all of them for a query of blanks; else, in order, a section
// whose title holds the query whole, or with those of its entries whose key holds it, or not at
// all. Matching ignores case and the blanks around the query.
QList<SettingsSection> matchingSections(const QList<SettingsSection>& sections,
                                        const QString& query);

// The ids of the sections and of the entries in them.
QStringList sectionIds(const QList<SettingsSection>& sections);
QStringList entryIds(const QList<SettingsSection>& sections);

}  // namespace zelvo
