#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "features/settings/settings_sections.h"

namespace zelvo {

class SettingsViewModel;

// The settings screen's search: whether its field is open, the query, and the sections and
// entries whose titles match it (every one while it is empty). Part of the settings view-model,
// whose texts and account it filters by; the view-model filters again when either changes.
class SettingsSearch : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the settings view-model")
  Q_PROPERTY(bool active READ active NOTIFY changed)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
  Q_PROPERTY(QStringList shownSections READ shownSections NOTIFY changed)
  Q_PROPERTY(QStringList shownEntries READ shownEntries NOTIFY changed)
  // The account card: shown while an account is active and no query is typed.
  Q_PROPERTY(bool accountCardShown READ accountCardShown NOTIFY changed)
  // Moves on whenever what is shown changes: bindings that ask shows() read it to follow.
  Q_PROPERTY(int revision READ revision NOTIFY changed)
  // The no-match text; empty while something matches.
  Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY changed)

 public:
  explicit SettingsSearch(SettingsViewModel& settings);

  bool active() const { return active_; }
  const QString& query() const { return query_; }
  void setQuery(const QString& query);
  QStringList shownSections() const { return sectionIds(shown_); }
  QStringList shownEntries() const { return entryIds(shown_); }
  bool accountCardShown() const;
  int revision() const { return revision_; }
  QString noMatchText() const;

  // Whether the entry, or the section, with this id is shown.
  Q_INVOKABLE bool shows(const QString& entry) const { return shownEntryIds_.contains(entry); }
  Q_INVOKABLE bool showsSection(const QString& section) const {
    return shownSectionIds_.contains(section);
  }

  // Opens the field; closing it clears the query.
  Q_INVOKABLE void open();
  Q_INVOKABLE void close();

  // Matches the query again, with the view-model's current texts and account.
  void filter();

 Q_SIGNALS:
  void changed();

 private:
  SettingsViewModel& settings_;
  bool active_ = false;
  QString query_;
  QList<SettingsSection> shown_;
  QSet<QString> shownEntryIds_;
  QSet<QString> shownSectionIds_;
  int revision_ = 0;
};

}  // namespace zelvo
