#include "support/screen_catalog.h"

#include "support/screens/account_problem_setup.h"
#include "support/screens/account_setup_screen_setup.h"
#include "support/screens/add_account_setup.h"
#include "support/screens/browse_gallery_setup.h"
#include "support/screens/channel_panel_gallery_setup.h"
#include "support/screens/data_check_setup.h"
#include "support/screens/dev_pages_setup.h"
#include "support/screens/favorites_setup.h"
#include "support/screens/guide_grid_setup.h"
#include "support/screens/guide_setup.h"
#include "support/screens/home_setup.h"
#include "support/screens/live_preview_setup.h"
#include "support/screens/live_screen_setup.h"
#include "support/screens/movies_setup.h"
#include "support/screens/onboarding_setup.h"
#include "support/screens/parental_setup.h"
#include "support/screens/player_screen_setup.h"
#include "support/screens/player_settings_gallery_setup.h"
#include "support/screens/profiles_setup.h"
#include "support/screens/root_view_setup.h"
#include "support/screens/search_setup.h"
#include "support/screens/secrets_file_setup.h"
#include "support/screens/series_details_setup.h"
#include "support/screens/series_setup.h"
#include "support/screens/settings_setup.h"
#include "support/screens/shell_setup.h"
#include "support/screens/splash_setup.h"
#include "support/screens/test_panel_gallery_setup.h"
#include "support/screens/voice_sheet_setup.h"
#include "support/specimen/media_gallery_setup.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

ScreenSource supportFile(const QString& path) {
  return ScreenSource::file(testsFileUrl(QString(u"support/"_s + path)));
}

}  // namespace

// A screen joins the lane with one line here, e.g.
//   {u"live-tv"_s, ScreenSource::type(u"LiveScreen"_s), &prepareLiveScreen},
std::vector<CatalogScreen> screenCatalog() {
  return {
      {u"type-specimen"_s, supportFile(u"specimen/TypeSpecimen.qml"_s)},
      // Too many tiles for a phone's height: shown at the medium and expanded sizes.
      {u"icon-sheet"_s,
       supportFile(u"specimen/IconSheet.qml"_s),
       {},
       {kMediumWindow, kExpandedWindow}},
      {u"button-gallery"_s, supportFile(u"specimen/ButtonGallery.qml"_s)},
      {u"field-gallery"_s, supportFile(u"specimen/FieldGallery.qml"_s)},
      {u"selection-gallery"_s, supportFile(u"specimen/SelectionGallery.qml"_s)},
      {u"progress-gallery"_s, supportFile(u"specimen/ProgressGallery.qml"_s)},
      {u"badge-gallery"_s, supportFile(u"specimen/BadgeGallery.qml"_s)},
      {u"effects-gallery"_s, supportFile(u"specimen/EffectsGallery.qml"_s)},
      {u"dialog-gallery"_s, supportFile(u"specimen/DialogGallery.qml"_s)},
      {u"sheet-gallery"_s, supportFile(u"specimen/SheetGallery.qml"_s)},
      {u"snack-gallery"_s, supportFile(u"specimen/SnackGallery.qml"_s)},
      {u"navigation-gallery"_s, supportFile(u"specimen/NavigationGallery.qml"_s)},
      {u"list-gallery"_s, supportFile(u"specimen/ListGallery.qml"_s)},
      {u"media-gallery"_s, supportFile(u"specimen/MediaGallery.qml"_s), &prepareMediaGallery},
      {u"browse-gallery"_s, supportFile(u"specimen/BrowseGallery.qml"_s), &prepareBrowseGallery},
      {u"test-panel-gallery"_s, supportFile(u"specimen/TestPanelGallery.qml"_s),
       &prepareTestPanelGallery},
      {u"root-view"_s, ScreenSource::type(u"ZelvoApp"_s), &prepareRootView},
      {u"page-not-found"_s, ScreenSource::type(u"ZelvoApp"_s), &preparePageNotFound},
      {u"splash"_s, ScreenSource::type(u"SplashScreen"_s), &prepareSplashScreen},
      {u"shell"_s, ScreenSource::type(u"AppShell"_s), &prepareShellScreen},
      {u"shell-offline"_s, ScreenSource::type(u"AppShell"_s), &prepareOfflineShellScreen},
      {u"problem-offline"_s, ScreenSource::type(u"AccountProblemView"_s), &prepareOfflineProblem},
      {u"problem-server"_s, ScreenSource::type(u"AccountProblemView"_s), &prepareServerProblem},
      {u"problem-expired"_s, ScreenSource::type(u"AccountProblemView"_s), &prepareExpiredProblem},
      {u"problem-disabled"_s, ScreenSource::type(u"AccountProblemView"_s), &prepareDisabledProblem},
      {u"problem-credentials"_s, ScreenSource::type(u"AccountProblemView"_s),
       &prepareCredentialsProblem},
      {u"onboarding-connect"_s, ScreenSource::type(u"OnboardingScreen"_s),
       &prepareOnboardingConnect},
      {u"onboarding-library"_s, ScreenSource::type(u"OnboardingScreen"_s),
       &prepareOnboardingLibrary},
      {u"onboarding-resume"_s, ScreenSource::type(u"OnboardingScreen"_s), &prepareOnboardingResume},
      {u"add-account"_s, ScreenSource::type(u"AddAccountScreen"_s), &prepareAddAccount},
      {u"add-account-playlist"_s, ScreenSource::type(u"AddAccountScreen"_s),
       &prepareAddAccountPlaylist},
      {u"add-account-testing"_s, ScreenSource::type(u"AddAccountScreen"_s),
       &prepareAddAccountTesting},
      {u"add-account-wrong-password"_s, ScreenSource::type(u"AddAccountScreen"_s),
       &prepareAddAccountWrongPassword},
      {u"add-account-passed"_s, ScreenSource::type(u"AddAccountScreen"_s),
       &prepareAddAccountPassed},
      {u"add-account-file-too-large"_s, ScreenSource::type(u"AddAccountScreen"_s),
       &prepareAddAccountFileTooLarge},
      {u"add-account-secrets-in-file"_s, ScreenSource::type(u"AddAccountScreen"_s),
       &prepareAddAccountSecretsInFile},
      {u"account-setup-loading"_s, ScreenSource::type(u"AccountSetupScreen"_s),
       &prepareAccountSetupLoading},
      {u"account-setup-failed"_s, ScreenSource::type(u"AccountSetupScreen"_s),
       &prepareAccountSetupFailed},
      {u"account-setup-done"_s, ScreenSource::type(u"AccountSetupScreen"_s),
       &prepareAccountSetupDone},
      {u"profiles"_s, ScreenSource::type(u"ProfilesScreen"_s), &prepareProfiles},
      {u"profiles-editing"_s, ScreenSource::type(u"ProfilesScreen"_s), &prepareProfilesEditing},
      {u"player-controls-gallery"_s, supportFile(u"specimen/PlayerControlsGallery.qml"_s)},
      {u"player-settings-gallery"_s, supportFile(u"specimen/PlayerSettingsGallery.qml"_s),
       &preparePlayerSettingsGallery},
      {u"channel-panel-gallery"_s, supportFile(u"specimen/ChannelPanelGallery.qml"_s),
       &prepareChannelPanelGallery},
      {u"live-preview"_s, supportFile(u"specimen/LivePreviewGallery.qml"_s), &prepareLivePreview},
      {u"home"_s, ScreenSource::type(u"HomeScreen"_s), &prepareHome},
      {u"home-compact"_s, ScreenSource::type(u"HomeScreen"_s), &prepareHome, {QSize(360, 780)}},
      {u"home-loading"_s, ScreenSource::type(u"HomeScreen"_s), &prepareHomeLoading},
      {u"home-empty"_s, ScreenSource::type(u"HomeScreen"_s), &prepareEmptyAccount},
      {u"live-tv"_s, ScreenSource::type(u"LiveScreen"_s), &prepareLiveScreen},
      {u"live-tv-empty"_s, ScreenSource::type(u"LiveScreen"_s), &prepareEmptyAccount},
      {u"guide-grid"_s, supportFile(u"specimen/GuideGridGallery.qml"_s), &prepareGuideGrid},
      {u"player-loading"_s, ScreenSource::type(u"PlayerScreen"_s), &preparePlayerLoading},
      {u"player-live"_s, ScreenSource::type(u"PlayerScreen"_s), &preparePlayerLive},
      {u"player-vod"_s, ScreenSource::type(u"PlayerScreen"_s), &preparePlayerVod},
      {u"player-settings"_s, ScreenSource::type(u"PlayerScreen"_s), &preparePlayerSettings},
      {u"player-channels"_s, ScreenSource::type(u"PlayerScreen"_s), &preparePlayerChannels},
      {u"player-failure"_s, ScreenSource::type(u"PlayerScreen"_s), &preparePlayerFailure},
      {u"guide"_s, ScreenSource::type(u"GuideScreen"_s), &prepareGuideScreen},
      {u"guide-empty"_s, ScreenSource::type(u"GuideScreen"_s), &prepareEmptyGuide},
      {u"guide-updating"_s, ScreenSource::type(u"GuideScreen"_s), &prepareUpdatingGuide},
      {u"guide-loading"_s, ScreenSource::type(u"GuideScreen"_s), &prepareLoadingGuide},
      {u"guide-details"_s, ScreenSource::type(u"GuideScreen"_s), &prepareGuideDetails},
      {u"movies"_s, ScreenSource::type(u"MoviesScreen"_s), &prepareMoviesScreen},
      {u"movies-category"_s, supportFile(u"specimen/MoviesCategoryStage.qml"_s),
       &prepareMoviesCategoryGrid},
      {u"movies-category-list"_s, supportFile(u"specimen/MoviesCategoryStage.qml"_s),
       &prepareMoviesCategoryList},
      {u"movie-details"_s, ScreenSource::type(u"MovieDetailsScreen"_s), &prepareMovieDetails},
      {u"movie-details-loading"_s, ScreenSource::type(u"MovieDetailsScreen"_s),
       &prepareMovieDetailsLoading},
      {u"movie-details-failed"_s, ScreenSource::type(u"MovieDetailsScreen"_s),
       &prepareMovieDetailsFailed},
      {u"series"_s, ScreenSource::type(u"SeriesScreen"_s), &prepareSeriesScreen},
      {u"series-genres"_s, supportFile(u"specimen/SeriesLandingEndStage.qml"_s),
       &prepareSeriesScreen},
      {u"series-empty"_s, ScreenSource::type(u"SeriesScreen"_s), &prepareEmptyAccount},
      {u"series-category"_s, supportFile(u"specimen/SeriesListingStage.qml"_s),
       &prepareSeriesSortedGrid},
      {u"data-check"_s, ScreenSource::type(u"DataCheckScreen"_s), &prepareDataCheckIdle},
      {u"data-check-running"_s, ScreenSource::type(u"DataCheckScreen"_s), &prepareDataCheckRunning},
      {u"data-check-passed"_s, ScreenSource::type(u"DataCheckScreen"_s), &prepareDataCheckPassed},
      {u"data-check-failed"_s, ScreenSource::type(u"DataCheckScreen"_s), &prepareDataCheckFailed},
      {u"dev-foundations"_s, ScreenSource::type(u"ZelvoApp"_s), &prepareDevFoundations},
      {u"dev-gallery"_s, ScreenSource::type(u"ZelvoApp"_s), &prepareDevGallery},
      // The developer pages whole, in windows as tall as their longest language's page.
      {u"dev-foundations-full"_s,
       ScreenSource::type(u"ZelvoApp"_s),
       &prepareDevFoundations,
       {QSize(390, 7000), QSize(700, 5560), QSize(1280, 3680)}},
      {u"dev-gallery-full"_s,
       ScreenSource::type(u"ZelvoApp"_s),
       &prepareDevGallery,
       {QSize(390, 6180), QSize(700, 3300), QSize(1280, 2480)}},
      {u"series-details"_s, ScreenSource::type(u"SeriesDetailsScreen"_s), &prepareSeriesDetails},
      {u"series-details-unwatched"_s, ScreenSource::type(u"SeriesDetailsScreen"_s),
       &prepareSeriesDetailsUnwatched},
      {u"series-details-loading"_s, ScreenSource::type(u"SeriesDetailsScreen"_s),
       &prepareSeriesDetailsLoading},
      {u"series-details-failed"_s, ScreenSource::type(u"SeriesDetailsScreen"_s),
       &prepareSeriesDetailsFailed},
      {u"series-details-empty"_s, ScreenSource::type(u"SeriesDetailsScreen"_s),
       &prepareSeriesDetailsEmpty},
      {u"voice-listening"_s, voiceSheetHost(), &prepareVoiceSheetListening},
      {u"voice-words"_s, voiceSheetHost(), &prepareVoiceSheetWords},
      {u"voice-unavailable"_s, voiceSheetHost(), &prepareVoiceSheetUnavailable},
      {u"voice-error"_s, voiceSheetHost(), &prepareVoiceSheetError},
      {u"pin-verify"_s, ScreenSource::type(u"PinEntryScreen"_s), &preparePinVerify},
      {u"pin-create"_s, ScreenSource::type(u"PinEntryScreen"_s), &preparePinCreate},
      {u"pin-change"_s, ScreenSource::type(u"PinEntryScreen"_s), &preparePinChange},
      {u"pin-wrong"_s, supportFile(u"specimen/PinWrongStage.qml"_s), &preparePinVerify},
      {u"pin-blocked"_s, ScreenSource::type(u"PinEntryScreen"_s), &preparePinBlocked},
      {u"pin-reset"_s, supportFile(u"specimen/PinResetStage.qml"_s), &preparePinVerify},
      {u"pin-secrets-damaged"_s, supportFile(u"specimen/PinWrongStage.qml"_s),
       &preparePinOverDamagedSecrets},
      {u"pin-gate-channel"_s, ScreenSource::type(u"PinGate"_s), &prepareLockedChannelGate},
      {u"pin-gate-settings"_s, ScreenSource::type(u"PinGate"_s), &prepareSettingsGate},
      {u"parental-pin-off"_s, ScreenSource::type(u"ParentalScreen"_s), &prepareParentalPinOff},
      {u"parental-pin-on"_s, ScreenSource::type(u"ParentalScreen"_s), &prepareParentalPinOn},
      {u"parental-picker"_s, supportFile(u"specimen/ParentalPickerStage.qml"_s),
       &prepareParentalPinOn},
      {u"favorites"_s, ScreenSource::type(u"FavoritesScreen"_s), &prepareFavorites},
      {u"favorites-movies"_s, ScreenSource::type(u"FavoritesScreen"_s), &prepareFavoriteMovies},
      {u"favorites-series"_s, ScreenSource::type(u"FavoritesScreen"_s), &prepareFavoriteSeries},
      {u"favorites-editing"_s, ScreenSource::type(u"FavoritesScreen"_s), &prepareFavoritesEditing},
      {u"favorites-empty"_s, ScreenSource::type(u"FavoritesScreen"_s), &prepareEmptyAccount},
      {u"search"_s, ScreenSource::type(u"SearchScreen"_s), &prepareSearch},
      {u"search-results"_s, ScreenSource::type(u"SearchScreen"_s), &prepareSearchResults},
      {u"search-filtered"_s, ScreenSource::type(u"SearchScreen"_s), &prepareSearchFiltered},
      {u"search-no-matches"_s, ScreenSource::type(u"SearchScreen"_s), &prepareSearchNoMatches},
      {u"search-long-query"_s, ScreenSource::type(u"SearchScreen"_s), &prepareSearchLongQuery},
      {u"settings"_s, ScreenSource::type(u"SettingsScreen"_s), &prepareSettings},
      {u"settings-search"_s, ScreenSource::type(u"SettingsScreen"_s), &prepareSettingsSearch},
      {u"settings-no-match"_s, ScreenSource::type(u"SettingsScreen"_s), &prepareSettingsNoMatch},
      {u"settings-storage"_s, ScreenSource::type(u"SettingsScreen"_s), &prepareSettingsStorage},
      {u"settings-secrets-damaged"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsOverDamagedSecrets},
      {u"settings-refreshing"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsRefreshing},
      {u"settings-language-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsLanguageSheet},
      {u"settings-start-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsStartSheet},
      {u"settings-quality-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsQualitySheet},
      {u"settings-audio-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsAudioSheet},
      {u"settings-subtitle-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsSubtitleSheet},
      {u"settings-refresh-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsRefreshSheet},
      {u"settings-shift-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsShiftSheet},
      {u"settings-sources-sheet"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsSourcesSheet},
      {u"settings-clear-dialog"_s, ScreenSource::type(u"SettingsScreen"_s),
       &prepareSettingsClearDialog},
  };
}

}  // namespace zelvo::testing
