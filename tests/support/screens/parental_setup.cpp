#include "support/screens/parental_setup.h"

#include "data/credentials/account_credentials.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/screen_stage.h"
#include "support/screens/live_screen_setup.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

void prepareParentalAccount(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  addParentalAccount(stage);
}

void addParentalAccount(ScreenStage& stage) {
  const Account account = zelvo::testing::waitFor(
      stage.providers()
          .get(accountRepositoryProvider)
          .create(XtreamCredentials(u"http://tv.example.invalid"_s, u"viewer"_s, kStagePassword),
                  AccountKind::xtream, u"Home Fiber"_s));
  activateAccount(stage.providers(), account.id);
}

void setStagePin(ScreenStage& stage) {
  ParentalService& parental = stage.providers().get(parentalProvider);
  zelvo::testing::waitFor(parental.setPin(kStagePin));
  parental.relock();
}

QVariantMap preparePinVerify(ScreenStage& stage) {
  prepareParentalAccount(stage);
  setStagePin(stage);
  return {{u"mode"_s, u"verify"_s}};
}

QVariantMap preparePinCreate(ScreenStage& stage) {
  prepareParentalAccount(stage);
  return {{u"mode"_s, u"create"_s}};
}

QVariantMap preparePinChange(ScreenStage& stage) {
  prepareParentalAccount(stage);
  setStagePin(stage);
  return {{u"mode"_s, u"change"_s}};
}

QVariantMap preparePinBlocked(ScreenStage& stage) {
  preparePinVerify(stage);
  ParentalService& parental = stage.providers().get(parentalProvider);
  for (int miss = 0; miss < ParentalService::kMissLimit; ++miss) {
    zelvo::testing::waitFor(parental.verify(u"0000"_s));
  }
  return {{u"mode"_s, u"verify"_s}};
}

QVariantMap prepareLockedChannelGate(ScreenStage& stage) {
  FakeEngines::install(stage.providers());
  giveStageItsOwnData(stage);
  installLiveCatalog(stage);
  setStagePin(stage);
  return {{u"target"_s, u"channel"_s}, {u"targetId"_s, u"film4"_s}};
}

QVariantMap prepareSettingsGate(ScreenStage& stage) {
  prepareParentalAccount(stage);
  setStagePin(stage);
  return {{u"target"_s, u"settings"_s}};
}

QVariantMap prepareParentalPinOff(ScreenStage& stage) {
  FakeEngines::install(stage.providers());
  giveStageItsOwnData(stage);
  installLiveCatalog(stage);
  return {};
}

QVariantMap prepareParentalPinOn(ScreenStage& stage) {
  prepareParentalPinOff(stage);
  setStagePin(stage);
  return {};
}

}  // namespace zelvo::testing
