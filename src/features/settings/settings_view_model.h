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
#include "data/settings/app_settings.h"
#include "features/common/account_query.h"
#include "features/settings/settings_account_card_model.h"
#include "features/settings/settings_search.h"
#include "features/settings/settings_storage.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class AppSettingsController;
class Clock;
class EpgRepository;
class OverlayStack;
class ParentalService;
class Router;
class SyncController;
template <typename T>
class Observable;

// The settings destination at "/settings": every preference in titled sections with its current
// value and the option sheets the rows open; its parts, each a sub-object for the view, are the
// search over the rows' titles, the storage card with cache clearing and the account card. The view
// gives the sheet and dialog components; the view-model shows them over the overlay stack and
// writes what they return. Preferences are written through the settings controller, the guide shift
// and the own guide address through the account repository.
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
  // The screen's parts.
  Q_PROPERTY(zelvo::SettingsSearch* search READ search CONSTANT)
  Q_PROPERTY(zelvo::SettingsStorage* storage READ storage CONSTANT)
  Q_PROPERTY(zelvo::SettingsAccountCardModel* accountCard READ accountCard CONSTANT)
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
  SettingsSearch* search() const { return search_; }
  SettingsStorage* storage() const { return storage_; }
  SettingsAccountCardModel* accountCard() const { return accountCard_; }
  // The active account; none while none is.
  const std::optional<Account>& account() const { return account_; }
  // The secrets file the PIN or the guide sources could not be read from; empty when read.
  const QString& unusableSecretsFile() const { return unusableSecretsFile_; }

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

  // The operations behind the rows; each ends when its sheet has closed and its write is done.
  QCoro::Task<> pickLanguage();
  QCoro::Task<> pickStartScreen();
  QCoro::Task<> pickQuality();
  QCoro::Task<> pickAudioLanguages();
  QCoro::Task<> pickGuideRefresh();
  QCoro::Task<> pickGuideShift();
  QCoro::Task<> changeGuideSources();

 Q_SIGNALS:
  void textsChanged();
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
  void update(AppSettings::Changes changes);
  QCoro::Task<QVariant> pick(QString title, QVariantList options, int icon,
                             QString actionLabel = {});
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
  std::shared_ptr<AccountRepository> accountRepository_;
  std::shared_ptr<EpgRepository> guide_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<Clock> clock_;

  // Children of the view-model.
  SettingsSearch* search_;
  SettingsStorage* storage_;
  SettingsAccountCardModel* accountCard_;

  AppSettings settings_;
  std::optional<Account> account_;
  std::optional<GuideSources> guideSources_;
  std::optional<bool> pinSet_;
  // The secrets file the PIN or the guide sources could not be read from; empty when read.
  QString unusableSecretsFile_;
  QString version_;
  // Moves on with each guide-sources read, so that a late answer is dropped.
  quint64 sourcesRead_ = 0;
  QQmlComponent* pickSheet_ = nullptr;
  QQmlComponent* audioSheet_ = nullptr;
  QQmlComponent* subtitleSheet_ = nullptr;
  QQmlComponent* sourcesSheet_ = nullptr;
};

}  // namespace zelvo
