/*
 * Feeds the settings screen with row texts and carries out the changes made in its sheets. Once
 * attached, it keeps copies of the settings record, the active account, the guide sources and the
 * PIN state, and the text getters compute their strings from these on each call. Changes in the
 * shared sources run through follow(), which has the view read those texts again. A row's action
 * starts a coroutine that shows a sheet, waits for its result and writes it through the settings
 * controller or the account repository. Coroutines can outlast the screen, so what they need after
 * a wait is copied beforehand or reached after a check that the view-model still exists.
 */
#include "features/settings/settings_view_model.h"

#include <QColor>
#include <QVariantMap>
#include <array>
#include <utility>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "core/time/clock.h"
#include "core/time/time_providers.h"
#include "data/credentials/file_secret_store.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/common/browse/language_names.h"
#include "features/common/live/live_providers.h"
#include "features/common/log_categories.h"
#include "features/settings/app_version.h"
#include "features/settings/settings_texts.h"
#include "shared/design/icons/icon_table.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/widgets/overlays/overlay_stack.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The audio languages offered, in the sheet's order.
const QStringList kAudioLanguageCodes{u"ar"_s, u"en"_s, u"fr"_s, u"es"_s, u"de"_s, u"tr"_s};
// The guide refresh intervals offered, in hours.
constexpr std::array kRefreshHours{6, 12, 24, 48};
// The guide shifts offered run from −12 h to +12 h.
constexpr int kMaxShiftHours = 12;
// The guide refresh sheet's button closes it with this value, which no interval uses.
constexpr int kRefreshNow = -1;

// The value comes back as the sheet's result, so its type matters to the caller. pickLanguage and
// pickQuality accept nothing but a string, while the numeric sheets convert the result to a
// number.
QVariantMap option(const QVariant& value, const QString& label, bool selected) {
  return {{u"value"_s, value}, {u"label"_s, label}, {u"selected"_s, selected}};
}

}  // namespace

SettingsViewModel::SettingsViewModel(QObject* parent)
    : ViewModel(parent),
      search_(new SettingsSearch(*this)),
      storage_(new SettingsStorage(*this)),
      accountCard_(new SettingsAccountCardModel(*this)) {
  // The cards' texts change with the screen's.
  connect(this, &SettingsViewModel::textsChanged, storage_, &SettingsStorage::changed);
  connect(this, &SettingsViewModel::textsChanged, accountCard_, &SettingsAccountCardModel::changed);
}

SettingsViewModel::~SettingsViewModel() = default;

// Takes every shared object before the first connection or read, because the callbacks and
// coroutines started below use them. QCoro tasks run at once up to their first suspension, so even
// a detached read needs its repository to be in place here.
void SettingsViewModel::onAttached(Providers& providers) {
  settingsController_ = providers.share(appSettingsProvider);
  activeAccount_ = providers.share(activeAccountProvider);
  accounts_ = providers.share(accountsProvider);
  sync_ = providers.share(syncControllerProvider);
  accountCard_->attach(providers);
  locks_ = providers.share(locksProvider);
  parental_ = providers.share(parentalProvider);
  accountRepository_ = providers.share(accountRepositoryProvider);
  guide_ = providers.share(epgRepositoryProvider);
  router_ = providers.share(appRouterProvider);
  overlays_ = providers.share(overlayStackProvider);
  clock_ = providers.share(clockProvider);
  version_ = AppVersion::ofThisBuild().text();

  // The getters read this copy, so it must be replaced before follow() announces a change;
  // otherwise the view would fetch the old values again.
  settings_ = settingsController_->settings();
  connect(settingsController_.get(), &AppSettingsController::changed, this, [this] {
    settings_ = settingsController_->settings();
    follow();
  });
  followLanguage(providers);
  activeAccount_->watch(this, [this](const std::optional<Account>& account) {
    // True when an account appears, goes away or gives way to one with another id. With the same
    // id, say after a new guide shift, it is false and the sources are not read again. The ids are
    // compared only when both sides hold an account, as the first test has then found them alike.
    const bool otherAccount =
        account.has_value() != account_.has_value() || (account && account->id != account_->id);
    // Stored before the read below starts, since readGuideSources takes the account id from
    // account_ as soon as it is called.
    account_ = account;
    if (otherAccount) {
      runDetached(readGuideSources(), "settings guide sources");
    }
    follow();
  });
  connect(accounts_.get(), &ObservableBase::changed, this, [this] {
    if (!unusableSecretsFile_.isEmpty()) {
      // An account removed or given its password again may have set the file aside.
      runDetached(readPin(), "settings PIN state");
    }
    follow();
  });
  connect(&sync_->state(), &ObservableBase::changed, this, [this] { follow(); });
  connect(&sync_->running(), &ObservableBase::changed, this, [this] { follow(); });
  connect(locks_.get(), &ObservableBase::changed, this, [this] { follow(); });
  runDetached(readPin(), "settings PIN state");
  storage_->attach(providers);
}

void SettingsViewModel::onLanguageChanged() {
  follow();
}

// Brings the whole screen up to date after a change in a source or the language. Does nothing
// until sync_ has been taken and texts are available, so an early call is harmless. The account
// card is refreshed before the signal, because textsChanged is passed on as the card's own changed
// signal and the view would otherwise read the card's old state. The search filter runs last.
void SettingsViewModel::follow() {
  if (!sync_ || !l10n()) {
    return;
  }
  accountCard_->refresh();
  Q_EMIT textsChanged();
  search_->filter();
}

// The zelvo:: prefix is needed here and in the getters like it: inside the class the plain name
// finds this member, not the free function that builds the text. Without texts the row is empty.
QString SettingsViewModel::languageValue() const {
  return l10n() ? zelvo::languageValue(*l10n(), settings_.localeCode()) : QString();
}

QString SettingsViewModel::startScreenValue() const {
  return l10n() ? startScreenLabel(*l10n(), settings_.startScreen()) : QString();
}

QString SettingsViewModel::audioValue() const {
  return l10n() ? zelvo::audioValue(*l10n(), settings_.audioLanguages()) : QString();
}

QString SettingsViewModel::subtitleValue() const {
  return l10n() ? zelvo::subtitleValue(*l10n(), settings_.subtitleSize(), settings_.subtitleStyle())
                : QString();
}

// Shows the name of the first preferred audio language between two notes, or English when no
// language is chosen. With the codes fr and en, the sample is the name for fr.
QString SettingsViewModel::subtitleSample() const {
  if (!l10n()) {
    return {};
  }
  const QStringList& codes = settings_.audioLanguages();
  return u"♪ "_s + languageName(*l10n(), codes.isEmpty() ? u"en"_s : codes.first()) + u" ♪"_s;
}

QColor SettingsViewModel::sampleStart() const {
  return {0x3A, 0x2A, 0x4E};
}

QColor SettingsViewModel::sampleEnd() const {
  return {0x7A, 0x4A, 0x2A};
}

QString SettingsViewModel::capitalised(const QString& text) const {
  return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

QString SettingsViewModel::qualityValue() const {
  return l10n() ? zelvo::qualityValue(*l10n(), settings_.defaultQuality()) : QString();
}

// Empty until the first read of the sources has ended, after one that failed, and while no account
// is active.
QString SettingsViewModel::guideSourcesValue() const {
  return l10n() && guideSources_ ? zelvo::guideSourcesValue(*l10n(), guideSources_->all,
                                                            guideSources_->mine.has_value())
                                 : QString();
}

// The current time is taken on each call, so on an open screen the line moves on only when
// textsChanged makes the view read it again.
QString SettingsViewModel::guideUpdatedLine() const {
  return l10n() && account_
             ? zelvo::guideUpdatedLine(*l10n(), account_->guideUpdatedAt, clock_->now())
             : QString();
}

QString SettingsViewModel::guideRefreshValue() const {
  return l10n() ? l10n()->everyHours(static_cast<int>(settings_.epgRefreshHours())) : QString();
}

QString SettingsViewModel::guideShiftValue() const {
  return l10n() && account_ ? zelvo::guideShiftValue(*l10n(), account_->guideShiftMinutes)
                            : QString();
}

// Empty while it is unknown whether a PIN is set, so a failed read is not shown as "no PIN". A
// known PIN state also means that onAttached has taken locks_, which is why locks_ needs no null
// check.
QString SettingsViewModel::parentalSubtitle() const {
  if (!l10n() || !pinSet_) {
    return {};
  }
  // Counts the locks that are not on single channels: two channel locks and three of other kinds
  // give 3. Locks not loaded yet count as 0.
  qint64 categoryLocks = 0;
  for (const LockKey& lock : locks_->value().value_or(QSet<LockKey>())) {
    if (lock.kind != LockKind::channel) {
      ++categoryLocks;
    }
  }
  return zelvo::parentalSubtitle(*l10n(), *pinSet_, categoryLocks);
}

// Shows 0 before the view-model is attached and while the account list has no value yet.
QString SettingsViewModel::accountsValue() const {
  return QString::number(accounts_ ? accounts_->value().value_or(QList<Account>()).size() : 0);
}

QString SettingsViewModel::versionValue() const {
  return l10n() ? leftToRightIn(*l10n(), version_) : version_;
}

// The controller hands the current record to the function, and the changes are laid over that one
// rather than over the settings_ copy. The changes are moved into the function because it may run
// after this call has returned.
void SettingsViewModel::update(AppSettings::Changes changes) {
  // The record is published at once; the save runs on by itself.
  runDetached(settingsController_->update([changes = std::move(changes)](const AppSettings& now) {
    return now.copyWith(changes);
  }),
              "settings save");
}

void SettingsViewModel::setAutoplayNext(bool on) {
  update({.autoplayNext = on});
}

void SettingsViewModel::setHardwareDecoding(bool on) {
  update({.hardwareDecoding = on});
}

void SettingsViewModel::setAutoUpdatePlaylist(bool on) {
  update({.autoUpdatePlaylist = on});
}

// The number comes from the view, so one outside the enum is dropped before the cast. The size is
// converted to int to keep the comparison signed. The two subtitle setters follow the same rule.
void SettingsViewModel::setTheme(int theme) {
  if (theme >= 0 && theme < static_cast<int>(EnumNames<PlayerTheme>::values.size())) {
    update({.theme = static_cast<PlayerTheme>(theme)});
  }
}

void SettingsViewModel::setSubtitleSize(int size) {
  if (size >= 0 && size < static_cast<int>(EnumNames<SubtitleSize>::values.size())) {
    update({.subtitleSize = static_cast<SubtitleSize>(size)});
  }
}

void SettingsViewModel::setSubtitleStyle(int style) {
  if (style >= 0 && style < static_cast<int>(EnumNames<SubtitleStyle>::values.size())) {
    update({.subtitleStyle = static_cast<SubtitleStyle>(style)});
  }
}

// The view's call cannot wait for a coroutine, so this and the other row actions start one
// detached and return at once, while the sheet is still open.
void SettingsViewModel::chooseLanguage() {
  runDetached(pickLanguage(), "language sheet");
}

void SettingsViewModel::chooseStartScreen() {
  runDetached(pickStartScreen(), "start screen sheet");
}

void SettingsViewModel::chooseQuality() {
  runDetached(pickQuality(), "quality sheet");
}

void SettingsViewModel::chooseAudioLanguages() {
  runDetached(pickAudioLanguages(), "audio languages sheet");
}

void SettingsViewModel::editSubtitles() {
  if (subtitleSheet_ == nullptr || !l10n()) {
    return;
  }
  runDetached(showZvSheet(*overlays_, subtitleSheet_, {}, l10n()->subtitleSettings()),
              "subtitle sheet");
}

void SettingsViewModel::chooseGuideRefresh() {
  runDetached(pickGuideRefresh(), "guide refresh sheet");
}

void SettingsViewModel::chooseGuideShift() {
  runDetached(pickGuideShift(), "guide shift sheet");
}

void SettingsViewModel::editGuideSources() {
  runDetached(changeGuideSources(), "guide sources sheet");
}

void SettingsViewModel::openParentalControls() {
  runDetached(visitParentalControls(), "parental controls");
}

QCoro::Task<> SettingsViewModel::visitParentalControls() {
  const QPointer<SettingsViewModel> self(this);
  auto parental = router_->pushForResult(u"/settings/parental"_s);
  co_await parental;
  // The PIN may have been set or removed meanwhile.
  if (self) {
    auto reading = self->readPin();
    co_await reading;
  }
}

// Shows the shared option sheet and returns what it closes with, or an invalid variant when the
// view has given no component. The arguments are taken by value because the coroutine may outlive
// the caller's temporaries. No member is used after the wait, so callers need to check only their
// own use of the view-model.
QCoro::Task<QVariant> SettingsViewModel::pick(QString title, QVariantList options, int icon,
                                              QString actionLabel) {
  if (pickSheet_ == nullptr) {
    co_return QVariant();
  }
  const QVariantMap properties{
      {u"options"_s, options}, {u"icon"_s, icon}, {u"actionLabel"_s, actionLabel}};
  auto sheet = showZvSheet(*overlays_, pickSheet_, properties, title);
  co_return co_await sheet;
}

QCoro::Task<> SettingsViewModel::pickLanguage() {
  if (!l10n()) {
    co_return;
  }
  // No stored code means the system language. It becomes an empty string here, which matches the
  // value of the first option.
  const QString current = settings_.localeCode().value_or(QString());
  const QVariantList options{option(QString(), l10n()->systemDefault(), current.isEmpty()),
                             option(u"en"_s, u"English"_s, current == u"en"_s),
                             option(u"ar"_s, u"العربية"_s, current == u"ar"_s)};
  // Becomes null when the view-model is destroyed, which can happen while the sheet is open. After
  // the wait, self has to be tested before any member is used.
  const QPointer<SettingsViewModel> self(this);
  auto sheet = pick(l10n()->language(), options, static_cast<int>(ZvIcons::translate));
  const QVariant chosen = co_await sheet;
  // An empty string is a real choice here, the system language, so the test is on the type and not
  // on emptiness. An invalid result, such as pick gives without a component, changes nothing.
  if (!self || chosen.typeId() != QMetaType::QString) {
    co_return;
  }
  const QString code = chosen.toString();
  auto saving = settingsController_->update([code](const AppSettings& now) {
    // The change is given as a function returning an optional, so that it can carry "no code" as
    // the new value. Choosing "ar" stores that code; choosing the system language stores none.
    return now.copyWith({.localeCode = [code]() -> std::optional<QString> {
      return code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    }});
  });
  co_await saving;
}

QCoro::Task<> SettingsViewModel::pickStartScreen() {
  if (!l10n()) {
    co_return;
  }
  QVariantList options;
  // Uses the numbers from 0 up to the count of names as enum values, so StartScreen has to stay
  // numbered from 0 without gaps. The same number is the option's value and is cast back after the
  // choice.
  for (int screen = 0; screen < static_cast<int>(EnumNames<StartScreen>::values.size()); ++screen) {
    options.append(option(screen, startScreenLabel(*l10n(), static_cast<StartScreen>(screen)),
                          screen == static_cast<int>(settings_.startScreen())));
  }
  const QPointer<SettingsViewModel> self(this);
  auto sheet = pick(l10n()->settingsStartScreen(), options, -1);
  const QVariant chosen = co_await sheet;
  // An invalid variant converts to 0, so without this test a sheet that gave no choice would store
  // the first start screen.
  if (!self || !chosen.isValid()) {
    co_return;
  }
  const auto screen = static_cast<StartScreen>(chosen.toInt());
  auto saving = settingsController_->update(
      [screen](const AppSettings& now) { return now.copyWith({.startScreen = screen}); });
  co_await saving;
}

QCoro::Task<> SettingsViewModel::pickQuality() {
  if (!l10n()) {
    co_return;
  }
  // The option values are the strings the settings store. A stored quality that is not among them
  // leaves no option marked.
  const QString current = settings_.defaultQuality();
  const QVariantList options{option(u"auto"_s, l10n()->autoOption(), current == u"auto"_s),
                             option(u"2160"_s, u"4K · 2160p"_s, current == u"2160"_s),
                             option(u"1080"_s, u"1080p"_s, current == u"1080"_s),
                             option(u"720"_s, u"720p"_s, current == u"720"_s),
                             option(u"480"_s, u"480p"_s, current == u"480"_s)};
  const QPointer<SettingsViewModel> self(this);
  auto sheet = pick(l10n()->settingsDefaultQuality(), options, -1);
  const QVariant chosen = co_await sheet;
  if (!self || chosen.typeId() != QMetaType::QString) {
    co_return;
  }
  auto saving = settingsController_->update([quality = chosen.toString()](const AppSettings& now) {
    return now.copyWith({.defaultQuality = quality});
  });
  co_await saving;
}

QCoro::Task<> SettingsViewModel::pickAudioLanguages() {
  if (audioSheet_ == nullptr || !l10n()) {
    co_return;
  }
  QVariantList languages;
  for (const QString& code : kAudioLanguageCodes) {
    languages.append(QVariantMap{{u"code"_s, code}, {u"label"_s, languageName(*l10n(), code)}});
  }
  const QVariantMap properties{{u"codes"_s, settings_.audioLanguages()},
                               {u"languages"_s, languages}};
  const QPointer<SettingsViewModel> self(this);
  auto sheet = showZvSheet(*overlays_, audioSheet_, properties, l10n()->audioLanguage());
  const QVariant chosen = co_await sheet;
  // A valid but empty list is written as it is and clears the preference. An invalid result must
  // stop here, because it would convert to the same empty list and erase the stored languages.
  if (!self || !chosen.isValid()) {
    co_return;
  }
  auto saving =
      settingsController_->update([codes = chosen.toStringList()](const AppSettings& now) {
        return now.copyWith({.audioLanguages = codes});
      });
  co_await saving;
}

QCoro::Task<> SettingsViewModel::pickGuideRefresh() {
  if (!l10n() || !account_) {
    co_return;
  }
  // The id is fixed before the sheet opens, so a refresh asked for in it goes to the account the
  // sheet was opened for, even if another has become active meanwhile.
  const QString accountId = account_->id;
  const qint64 current = settings_.epgRefreshHours();
  QVariantList options;
  for (const int hours : kRefreshHours) {
    options.append(option(hours, l10n()->everyHours(hours), hours == current));
  }
  const QPointer<SettingsViewModel> self(this);
  const std::shared_ptr<SyncController> sync = sync_;
  auto sheet =
      pick(l10n()->epgRefresh(), options, static_cast<int>(ZvIcons::clock), l10n()->refreshGuide());
  const QVariant chosen = co_await sheet;
  // An invalid result would convert to 0 and be saved as an interval of 0 hours.
  if (!chosen.isValid()) {
    co_return;
  }
  // Tested before self, because the refresh needs only the sync controller and id copied above and
  // can start even when the screen is gone. Saving an interval goes through a member, so it comes
  // after the check.
  if (chosen.toInt() == kRefreshNow) {
    runDetached(sync->refreshGuide(accountId), "guide refresh");
    co_return;
  }
  if (!self) {
    co_return;
  }
  auto saving = settingsController_->update([hours = chosen.toLongLong()](const AppSettings& now) {
    return now.copyWith({.epgRefreshHours = hours});
  });
  co_await saving;
}

// The shift belongs to the account, not to the settings record, so it is written by id through the
// repository. Both are copied before the sheet opens, and that is why self is not needed
// afterwards.
QCoro::Task<> SettingsViewModel::pickGuideShift() {
  if (!l10n() || !account_) {
    co_return;
  }
  const QString accountId = account_->id;
  const qint64 current = account_->guideShiftMinutes;
  QVariantList options;
  for (int hours = -kMaxShiftHours; hours <= kMaxShiftHours; ++hours) {
    // Options are whole hours but their values are minutes: -12 gives -720, 0 gives 0 and +12
    // gives 720, 25 options in all. A stored shift of 90 minutes matches none of them, so nothing
    // is marked.
    const qint64 minutes = hours * qint64{60};
    options.append(option(minutes, l10n()->hoursShift(signedNumber(hours)), minutes == current));
  }
  const std::shared_ptr<AccountRepository> accounts = accountRepository_;
  auto sheet = pick(l10n()->guideTimeShift(), options, static_cast<int>(ZvIcons::clock));
  const QVariant chosen = co_await sheet;
  if (!chosen.isValid()) {
    co_return;
  }
  try {
    auto saving = accounts->setGuideShift(accountId, chosen.toLongLong());
    co_await saving;
  } catch (const ZelvoFailure& failure) {
    // The row keeps the shift it shows.
    logStepFailed("saving the guide shift", failure);
  }
}

// Reads the active account's own guide address, its secrets and the full source list into
// guideSources_. Without an account, or when a read fails, guideSources_ ends up empty. Missing
// credentials are no failure: the list is kept, with no own address and no secrets.
QCoro::Task<> SettingsViewModel::readGuideSources() {
  const quint64 read = ++sourcesRead_;
  const QPointer<SettingsViewModel> self(this);
  std::optional<GuideSources> sources;
  if (account_) {
    const QString accountId = account_->id;
    try {
      auto reading = accountRepository_->credentials(accountId);
      const std::optional<AccountCredentials> credentials = co_await reading;
      auto listing = guide_->sources(accountId);
      const QStringList all = co_await listing;
      sources = GuideSources{.all = all,
                             .mine = credentials ? credentials->epgUrl() : std::nullopt,
                             .secrets = credentials ? credentials->signInSecrets() : QStringList()};
    } catch (const ZelvoFailure& failure) {
      logStepFailed("reading the guide sources", failure);
      sources.reset();
    }
  }
  // Drops the answer of a read that a later one has overtaken. If read 1 is still waiting when an
  // account change starts read 2, sourcesRead_ is 2 and the result of read 1 is discarded. self is
  // tested first because sourcesRead_ is itself a member.
  if (!self || read != sourcesRead_) {
    co_return;
  }
  guideSources_ = std::move(sources);
  Q_EMIT textsChanged();
}

QCoro::Task<> SettingsViewModel::changeGuideSources() {
  if (sourcesSheet_ == nullptr || !l10n() || !account_) {
    co_return;
  }
  const QPointer<SettingsViewModel> self(this);
  const QString accountId = account_->id;
  // Reads the sources afresh, so the sheet does not open on what an earlier read left behind.
  auto reading = readGuideSources();
  co_await reading;
  if (!self || !guideSources_ || !l10n()) {
    co_return;
  }
  // A copy, because guideSources_ may be replaced or destroyed with the view-model while the sheet
  // is open, and the typed address is compared with these values afterwards.
  const GuideSources sources = *guideSources_;
  QVariantList rows;
  // With no sources at all, a single placeholder row keeps the list from being blank.
  if (sources.all.isEmpty()) {
    rows.append(QVariantMap{{u"title"_s, l10n()->none()},
                            {u"subtitle"_s, QString()},
                            {u"icon"_s, static_cast<int>(ZvIcons::epg)}});
  }
  for (const QString& source : sources.all) {
    // Comparing with an optional that holds nothing is false, so without an own address every row
    // is labelled as coming from the provider.
    const bool mine = source == sources.mine;
    rows.append(QVariantMap{{u"title"_s, mine ? l10n()->yourEpgUrl() : l10n()->fromYourProvider()},
                            {u"subtitle"_s, redactAddress(source, sources.secrets)},
                            {u"icon"_s, static_cast<int>(mine ? ZvIcons::user : ZvIcons::server)}});
  }
  // The field never shows the own address's password: it shows a mask, which saving gives back.
  const MaskedAddress mine = maskAddressSecrets(sources.mine.value_or(QString()), sources.secrets);
  const QVariantMap properties{{u"rows"_s, rows}, {u"mine"_s, mine.shown}};
  const std::shared_ptr<AccountRepository> accounts = accountRepository_;
  const std::shared_ptr<SyncController> sync = sync_;
  auto sheet = showZvSheet(*overlays_, sourcesSheet_, properties, l10n()->epgSources());
  const QVariant typed = co_await sheet;
  if (typed.typeId() != QMetaType::QString) {
    co_return;
  }
  const QString address = unmaskAddress(typed.toString().trimmed(), mine);
  // Compares the unmasked address with the old one, so closing the sheet without an edit neither
  // writes nor refreshes. An empty field counts as unchanged when there was no own address; when
  // there was one, it differs and the address is removed below.
  if (address == sources.mine.value_or(QString())) {
    co_return;
  }
  try {
    // The credentials are loaded again rather than kept from before the sheet, so that only the
    // guide address changes and whatever else was saved meanwhile is not written back in its old
    // form. If there are none any more, nothing is saved.
    auto loading = accounts->credentials(accountId);
    const std::optional<AccountCredentials> credentials = co_await loading;
    if (!credentials) {
      co_return;
    }
    auto saving = accounts->updateCredentials(
        accountId, credentials->withEpgUrl(address.isEmpty() ? std::nullopt
                                                             : std::optional<QString>(address)));
    co_await saving;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("saving the guide address", failure);
    co_return;
  }
  // Reached only after a successful write. Reading the sources again serves this screen and needs
  // it to exist, while the guide refresh uses the copied controller and runs either way.
  if (self) {
    runDetached(self->readGuideSources(), "settings guide sources");
  }
  runDetached(sync->refreshGuide(accountId), "guide refresh");
}

// Finds out whether a PIN is set and, when that fails because of an unusable secrets file, which
// file it is. The answer has three states: set, not set, and unknown after a failure. A successful
// read empties unusableSecretsFile_, which also stops the repeated reads on account changes.
QCoro::Task<> SettingsViewModel::readPin() {
  const QPointer<SettingsViewModel> self(this);
  std::optional<bool> pinSet;
  QString unusableFile;
  try {
    auto asking = parental_->hasPin();
    pinSet = co_await asking;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("reading whether a PIN is set", failure);
    pinSet.reset();
    unusableFile = unusableSecretFileOf(failure).value_or(QString());
  }
  if (!self) {
    co_return;
  }
  pinSet_ = pinSet;
  unusableSecretsFile_ = unusableFile;
  Q_EMIT textsChanged();
}

}  // namespace zelvo
