#include "data/repositories/parental_service.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/failure/failure.h"
#include "core/json/json_value.h"
#include "data/credentials/memory_secret_store.h"
#include "support/time/manual_clock.h"
#include "support/time/manual_scheduler.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

const QString kPin = u"12\u00e94"_s;  // a non-ASCII character shows the hash is taken of UTF-8
// A record made outside this program: salt bytes 0..15, hash of the salt, ":" and kPin.
const QString kKnownSalt = u"AAECAwQFBgcICQoLDA0ODw=="_s;
const QString kKnownHash = u"26c9d59143f36bc2d9c5adf285ddd86a127806439bb94632b7e9a7e56f67d10e"_s;

QString knownRecord(const QString& salt) {
  return uR"({"salt":")"_s + salt + uR"(","hash":")"_s + kKnownHash +
         uR"(","set":"2024-01-02T03:04:05.123"})"_s;
}

class ParentalServiceTest : public ::testing::Test {
 public:
  // What a restart of the program keeps: the secret store and the system's clock.
  struct Parts {
    std::shared_ptr<SecretStore> store;
    std::shared_ptr<ManualClock> clock;
  };

 protected:
  Parts parts() const { return {store, clock}; }
  std::optional<QString> storedText() { return testing::waitFor(store->read(u"parental.pin"_s)); }
  JsonObject storedRecord() { return JsonValue::parse(storedText()->toUtf8()).toObject(); }
  void storeRecord(const QString& text) { testing::waitFor(store->write(u"parental.pin"_s, text)); }

  std::shared_ptr<MemorySecretStore> store = std::make_shared<MemorySecretStore>();
  std::shared_ptr<ManualClock> clock =
      std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(20, 0, 0, 250), Qt::UTC));
  // Moves the clock and the monotonic time line together, as time passes.
  std::shared_ptr<ManualScheduler> time = std::make_shared<ManualScheduler>(clock);
  qint64 relockMinutes = 5;
  ParentalService service{store, [this] { return relockMinutes; }, clock, time};
};

TEST_F(ParentalServiceTest, WithoutAPinEveryTextVerifiesAndNothingUnlocks) {
  EXPECT_FALSE(testing::waitFor(service.hasPin()));
  EXPECT_TRUE(testing::waitFor(service.verify(u"0000"_s)));
  EXPECT_TRUE(testing::waitFor(service.verify(QString())));
  EXPECT_FALSE(service.isUnlocked());
  EXPECT_EQ(testing::waitFor(service.pinSetAt()), std::nullopt);
}

TEST_F(ParentalServiceTest, SettingAPinUnlocksUntilTheDelayHasPassed) {
  testing::waitFor(service.setPin(kPin));
  EXPECT_TRUE(testing::waitFor(service.hasPin()));
  EXPECT_TRUE(service.isUnlocked());
  time->advance(5min - 1ms);
  EXPECT_TRUE(service.isUnlocked());
  time->advance(1ms);
  EXPECT_FALSE(service.isUnlocked());

  EXPECT_TRUE(testing::waitFor(service.verify(kPin)));
  EXPECT_TRUE(service.isUnlocked());
}

TEST_F(ParentalServiceTest, UnlockGivesItsEndInLocalTime) {
  const QDateTime until = service.unlock();
  EXPECT_EQ(until.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(until, clock->now().addSecs(5 * 60));
}

TEST_F(ParentalServiceTest, AChangedDelayAppliesToTheNextUnlockOnly) {
  testing::waitFor(service.setPin(kPin));
  relockMinutes = 1;
  time->advance(4min);
  EXPECT_TRUE(service.isUnlocked()) << "the running unlock keeps its five minutes";

  EXPECT_TRUE(testing::waitFor(service.verify(kPin)));
  time->advance(1min);
  EXPECT_FALSE(service.isUnlocked());
}

TEST_F(ParentalServiceTest, ADelayOfZeroEndsTheUnlockAtOnce) {
  relockMinutes = 0;
  testing::waitFor(service.setPin(kPin));
  EXPECT_FALSE(service.isUnlocked());
  EXPECT_TRUE(testing::waitFor(service.verify(kPin)));
  EXPECT_FALSE(service.isUnlocked());
}

TEST_F(ParentalServiceTest, AWrongPinChangesNothing) {
  testing::waitFor(service.setPin(kPin));
  time->advance(3min);
  EXPECT_FALSE(testing::waitFor(service.verify(u"1234"_s)));
  EXPECT_FALSE(testing::waitFor(service.verify(QString())));
  EXPECT_TRUE(service.isUnlocked());
  time->advance(2min);
  EXPECT_FALSE(service.isUnlocked()) << "the running unlock keeps its own end";
  EXPECT_FALSE(testing::waitFor(service.verify(u"1234"_s)));
  EXPECT_FALSE(service.isUnlocked());
}

TEST_F(ParentalServiceTest, SettingTheSystemClockNeitherEndsNorExtendsTheUnlock) {
  testing::waitFor(service.setPin(kPin));
  clock->set(clock->now().addDays(-1));
  time->advance(5min - 1ms);
  EXPECT_TRUE(service.isUnlocked());
  clock->set(clock->now().addDays(2));
  EXPECT_TRUE(service.isUnlocked());
  time->advance(1ms);
  EXPECT_FALSE(service.isUnlocked());
}

// Each step is one entry: a PIN (verify) or a reset password, right or wrong.
enum class Entry { wrongPin, rightPin, wrongPassword, rightPassword };

struct MissCase {
  const char* name;
  std::vector<Entry> entries;
  bool blocked;
};

void PrintTo(const MissCase& missCase, std::ostream* out) {
  *out << missCase.name;
}

class MissCountTest : public ParentalServiceTest, public ::testing::WithParamInterface<MissCase> {
 protected:
  bool enter(Entry entry) {
    switch (entry) {
      case Entry::wrongPin:
        return testing::waitFor(service.verify(u"0000"_s));
      case Entry::rightPin:
        return testing::waitFor(service.verify(kPin));
      case Entry::wrongPassword:
        return service.acceptsResetPassword(u"secret "_s, u"secret"_s);
      case Entry::rightPassword:
        return service.acceptsResetPassword(u"secret"_s, u"secret"_s);
    }
    return false;
  }
};

TEST_P(MissCountTest, TheFifthWrongEntryInARowBlocks) {
  testing::waitFor(service.setPin(kPin));
  for (const Entry entry : GetParam().entries) {
    enter(entry);
  }
  EXPECT_EQ(service.blockedFor() > 0ms, GetParam().blocked);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MissCountTest,
    ::testing::Values(MissCase{"fourWrongPins", std::vector<Entry>(4, Entry::wrongPin), false},
                      MissCase{"fiveWrongPins", std::vector<Entry>(5, Entry::wrongPin), true},
                      MissCase{"resetPasswordsCountAsMisses",
                               {Entry::wrongPin, Entry::wrongPassword, Entry::wrongPin,
                                Entry::wrongPassword, Entry::wrongPin},
                               true},
                      MissCase{"aRightPinStartsTheCountAgain",
                               {Entry::wrongPin, Entry::wrongPin, Entry::wrongPin, Entry::wrongPin,
                                Entry::rightPin, Entry::wrongPin},
                               false},
                      MissCase{"aRightPasswordStartsTheCountAgain",
                               {Entry::wrongPin, Entry::wrongPin, Entry::wrongPin, Entry::wrongPin,
                                Entry::rightPassword, Entry::wrongPin},
                               false}),
    [](const ::testing::TestParamInfo<MissCase>& param) { return std::string(param.param.name); });

TEST_F(ParentalServiceTest, ABlockRefusesEveryEntryForThirtySecondsOfMonotonicTime) {
  testing::waitFor(service.setPin(kPin));
  service.relock();
  for (int miss = 0; miss < ParentalService::kMissLimit; ++miss) {
    EXPECT_FALSE(testing::waitFor(service.verify(u"0000"_s)));
  }
  EXPECT_EQ(service.blockedFor(), 30s);
  clock->set(clock->now().addSecs(3600));
  EXPECT_FALSE(testing::waitFor(service.verify(kPin))) << "the right PIN is refused too";
  EXPECT_FALSE(service.acceptsResetPassword(u"secret"_s, u"secret"_s));
  EXPECT_FALSE(service.isUnlocked());
  time->advance(29s);
  EXPECT_EQ(service.blockedFor(), 1s);
  time->advance(1s);
  EXPECT_EQ(service.blockedFor(), 0ms);
  EXPECT_TRUE(testing::waitFor(service.verify(kPin)));
}

TEST_F(ParentalServiceTest, TheNextBlockNeedsFiveMoreMisses) {
  testing::waitFor(service.setPin(kPin));
  for (int miss = 0; miss < ParentalService::kMissLimit; ++miss) {
    testing::waitFor(service.verify(u"0000"_s));
  }
  time->advance(30s);
  for (int miss = 1; miss < ParentalService::kMissLimit; ++miss) {
    testing::waitFor(service.verify(u"0000"_s));
  }
  EXPECT_EQ(service.blockedFor(), 0ms);
  testing::waitFor(service.verify(u"0000"_s));
  EXPECT_EQ(service.blockedFor(), 30s);
}

// The program started again over the same secret store: a new service on a new monotonic time
// line, the system's clock going on.
struct Restart {
  explicit Restart(const ParentalServiceTest::Parts& parts)
      : time(std::make_shared<ManualScheduler>(parts.clock)),
        service(
            parts.store, [] { return qint64{5}; }, parts.clock, time) {}

  std::shared_ptr<ManualScheduler> time;
  ParentalService service;
};

struct RestartCase {
  const char* name;
  // Set before the restart, after the block started.
  std::chrono::seconds clockSetBy;
  std::chrono::milliseconds blockedAfter;
};

void PrintTo(const RestartCase& restartCase, std::ostream* out) {
  *out << restartCase.name;
}

class BlockRestartTest : public ParentalServiceTest,
                         public ::testing::WithParamInterface<RestartCase> {};

TEST_P(BlockRestartTest, ARestartKeepsWhatIsLeftOfTheBlockAndNeverMore) {
  testing::waitFor(service.setPin(kPin));
  for (int miss = 0; miss < ParentalService::kMissLimit; ++miss) {
    testing::waitFor(service.verify(u"0000"_s));
  }
  time->advance(10s);
  clock->set(clock->now().addSecs(GetParam().clockSetBy.count()));

  Restart restart(parts());
  EXPECT_EQ(testing::waitFor(restart.service.verify(kPin)), GetParam().blockedAfter == 0ms)
      << "refused, unchecked, while blocked";
  EXPECT_EQ(restart.service.blockedFor(), GetParam().blockedAfter);
  restart.time->advance(GetParam().blockedAfter);
  EXPECT_EQ(restart.service.blockedFor(), 0ms);
  EXPECT_TRUE(testing::waitFor(restart.service.verify(kPin)));
}

INSTANTIATE_TEST_SUITE_P(Clocks, BlockRestartTest,
                         ::testing::Values(RestartCase{"clockGoesOn", 0s, 20s},
                                           RestartCase{"clockSetBackADay", -24h, 30s},
                                           RestartCase{"clockSetBackFiveSeconds", -5s, 25s},
                                           RestartCase{"clockSetPastTheEnd", 1h, 0ms}),
                         [](const ::testing::TestParamInfo<RestartCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(ParentalServiceTest, TheCountOfWrongEntriesOutlivesARestartUntilARightOne) {
  testing::waitFor(service.setPin(kPin));
  for (int miss = 1; miss < ParentalService::kMissLimit; ++miss) {
    testing::waitFor(service.verify(u"0000"_s));
  }
  {
    Restart restart(parts());
    EXPECT_TRUE(testing::waitFor(restart.service.hasPin()));
    EXPECT_FALSE(restart.service.acceptsResetPassword(u"secret "_s, u"secret"_s));
    EXPECT_EQ(restart.service.blockedFor(), 30s) << "the fifth in a row, across the restart";
    restart.time->advance(30s);
    for (int miss = 1; miss < ParentalService::kMissLimit; ++miss) {
      testing::waitFor(restart.service.verify(u"0000"_s));
    }
    EXPECT_TRUE(testing::waitFor(restart.service.verify(kPin)));
  }
  Restart restart(parts());
  EXPECT_FALSE(testing::waitFor(restart.service.verify(u"0000"_s)));
  EXPECT_EQ(restart.service.blockedFor(), 0ms) << "the right PIN started the count again";
}

TEST_F(ParentalServiceTest, ADamagedBlockRecordCountsAsNone) {
  testing::waitFor(service.setPin(kPin));
  for (const QString& record : {u"not json"_s, u"[]"_s, uR"({"misses":"4","until":7})"_s,
                                uR"({"misses":-3,"until":"soon"})"_s}) {
    testing::waitFor(store->write(u"parental.block"_s, record));
    Restart restart(parts());
    EXPECT_TRUE(testing::waitFor(restart.service.verify(kPin))) << record.toStdString();
    EXPECT_FALSE(testing::waitFor(restart.service.verify(u"0000"_s)));
    EXPECT_EQ(restart.service.blockedFor(), 0ms) << record.toStdString();
  }
}

TEST_F(ParentalServiceTest, StoresACompactRecordOfSaltHashAndLocalTime) {
  testing::waitFor(service.setPin(kPin));
  const JsonObject record = storedRecord();
  const QString salt = record[u"salt"].toString();
  const QString hash = record[u"hash"].toString();
  const QString set = clock->now().toLocalTime().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz"_s);
  EXPECT_EQ(*storedText(), uR"({"salt":")"_s + salt + uR"(","hash":")"_s + hash +
                               uR"(","set":")"_s + set + u"\"}"_s);

  EXPECT_EQ(salt.size(), 24);
  const auto saltBytes =
      QByteArray::fromBase64Encoding(salt.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  ASSERT_TRUE(saltBytes);
  EXPECT_EQ(saltBytes.decoded.size(), 16);
  EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(hash).hasMatch()) << hash.toStdString();
  EXPECT_EQ(hash, QString::fromLatin1(QCryptographicHash::hash((salt + u':' + kPin).toUtf8(),
                                                               QCryptographicHash::Sha256)
                                          .toHex()));
  EXPECT_FALSE(storedText()->contains(kPin));
  EXPECT_EQ(testing::waitFor(service.pinSetAt()), clock->now());
}

TEST_F(ParentalServiceTest, ChecksARecordMadeElsewhereAgainstItsOwnSalt) {
  storeRecord(knownRecord(kKnownSalt));
  EXPECT_FALSE(testing::waitFor(service.verify(u"12e4"_s)));
  EXPECT_FALSE(service.isUnlocked());
  EXPECT_TRUE(testing::waitFor(service.verify(kPin)));
  EXPECT_TRUE(service.isUnlocked());

  service.relock();
  QString otherSalt = kKnownSalt;
  otherSalt[0] = u'B';
  storeRecord(knownRecord(otherSalt));
  EXPECT_FALSE(testing::waitFor(service.verify(kPin)));
  EXPECT_FALSE(service.isUnlocked());
}

TEST_F(ParentalServiceTest, AMissingOrNonTextHashNeverMatches) {
  for (const QString& record : {uR"({"salt":"AAECAwQFBgcICQoLDA0ODw=="})"_s,
                                uR"({"salt":"AAECAwQFBgcICQoLDA0ODw==","hash":null})"_s,
                                uR"({"salt":"AAECAwQFBgcICQoLDA0ODw==","hash":7})"_s}) {
    storeRecord(record);
    EXPECT_FALSE(testing::waitFor(service.verify(kPin))) << record.toStdString();
    EXPECT_FALSE(service.isUnlocked());
  }
}

TEST_F(ParentalServiceTest, EverySetPinDrawsANewSalt) {
  testing::waitFor(service.setPin(kPin));
  const JsonObject first = storedRecord();
  testing::waitFor(service.setPin(kPin));
  const JsonObject second = storedRecord();
  EXPECT_NE(first[u"salt"], second[u"salt"]);
  EXPECT_NE(first[u"hash"], second[u"hash"]);
  service.relock();
  EXPECT_TRUE(testing::waitFor(service.verify(kPin)));
}

TEST_F(ParentalServiceTest, RelockEndsTheUnlockAndKeepsThePin) {
  testing::waitFor(service.setPin(kPin));
  service.relock();
  EXPECT_FALSE(service.isUnlocked());
  EXPECT_TRUE(testing::waitFor(service.hasPin()));
  EXPECT_FALSE(testing::waitFor(service.verify(u"1234"_s)));
  EXPECT_TRUE(testing::waitFor(service.verify(kPin)));
  EXPECT_TRUE(service.isUnlocked());
}

TEST_F(ParentalServiceTest, RemovingThePinLocksAndForgetsIt) {
  testing::waitFor(service.setPin(kPin));
  testing::waitFor(service.removePin());
  EXPECT_FALSE(testing::waitFor(service.hasPin()));
  EXPECT_EQ(testing::waitFor(service.pinSetAt()), std::nullopt);
  EXPECT_FALSE(service.isUnlocked());
  EXPECT_EQ(storedText(), std::nullopt);
  EXPECT_TRUE(testing::waitFor(service.verify(u"1234"_s)));
  EXPECT_FALSE(service.isUnlocked());
}

struct SetCase {
  const char* name;
  QString record;
  std::optional<QDateTime> expected;
};

void PrintTo(const SetCase& setCase, std::ostream* out) {
  *out << setCase.name;
}

class PinSetAtTest : public ParentalServiceTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(PinSetAtTest, ReadsTheSetMemberLeniently) {
  storeRecord(GetParam().record);
  EXPECT_TRUE(testing::waitFor(service.hasPin()));
  EXPECT_EQ(testing::waitFor(service.pinSetAt()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PinSetAtTest,
    ::testing::Values(SetCase{"missing", uR"({"salt":"s","hash":"h"})"_s, std::nullopt},
                      SetCase{"empty", uR"({"salt":"s","hash":"h","set":""})"_s, std::nullopt},
                      SetCase{"null", uR"({"set":null})"_s, std::nullopt},
                      SetCase{"unparsable", uR"({"set":"yesterday"})"_s, std::nullopt},
                      SetCase{"milliseconds", uR"({"set":"2024-01-02T03:04:05.123"})"_s,
                              QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 123))},
                      SetCase{"microseconds", uR"({"set":"2024-01-02T03:04:05.123456"})"_s,
                              QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 123))},
                      SetCase{"spaceAndSeconds", uR"({"set":"2024-01-02 03:04:05"})"_s,
                              QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))},
                      SetCase{"utc", uR"({"set":"2024-01-02T03:04:05Z"})"_s,
                              QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC)}),
    [](const ::testing::TestParamInfo<SetCase>& param) { return std::string(param.param.name); });

// What a failure says anywhere: its kind, its text and the message it carries.
QString textsOf(const ZelvoFailure& failure) {
  const auto* unknown = failure.as<UnknownFailure>();
  return failure.toString() + QString::fromUtf8(failure.what()) +
         (unknown ? unknown->errorText : QString());
}

struct MalformedCase {
  const char* name;
  QString record;
};

void PrintTo(const MalformedCase& malformedCase, std::ostream* out) {
  *out << malformedCase.name;
}

class MalformedRecordTest : public ParentalServiceTest,
                            public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedRecordTest, VerifyFailsWithoutUnlockingOrQuotingTheRecord) {
  storeRecord(GetParam().record);
  try {
    testing::waitFor(service.verify(kPin));
    FAIL() << "verify succeeded";
  } catch (const ZelvoFailure& failure) {
    EXPECT_TRUE(failure.is<UnknownFailure>()) << failure.what();
    const QString texts = textsOf(failure);
    EXPECT_FALSE(texts.isEmpty());
    EXPECT_FALSE(texts.contains(kPin)) << texts.toStdString();
    EXPECT_FALSE(texts.contains(kKnownHash)) << texts.toStdString();
  }
  EXPECT_FALSE(service.isUnlocked());
}

INSTANTIATE_TEST_SUITE_P(
    Records, MalformedRecordTest,
    ::testing::Values(MalformedCase{"notJson", u"{\"hash\":\""_s + kKnownHash + u"\",12\u00e94"_s},
                      MalformedCase{"array", u"[\""_s + kKnownHash + u"\"]"_s},
                      MalformedCase{"text", u"\""_s + kKnownHash + u"\""_s},
                      MalformedCase{"saltMissing", u"{\"hash\":\""_s + kKnownHash + u"\"}"_s},
                      MalformedCase{"saltNotText",
                                    u"{\"salt\":16,\"hash\":\""_s + kKnownHash + u"\"}"_s}),
    [](const ::testing::TestParamInfo<MalformedCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(ParentalServiceTest, PinSetAtFailsOnARecordOfTheWrongShape) {
  for (const QString& record : {u"not json"_s, u"[]"_s, uR"({"set":20240102})"_s}) {
    storeRecord(record);
    EXPECT_THROW(testing::waitFor(service.pinSetAt()), ZelvoFailure) << record.toStdString();
  }
}

// Secure storage that refuses every operation, as a locked or missing keyring does.
class RefusingSecretStore final : public SecretStore {
 public:
  QCoro::Task<std::optional<QString>> read(QString) override {
    throw std::runtime_error("secure storage refused");
    co_return std::nullopt;
  }
  QCoro::Task<> write(QString, QString) override {
    throw std::runtime_error("secure storage refused");
    co_return;
  }
  QCoro::Task<> remove(QString) override {
    throw std::runtime_error("secure storage refused");
    co_return;
  }
};

TEST(ParentalServiceFailingStoreTest, FailuresOfTheStoreReachTheCallerAndKeepTheUnlockState) {
  const auto clock =
      std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
  ParentalService service(
      std::make_shared<RefusingSecretStore>(), [] { return qint64{5}; }, clock,
      std::make_shared<ManualScheduler>(clock));

  EXPECT_THROW(testing::waitFor(service.setPin(kPin)), ZelvoFailure);
  EXPECT_FALSE(service.isUnlocked()) << "a PIN that was not stored unlocks nothing";
  EXPECT_THROW(testing::waitFor(service.hasPin()), ZelvoFailure);
  EXPECT_THROW(testing::waitFor(service.verify(kPin)), ZelvoFailure);
  EXPECT_THROW(testing::waitFor(service.pinSetAt()), ZelvoFailure);

  service.unlock();
  EXPECT_THROW(testing::waitFor(service.removePin()), ZelvoFailure);
  EXPECT_TRUE(service.isUnlocked()) << "a PIN that is still stored keeps its unlock";
}

}  // namespace
}  // namespace zelvo
