/*
 * Drives the add-account screen through clicks on named items and hand-advanced frames, then
 * checks what is visible, what the accessible names say, and what the view model, router and
 * repository hold. A world with a local server is prepared first, then the language or motion
 * setting and any stored account are in place before the QML type loads, so the view model meets
 * them from its start. The fixture keeps pointers to that world and to the view model inside the
 * loaded screen; the helpers that fill the form or wait for the server depend on them.
 * Parameterised suites repeat one flow over languages, window sizes, motion settings and storage
 * answers.
 */
#include <qcoro/qcorofuture.h>

#include <QAccessible>
#include <QFuture>
#include <QPromise>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>

#include "core/async/observable.h"
#include "data/core/http_response_stream.h"
#include "data/credentials/fallback_secret_store.h"
#include "data/credentials/file_secret_store.h"
#include "data/credentials/secret_place.h"
#include "data/credentials/secure_secret_store.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/add_account/add_account_view_model.h"
#include "shared/routing/router.h"
#include "support/accessible_reading.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/add_account_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The input inside a ZvTextField.
QQuickItem* inputOf(QQuickItem* field) {
  // The inner input has the same object name in every field, so the search has to start at the
  // field itself; from the screen's root it would return whichever input comes first. Yields null
  // when the field has no such child.
  return field->findChild<QQuickItem*>(u"fieldInput"_s);
}

// Every text a label below `root` shows, without the marks that set its reading direction.
QStringList textsBelow(QQuickItem* root) {
  QStringList texts;
  // The search is recursive and does not look at visibility, so labels on hidden parts are
  // included. A missing text is therefore missing everywhere, while a text that is found need not
  // be on view.
  for (QObject* child : root->findChildren<QObject*>()) {
    const QVariant text = child->property("text");
    // Inputs have a "text" property too, but do not inherit QQuickText, so what is typed into a
    // field does not count as a label.
    if (child->inherits("QQuickText") && text.isValid()) {
      // U+200E and U+200F are the invisible left-to-right and right-to-left marks. Left in, they
      // would make a label differ from the plain sentence a test compares it with.
      texts << text.toString().remove(QRegularExpression(u"[\u200E\u200F]"_s));
    }
  }
  return texts;
}

// The pointers are borrowed: the view model is a child object of the loaded root and goes with it.
// Both stay null until load() runs or a test sets them by hand, so fillXtream() must come after
// that.
class AddAccountScreenTest : public ScreenTest {
 protected:
  // Prepares the world, runs `setUp` on it, and loads the screen last. Server answers and stored
  // accounts made in `setUp` are thus in place before the view model exists. Screen settings such
  // as language are set by the test before this call.
  AddAccountViewModel& load(const std::function<void(AddAccountWorld&)>& setUp = {},
                            QSize size = kCompactWindow) {
    world = &AddAccountWorld::prepare(screen);
    if (setUp) {
      setUp(*world);
    }
    QQuickItem* root = screen.load(ScreenSource::type(u"AddAccountScreen"_s), {}, size);
    model = root->findChild<AddAccountViewModel*>();
    return *model;
  }

  // Writes straight to the view model instead of typing, so tests that use it cover what the form
  // shows and sends, not key handling.
  void fillXtream(const QString& password = u"secret"_s) {
    model->setServer(world->origin());
    model->setUsername(u"viewer"_s);
    model->setPassword(password);
  }

  // Lets a test or a connect reach the server and come back, drawing as it goes.
  void settle(const std::function<bool()>& done) {
    // A fatal assertion in a helper returns from the helper alone. After a timeout the test goes
    // on, and its later expectations report as well. Each poll moves the screen on by 16 ms, about
    // one frame at 60 Hz, so bindings and animations progress while the answer is on its way.
    ASSERT_TRUE(waitUntil([&] {
      screen.advance(16ms);
      return done();
    }));
  }

  // An item that does not exist counts as not shown, which suits parts that are created on demand.
  // QQuickItem::isVisible() also turns false when an ancestor is hidden, but takes no account of
  // opacity.
  bool shown(QStringView name) {
    QQuickItem* item = screen.find(name);
    return item && item->isVisible();
  }

  AddAccountWorld* world = nullptr;
  AddAccountViewModel* model = nullptr;
};

// The texts expected in one language. The members are filled by position in the suite below, so
// their order matters.
struct FormLanguageCase {
  ScreenLanguage language;
  QString heading;
  QString server;
  QString password;
  QString required;
  QString connect;
};

class AddAccountLanguageTest : public AddAccountScreenTest,
                               public ::testing::WithParamInterface<FormLanguageCase> {};

TEST_P(AddAccountLanguageTest, NamesEveryFieldAndMarksAnEmptyForm) {
  const FormLanguageCase& c = GetParam();
  screen.setLanguage(c.language);
  load();

  QQuickItem* heading = screen.item(u"addAccountHeading");
  EXPECT_EQ(attached(heading, u"Accessible.role"_s).toInt(), int(QAccessible::Heading));
  EXPECT_EQ(attached(heading, u"Accessible.name"_s).toString(), c.heading);
  EXPECT_EQ(attached(inputOf(screen.item(u"serverField")), u"Accessible.name"_s).toString(),
            c.server);
  EXPECT_EQ(attached(inputOf(screen.item(u"passwordField")), u"Accessible.name"_s).toString(),
            c.password);
  EXPECT_EQ(attached(screen.item(u"connectButton"), u"Accessible.name"_s).toString(), c.connect);
  EXPECT_TRUE(screen.item(u"passwordField")->property("textHidden").toBool());
  // Nothing has been stored in this world, so there is no profile to count.
  EXPECT_FALSE(shown(u"savedProfilesBadge"));
  EXPECT_TRUE(shown(u"saveAsProfileSwitch"));

  // The form is still empty, so this click stops at validation: the same required text and error
  // look must reach each of the three Xtream fields.
  screen.click(u"connectButton");
  screen.advance(200ms);
  for (const char16_t* field : {u"serverField", u"userField", u"passwordField"}) {
    EXPECT_EQ(screen.item(field)->property("message").toString(), c.required);
    EXPECT_EQ(screen.item(field)->property("status").toInt(), 2);  // the error look
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AddAccountLanguageTest,
    ::testing::Values(FormLanguageCase{ScreenLanguage::english, u"Add IPTV account"_s,
                                       u"Server URL"_s, u"Password"_s, u"Required"_s, u"Connect"_s},
                      FormLanguageCase{ScreenLanguage::arabic, u"إضافة حساب IPTV"_s,
                                       u"رابط الخادم"_s, u"كلمة المرور"_s, u"مطلوب"_s,
                                       u"اتصال"_s}));

TEST_F(AddAccountScreenTest, RefusedCredentialsShowTheCalloutAndTheFieldMarks) {
  // The refusal is set up before the screen loads, so the first login request already gets it.
  load([](AddAccountWorld& prepared) { prepared.answerLogin(AddAccountWorld::kRefusedLogin); });
  fillXtream(u"Wrong-Secret"_s);
  screen.click(u"testButton");
  // The flag turns true once the refusal has come back, so the checks below wait for the answer
  // and not for a fixed time.
  settle([&] { return model->credentialsRejected(); });

  EXPECT_TRUE(shown(u"credentialsCallout"));
  EXPECT_TRUE(shown(u"testPanel"));
  // While the test panel is up it takes the place of the form's own action buttons.
  EXPECT_FALSE(shown(u"addAccountActions"));
  EXPECT_EQ(attached(screen.item(u"credentialsCallout"), u"Accessible.name"_s).toString(),
            u"Username or password is incorrect. Check the details from your provider and try "
            u"again."_s);
  EXPECT_EQ(screen.item(u"passwordField")->property("message").toString(),
            u"Passwords are case-sensitive"_s);
  // The user field gets the error look without words of its own: the view model's error for it is
  // an empty string, and the hint stands at the password.
  EXPECT_EQ(screen.item(u"userField")->property("status").toInt(), 2);
  EXPECT_EQ(screen.item(u"serverField")->property("status").toInt(), 1);  // the server answered
  EXPECT_TRUE(textsBelow(screen.root()).contains(u"Couldn’t connect"_s));
  // Joins the labels of the whole screen, hidden ones included, so the typed password would be
  // found in whichever label repeated it.
  const QString everything = textsBelow(screen.root()).join(u'\n');
  EXPECT_FALSE(everything.contains(u"Wrong-Secret"_s));
  EXPECT_TRUE(
      zelvo::testing::waitFor(screen.providers().get(accountRepositoryProvider).all()).isEmpty());
}

// One window and language for the refusal layout. `name` becomes part of the test's name, so it
// must be unique in the suite and hold letters and digits without spaces.
struct RefusalCase {
  const char* name;
  QSize size;
  ScreenLanguage language;
  const char16_t* sentence;
};

class AddAccountRefusalTest : public AddAccountScreenTest,
                              public ::testing::WithParamInterface<RefusalCase> {};

// After a refused sign-in the fields to fix stand clear of the floating panel and its fade, and
// the screen says what went wrong once: in the callout by the fields.
TEST_P(AddAccountRefusalTest, BringsTheMarkedFieldsClearOfThePanelAndSaysItOnce) {
  const RefusalCase& c = GetParam();
  screen.setLanguage(c.language);
  load([](AddAccountWorld& prepared) { prepared.answerLogin(AddAccountWorld::kRefusedLogin); },
       c.size);
  fillXtream(u"Wrong-Secret"_s);
  screen.click(u"testButton");
  settle([&] { return model->credentialsRejected(); });
  // Gives the panel and the scrolling time to come to rest; positions measured earlier could be
  // those of a movement half done.
  screen.advance(500ms);

  // The limit is the top of the fade and not of the panel below it, so a field that is merely
  // dimmed by the fade fails too.
  const QRectF panel = sceneRect(screen.item(u"testPanelFade"));
  for (const char16_t* field : {u"userField", u"passwordField"}) {
    SCOPED_TRACE(QString::fromUtf16(field).toStdString());
    const QRectF marked = sceneRect(screen.item(field));
    EXPECT_LE(marked.bottom(), panel.top());
    // A field scrolled out past the top edge would also be clear of the panel, so the lower bound
    // is needed as well.
    EXPECT_GE(marked.top(), 0);
  }
  const QString sentence = QString::fromUtf16(c.sentence);
  qsizetype said = 0;
  // Counts visible labels whose whole text equals the sentence once direction marks are gone. The
  // same sentence repeated in the panel would make the count 2, while a hidden copy does not
  // matter.
  for (QQuickItem* text : screen.root()->findChildren<QQuickItem*>()) {
    if (text->inherits("QQuickText") && text->isVisible() &&
        text->property("text").toString().remove(QRegularExpression(u"[\u200E\u200F]"_s)) ==
            sentence) {
      ++said;
    }
  }
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(shown(u"credentialsCallout"));
  // The header's accessible name is compared with the title on view, so a header that also read
  // out the failure would differ from it.
  EXPECT_EQ(attached(screen.item(u"testPanelHeader"), u"Accessible.name"_s).toString(),
            screen.item(u"testPanelTitle")->property("text").toString())
      << "the panel's header reads its title alone";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AddAccountRefusalTest,
    ::testing::Values(
        RefusalCase{"Compact", kCompactWindow, ScreenLanguage::english,
                    u"Username or password is incorrect. Check the details from your provider "
                    u"and try again."},
        RefusalCase{"Expanded", kExpandedWindow, ScreenLanguage::english,
                    u"Username or password is incorrect. Check the details from your provider "
                    u"and try again."},
        RefusalCase{"ExpandedArabic", kExpandedWindow, ScreenLanguage::arabic,
                    u"اسم المستخدم أو كلمة المرور غير صحيحة. راجع البيانات من مزوّدك وحاول مجددًا."},
        RefusalCase{"Smallest", QSize(360, 640), ScreenLanguage::english,
                    u"Username or password is incorrect. Check the details from your provider "
                    u"and try again."}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(AddAccountScreenTest, PlaylistModesShowTheirFieldsAndTheFileButton) {
  load();
  // The segments are numbered like the modes: segment_1 gives mode 1, the playlist address, which
  // also offers a file. segment_2 leaves the file button alone, without address field or divider.
  screen.click(u"segment_1");
  screen.advance(300ms);
  EXPECT_EQ(model->mode(), 1);
  EXPECT_FALSE(shown(u"xtreamFields"));
  EXPECT_TRUE(shown(u"playlistUrlField"));
  EXPECT_TRUE(shown(u"orDivider"));
  EXPECT_TRUE(shown(u"fileButton"));

  screen.click(u"segment_2");
  screen.advance(300ms);
  EXPECT_FALSE(shown(u"playlistUrlField"));
  EXPECT_FALSE(shown(u"orDivider"));
  screen.click(u"connectButton");
  screen.advance(200ms);
  // File mode has no text field to mark, so the button's note carries the required text, and the
  // accessible name appends it to the label.
  EXPECT_EQ(screen.item(u"fileButtonNote")->property("text").toString(), u"Required"_s);
  EXPECT_EQ(attached(screen.item(u"fileButton"), u"Accessible.name"_s).toString(),
            u"Choose a local file, Required"_s);
}

struct RefusedFileCase {
  ScreenLanguage language;
  QString note;
};

class AddAccountRefusedFileTest : public AddAccountScreenTest,
                                  public ::testing::WithParamInterface<RefusedFileCase> {};

// Why a picked file was not taken reads in full on the file button, at the narrowest window.
TEST_P(AddAccountRefusedFileTest, TheFileButtonSaysWhyAPickedFileWasNotTaken) {
  screen.setLanguage(GetParam().language);
  load();
  screen.click(u"segment_2");
  // Calls the task the picker would lead to, so no system dialog opens. The file is one byte
  // beyond the body limit, the smallest size that exceeds it.
  zelvo::testing::waitFor(
      model->pickFileTask(world->playlistFile(HttpClientOptions().maxBodyBytes + 1)));
  screen.advance(200ms);
  QQuickItem* note = screen.item(u"fileButtonNote");
  EXPECT_EQ(note->property("text").toString(), GetParam().note);
  // QQuickText reports `truncated` when it had to cut its text, so this proves the sentence fits
  // at this width in both languages, which the text property alone would not show.
  EXPECT_FALSE(note->property("truncated").toBool());
  EXPECT_EQ(model->filePath(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AddAccountRefusedFileTest,
    ::testing::Values(RefusedFileCase{ScreenLanguage::english,
                                      u"This file is too large to be an M3U playlist."_s},
                      RefusedFileCase{ScreenLanguage::arabic,
                                      u"هذا الملف أكبر من أن يكون قائمة M3U."_s}));

TEST_F(AddAccountScreenTest, AFailedConnectOffersTheSheetWhoseRetryConnectsAgain) {
  load([](AddAccountWorld& prepared) {
    // A 503 is a server failure and not a refused login, so it must lead to the failure sheet and
    // leave credentialsRejected() false.
    prepared.server.route(u"/player_api.php"_s, Response{.status = 503});
  });
  fillXtream();
  screen.click(u"connectButton");
  // Both conditions are needed: the sheet has to be up and the first connect has to be over before
  // a retry can start a new one.
  settle([&] { return shown(u"connectFailureSheet") && !model->connecting(); });
  screen.advance(500ms);
  EXPECT_EQ(screen.item(u"connectFailureTitle")->property("text").toString(),
            u"Couldn’t connect"_s);
  EXPECT_FALSE(model->credentialsRejected());

  // The answer changes before the click, so the retry sends the same form to a server that now
  // accepts it.
  world->answerLogin(AddAccountWorld::kActiveLogin);
  screen.click(u"retryButton");
  settle([&] {
    return screen.providers().get(appRouterProvider).location().startsWith(u"/accounts/setup/"_s);
  });
  // Two connects, one account: the failed attempt left none behind.
  EXPECT_EQ(zelvo::testing::waitFor(screen.providers().get(accountRepositoryProvider).all()).size(),
            1);
  // The new account may still be syncing against the local server. Waiting here keeps that work
  // from running on while the fixture is taken down.
  settle([&] { return screen.providers().get(syncControllerProvider).inFlight().isEmpty(); });
}

// One moment of the opening. With 240 ms for the height, 120 ms lies half way, so `between` is
// true; 260 ms lies past the end, so it is false.
struct GuideCase {
  const char* name;
  bool reduceMotion;
  std::chrono::milliseconds after;
  bool between;  // the card is neither closed nor fully open yet
  bool turned;   // the chevron has turned its half turn
};

class AddAccountGuideCardTest : public AddAccountScreenTest,
                                public ::testing::WithParamInterface<GuideCase> {};

// The card's height eases open over 240 ms, also under reduce motion; the chevron's turn is a
// movement, which reduce motion makes at once.
TEST_P(AddAccountGuideCardTest, OpensOver240MillisecondsAndTheChevronTurnsAtOnceUnderReduceMotion) {
  const GuideCase& c = GetParam();
  screen.setReduceMotion(c.reduceMotion);
  load();
  QQuickItem* card = screen.item(u"guideCard");
  // Taken before the click, as the lower bound of the movement.
  const qreal closed = card->height();
  EXPECT_FALSE(shown(u"guideField"));
  screen.click(u"guideCardHeader");
  // Advances by an exact time instead of waiting with settle(), because the state at that very
  // moment is what the case is about.
  screen.advance(c.after);
  const qreal open = card->property("openHeight").toReal();
  EXPECT_GT(open, closed);
  // The comparison gives one bool to match against `between`. At 120 ms the height lies strictly
  // between both ends; at 260 ms it has reached openHeight, so the second half is false.
  EXPECT_EQ(card->height() > closed && card->height() < open, c.between);
  // The turn is finished at exactly 180 degrees. At 120 ms that holds under reduce motion and not
  // otherwise, which tells the two settings apart.
  EXPECT_EQ(screen.item(u"guideCardChevron")->rotation() == 180, c.turned);
  EXPECT_TRUE(model->guideCardOpen());
  EXPECT_TRUE(shown(u"guideField"));
  EXPECT_EQ(attached(inputOf(screen.item(u"guideField")), u"Accessible.name"_s).toString(),
            u"EPG URL"_s);
}

INSTANTIATE_TEST_SUITE_P(Motion, AddAccountGuideCardTest,
                         ::testing::Values(GuideCase{"HalfWay", false, 120ms, true, false},
                                           GuideCase{"Done", false, 260ms, false, true},
                                           GuideCase{"ReducedHalfWay", true, 120ms, true, true},
                                           GuideCase{"ReducedDone", true, 260ms, false, true}),
                         [](const ::testing::TestParamInfo<GuideCase>& param) {
                           return std::string(param.param.name);
                         });

// The platform's secure storage while its first call is under way: every call waits until the test
// lets it answer, as a storage that keeps nothing or as none at all.
class SecureStorageAwaitingAnswer final : public SecretStore {
 public:
  // Marks the promise as running, so calls that await its future suspend until answer() finishes
  // it.
  SecureStorageAwaitingAnswer() { answer_.start(); }

  // The flag is set before finish(), since finishing lets the waiting calls go on and they read it
  // next. A promise finishes once, so a test calls this a single time.
  void answer(bool reachable) {
    reachable_ = reachable;
    answer_.finish();
  }

  QCoro::Task<std::optional<QString>> read(QString) override {
    co_await answered();
    co_return std::nullopt;
  }
  QCoro::Task<> write(QString, QString) override { co_await answered(); }
  QCoro::Task<> remove(QString) override { co_await answered(); }

 private:
  // The gate that read, write and remove pass first. They share one promise, so a single answer
  // releases those already waiting, and later calls go straight through. An unreachable storage
  // shows itself as a SecureStorageError thrown from here.
  QCoro::Task<> answered() {
    const QFuture<void> answer = answer_.future();
    co_await answer;
    if (!reachable_) {
      throw SecureStorageError(u"no Secret Service"_s);
    }
  }

  QPromise<void> answer_;
  bool reachable_ = false;
};

struct SavePlaceCase {
  const char* name;
  bool storageAnswers;
  QString saveText;
};

class AddAccountSavePlaceTest : public AddAccountScreenTest,
                                public ::testing::WithParamInterface<SavePlaceCase> {};

// Until the secure storage has answered, neither "encrypted" nor "in a file" is known to be true.
TEST_P(AddAccountSavePlaceTest, TheSaveRowSaysWhereThePasswordGoesOnlyOnceTheStorageAnswers) {
  const SavePlaceCase& c = GetParam();
  screen.setLanguage(ScreenLanguage::english);
  const auto storage = std::make_shared<SecureStorageAwaitingAnswer>();
  // The same observable goes to the fallback store and to the world, so what the store finds out
  // about its place can reach the screen.
  const auto place = std::make_shared<Observable<SecretPlace>>(SecretPlace{});
  const QTemporaryDir secretsFolder;
  // Does load()'s work by hand, because the world needs this store and place from the start. The
  // file store writes into a temporary folder that is removed when the test ends.
  world = &AddAccountWorld::prepare(
      screen, {.store = std::make_shared<FallbackSecretStore>(
                   storage,
                   std::make_shared<FileSecretStore>(secretsFolder.filePath(u"credentials.json"_s)),
                   [](const QString&) {}, place),
               .place = place});
  model = screen.load(ScreenSource::type(u"AddAccountScreen"_s), {}, kCompactWindow)
              ->findChild<AddAccountViewModel*>();
  QQuickItem* row = screen.item(u"saveAsProfileRow");
  // Looks at visible labels alone, unlike textsBelow(): a text prepared but still hidden is
  // allowed before the answer.
  const auto shownTexts = [row] {
    QStringList texts;
    for (QQuickItem* item : row->findChildren<QQuickItem*>()) {
      if (item->isVisible() && item->inherits("QQuickText")) {
        texts << item->property("text").toString();
      }
    }
    return texts.join(u'\n');
  };
  screen.advance(300ms);
  EXPECT_FALSE(shownTexts().contains(u"Save as profile"_s)) << shownTexts().toStdString();
  EXPECT_FALSE(shown(u"saveAsProfileSwitch")) << "nor is the switch offered by its name";
  EXPECT_GT(row->height(), 0) << "the row keeps its place";

  // True leads to the text about encrypted storage; false makes the storage throw, and the row
  // then names the unencrypted file.
  storage->answer(c.storageAnswers);
  settle([&] { return shown(u"saveAsProfileSwitch"); });
  EXPECT_TRUE(shownTexts().contains(c.saveText)) << shownTexts().toStdString();
  EXPECT_EQ(attached(screen.item(u"saveAsProfileSwitch"), u"Accessible.name"_s).toString(),
            c.saveText);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AddAccountSavePlaceTest,
    ::testing::Values(SavePlaceCase{"SecureStorage", true,
                                    u"Save as profile · stored encrypted on this device"_s},
                      SavePlaceCase{
                          "File", false,
                          u"Save as profile · kept unencrypted in a file on this device that only "
                          u"you can open"_s}),
    [](const ::testing::TestParamInfo<SavePlaceCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(AddAccountScreenTest, TheBadgeCountsTheSavedProfiles) {
  // Stores the profile before the screen loads, so the count is read from an account that already
  // exists.
  load([this](AddAccountWorld& prepared) {
    zelvo::testing::waitFor(
        screen.providers()
            .get(accountRepositoryProvider)
            .create(XtreamCredentials(prepared.origin(), u"viewer"_s, u"secret"_s),
                    AccountKind::xtream, u"Den"_s));
  });
  settle([&] { return shown(u"savedProfilesBadge"); });
  EXPECT_EQ(screen.item(u"savedProfilesBadge")->property("label").toString(), u"1 saved profile"_s);
  // Existing profiles do not take the switch away; editing one does, as the next test shows.
  EXPECT_TRUE(shown(u"saveAsProfileSwitch"));
}

TEST_F(AddAccountScreenTest, EditingFillsTheFormAndHidesTheSaveAsProfileSwitch) {
  // Accessibility is switched on for the whole process, so the test switches it off again at its
  // end to leave later tests as they were.
  QAccessible::setActive(true);
  // load() passes no properties, and `editId` needs the id of an account stored beforehand, so the
  // steps are done here one by one.
  world = &AddAccountWorld::prepare(screen);
  const Account account = zelvo::testing::waitFor(
      screen.providers()
          .get(accountRepositoryProvider)
          .create(XtreamCredentials(world->origin(), u"viewer"_s, u"secret"_s,
                                    world->origin() + u"/g.xml"_s),
                  AccountKind::xtream, u"Den"_s));
  QQuickItem* root = screen.load(ScreenSource::type(u"AddAccountScreen"_s),
                                 {{u"editId"_s, account.id}}, kCompactWindow);
  model = root->findChild<AddAccountViewModel*>();
  // The stored values arrive some time after loading; until then the fields are empty.
  settle([&] { return model->username() == u"viewer"_s; });
  screen.advance(300ms);
  EXPECT_FALSE(shown(u"saveAsProfileSwitch"));
  EXPECT_TRUE(shown(u"guideField"));
  EXPECT_EQ(inputOf(screen.item(u"nameField"))->property("text").toString(), u"Den"_s);
  EXPECT_EQ(inputOf(screen.item(u"guideField"))->property("text").toString(),
            world->origin() + u"/g.xml"_s);
  // The stored password fills its field hidden, and assistive technology reads it as hidden.
  EXPECT_EQ(accessibleTexts(inputOf(screen.item(u"passwordField"))),
            (QStringList{u"Password"_s, QString(), u"••••••"_s, u"••••••"_s}));
  QAccessible::setActive(false);
}

}  // namespace
}  // namespace zelvo::testing
