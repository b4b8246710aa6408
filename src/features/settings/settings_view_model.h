#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/storage_repository.h"
#include "data/settings/app_settings.h"
#include "features/common/account_query.h"
#include "features/settings/settings_sections.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class AppSettingsController;
class Clock;
class EpgRepository;
class ImageCache;
class OverlayStack;
class ParentalService;
class Router;
class SnackHost;
class SyncController;
template <typename T>
class Observable;

// The settings destination at "/settings": every preference in titled sections with its current
// value, the search over the rows' titles, the account card, the storage card with cache
// clearing, and the option sheets the rows open. The view gives the sheet and dialog components;
// the view-model shows them over the overlay stack and writes what they return. Preferences are
// written through the settings controller, the guide shift and the own guide address through the
// account repository.
class SettingsViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // Every row text below changes together, with the language or any source.
  Q_PROPERTY(QString languageValue READ languageValue NOTIFY textsChanged)
  Q_PROPERTY(QString startScreenValue READ startScreenValue NOTIFY textsChanged)
  Q_PROPERTY(bool autoplayNext READ autoplayNext NOTIFY textsChanged)
  Q_PROPERTY(bool hardwareDecoding READ hardwareDecoding NOTIFY textsChanged)
  Q_PROPERTY(QString audioValue READ audioValue NOTIFY textsChanged)
  Q_PROPERTY(QString subtitleValue READ subtitleValue NOTIFY textsChanged)
  Q_PROPERTY(int subtitleSize READ subtitleSize NOTIFY textsChanged)
  Q_PROPERTY(int subtitleStyle READ subtitleStyle NOTIFY textsChanged)
  Q_PROPERTY(QString subtitleSample READ subtitleSample NOTIFY textsChanged)
  // The subtitle sample's backdrop, from its top-left to its bottom-right corner.
  Q_PROPERTY(QColor sampleStart READ sampleStart CONSTANT)
  Q_PROPERTY(QColor sampleEnd READ sampleEnd CONSTANT)
  Q_PROPERTY(QString qualityValue READ qualityValue NOTIFY textsChanged)
  Q_PROPERTY(int theme READ theme NOTIFY textsChanged)
  Q_PROPERTY(QString guideSourcesValue READ guideSourcesValue NOTIFY textsChanged)
  Q_PROPERTY(QString guideUpdatedLine READ guideUpdatedLine NOTIFY textsChanged)
  Q_PROPERTY(QString guideRefreshValue READ guideRefreshValue NOTIFY textsChanged)
  Q_PROPERTY(QString guideShiftValue READ guideShiftValue NOTIFY textsChanged)
  Q_PROPERTY(bool autoUpdatePlaylist READ autoUpdatePlaylist NOTIFY textsChanged)
  Q_PROPERTY(QString parentalSubtitle READ parentalSubtitle NOTIFY textsChanged)
  Q_PROPERTY(QString accountsValue READ accountsValue NOTIFY textsChanged)
  Q_PROPERTY(QString versionValue READ versionValue NOTIFY textsChanged)
  // The account card: shown while an account is active and no query is typed.
  Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY textsChanged)
  Q_PROPERTY(QString accountId READ accountId NOTIFY textsChanged)
  Q_PROPERTY(QString accountName READ accountName NOTIFY textsChanged)
  Q_PROPERTY(QString accountKindLine READ accountKindLine NOTIFY textsChanged)
  Q_PROPERTY(QString accountCountsLine READ accountCountsLine NOTIFY textsChanged)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY textsChanged)
  // What keeps the account's password and the PIN from being read, when it is the secrets file:
  // the file named, and what to do; empty otherwise.
  Q_PROPERTY(QString accountSecretsProblem READ accountSecretsProblem NOTIFY textsChanged)
  // The storage card: figures once measured, none while measuring or after a failure.
  Q_PROPERTY(bool storageKnown READ storageKnown NOTIFY textsChanged)
  Q_PROPERTY(QString storageBreakdown READ storageBreakdown NOTIFY textsChanged)
  Q_PROPERTY(QString storageTotal READ storageTotal NOTIFY textsChanged)
  // {part: "images" | "guide" | "other" | "free", weight}, in order.
  Q_PROPERTY(QVariantList storageSegments READ storageSegments NOTIFY textsChanged)
  // The search.
  Q_PROPERTY(bool searchOpen READ searchOpen NOTIFY searchChanged)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY searchChanged)
  Q_PROPERTY(QStringList shownSections READ shownSections NOTIFY searchChanged)
  Q_PROPERTY(QStringList shownEntries READ shownEntries NOTIFY searchChanged)
  Q_PROPERTY(bool accountCardShown READ accountCardShown NOTIFY searchChanged)
  // Moves on whenever what is shown changes: bindings that ask shows() read it to follow.
  Q_PROPERTY(int shownRevision READ shownRevision NOTIFY searchChanged)
  // The no-match text; empty while something matches.
  Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY searchChanged)
  // A sheet of options: given `options` ({value, label, selected}), `icon` (a ZvIcons glyph or
  // -1) and `actionLabel` (a button under the options, closing with -1; empty for none), it
  // closes with the chosen value.
  Q_PROPERTY(QQmlComponent* pickSheet MEMBER pickSheet_ NOTIFY componentsChanged)
  // The audio languages: given `codes` (the stored order) and `languages` ({code, label}), it
  // closes with the chosen codes in order.
  Q_PROPERTY(QQmlComponent* audioSheet MEMBER audioSheet_ NOTIFY componentsChanged)
  // The subtitle size and style, written as they change; closes with nothing.
  Q_PROPERTY(QQmlComponent* subtitleSheet MEMBER subtitleSheet_ NOTIFY componentsChanged)
  // The guide sources: given `rows` ({title, subtitle, icon}) and `mine`, it closes with the
  // address typed, blanks around it removed.
  Q_PROPERTY(QQmlComponent* sourcesSheet MEMBER sourcesSheet_ NOTIFY componentsChanged)
  // The cache clearing question: closes with true to clear.
  Q_PROPERTY(QQmlComponent* clearDialog MEMBER clearDialog_ NOTIFY componentsChanged)

 public:
  explicit SettingsViewModel(QObject* parent = nullptr);
  ~SettingsViewModel() override;

  QString languageValue() const;
  QString startScreenValue() const;
  bool autoplayNext() const { return settings_.autoplayNext(); }
  bool hardwareDecoding() const { return settings_.hardwareDecoding(); }
  QString audioValue() const;
  QString subtitleValue() const;
  int subtitleSize() const { return static_cast<int>(settings_.subtitleSize()); }
  int subtitleStyle() const { return static_cast<int>(settings_.subtitleStyle()); }
  QString subtitleSample() const;
  QColor sampleStart() const;
  QColor sampleEnd() const;
  // The text with its first character in upper case.
  Q_INVOKABLE QString capitalised(const QString& text) const;
  QString qualityValue() const;
  int theme() const { return static_cast<int>(settings_.theme()); }
  QString guideSourcesValue() const;
  QString guideUpdatedLine() const;
  QString guideRefreshValue() const;
  QString guideShiftValue() const;
  bool autoUpdatePlaylist() const { return settings_.autoUpdatePlaylist(); }
  QString parentalSubtitle() const;
  QString accountsValue() const;
  QString versionValue() const;
  bool hasAccount() const { return account_.has_value(); }
  QString accountId() const { return account_ ? account_->id : QString(); }
  QString accountName() const { return account_ ? account_->name : QString(); }
  QString accountKindLine() const;
  QString accountCountsLine() const;
  bool refreshing() const { return refreshing_; }
  QString accountSecretsProblem() const;
  bool storageKnown() const { return usage_.has_value(); }
  QString storageBreakdown() const;
  QString storageTotal() const;
  QVariantList storageSegments() const;
  bool searchOpen() const { return searchOpen_; }
  const QString& query() const { return query_; }
  void setQuery(const QString& query);
  QStringList shownSections() const { return sectionIds(shown_); }
  QStringList shownEntries() const { return entryIds(shown_); }
  bool accountCardShown() const { return account_ && query_.trimmed().isEmpty(); }
  int shownRevision() const { return shownRevision_; }
  // Whether the entry, or the section, with this id is shown.
  Q_INVOKABLE bool shows(const QString& entry) const { return shownEntryIds_.contains(entry); }
  Q_INVOKABLE bool showsSection(const QString& section) const {
    return shownSectionIds_.contains(section);
  }
  QString noMatchText() const;

  Q_INVOKABLE void openSearch();
  Q_INVOKABLE void closeSearch();
  Q_INVOKABLE void setAutoplayNext(bool on);
  Q_INVOKABLE void setHardwareDecoding(bool on);
  Q_INVOKABLE void setAutoUpdatePlaylist(bool on);
  // A PlayerTheme, as a number.
  Q_INVOKABLE void setTheme(int theme);
  // A SubtitleSize and a SubtitleStyle, as numbers.
  Q_INVOKABLE void setSubtitleSize(int size);
  Q_INVOKABLE void setSubtitleStyle(int style);
  Q_INVOKABLE void chooseLanguage();
  Q_INVOKABLE void chooseStartScreen();
  Q_INVOKABLE void chooseQuality();
  Q_INVOKABLE void chooseAudioLanguages();
  Q_INVOKABLE void editSubtitles();
  Q_INVOKABLE void chooseGuideRefresh();
  Q_INVOKABLE void chooseGuideShift();
  Q_INVOKABLE void editGuideSources();
  Q_INVOKABLE void openParentalControls();
  Q_INVOKABLE void manageAccounts();
  Q_INVOKABLE void refreshLists();
  Q_INVOKABLE void clearCache();

  // The operations behind the rows; each ends when its sheet has closed and its write is done.
  QCoro::Task<> pickLanguage();
  QCoro::Task<> pickStartScreen();
  QCoro::Task<> pickQuality();
  QCoro::Task<> pickAudioLanguages();
  QCoro::Task<> pickGuideRefresh();
  QCoro::Task<> pickGuideShift();
  QCoro::Task<> changeGuideSources();
  // Asks first; then measures, drops the decoded pictures, clears the storage, measures again,
  // starts the active account's guide refresh and reports the space freed.
  QCoro::Task<> clearCacheAfterAsking();

 Q_SIGNALS:
  void textsChanged();
  void searchChanged();
  void componentsChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  struct GuideSources {
    QStringList all;
    std::optional<QString> mine;
    QStringList secrets;  // the account's, kept off the screen
  };

  void onLanguageChanged() override;
  void follow();
  void filter();
  void update(AppSettings::Changes changes);
  QCoro::Task<QVariant> pick(QString title, QVariantList options, int icon,
                             QString actionLabel = {});
  QCoro::Task<> measureStorage();
  QCoro::Task<> readGuideSources();
  QCoro::Task<> readPin();
  // Opens the parental controls and reads the PIN again once they are left.
  QCoro::Task<> visitParentalControls();

  std::shared_ptr<AppSettingsController> settingsController_;
  std::shared_ptr<Observable<std::optional<Account>>> activeAccount_;
  std::shared_ptr<db::WatchedQuery<QList<Account>>> accounts_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<AccountQuery<QSet<LockKey>>> locks_;
  std::shared_ptr<ParentalService> parental_;
  std::shared_ptr<StorageRepository> storage_;
  std::shared_ptr<const ImageCache> images_;
  std::shared_ptr<AccountRepository> accountRepository_;
  std::shared_ptr<EpgRepository> guide_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<SnackHost> snacks_;
  std::shared_ptr<Clock> clock_;

  AppSettings settings_;
  std::optional<Account> account_;
  std::optional<StorageUsage> usage_;
  std::optional<GuideSources> guideSources_;
  std::optional<bool> pinSet_;
  // The secrets file the PIN or the guide sources could not be read from; empty when read.
  QString unusableSecretsFile_;
  QString version_;
  bool refreshing_ = false;
  bool searchOpen_ = false;
  QString query_;
  QList<SettingsSection> shown_;
  QSet<QString> shownEntryIds_;
  QSet<QString> shownSectionIds_;
  int shownRevision_ = 0;
  // Moves on with each measuring and guide-sources read, so that a late answer is dropped.
  quint64 storageRead_ = 0;
  quint64 sourcesRead_ = 0;
  QQmlComponent* pickSheet_ = nullptr;
  QQmlComponent* audioSheet_ = nullptr;
  QQmlComponent* subtitleSheet_ = nullptr;
  QQmlComponent* sourcesSheet_ = nullptr;
  QQmlComponent* clearDialog_ = nullptr;
};

}  // namespace zelvo
