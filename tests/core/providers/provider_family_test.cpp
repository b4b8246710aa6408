#include "core/providers/provider_family.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

// Failures show texts as text.
namespace zelvo {
namespace {

// What the members of the test families did, in order.
struct Log {
  QStringList entries;
};

const Provider<Log> familyLogProvider{[](Providers&) { return std::make_shared<Log>(); }};

// A member that logs its life and can be told that it failed, as a request that ended in failure.
struct Member {
  Member(QString memberKey, Log& memberLog) : key(std::move(memberKey)), log(memberLog) {
    log.entries << u"made "_s + key;
  }
  ~Member() { log.entries << u"gone "_s + key; }
  bool failed() const { return hasFailed; }

  QString key;
  Log& log;
  bool hasFailed = false;
};

// A value that members read while they are made; it logs its end.
struct Witness {
  explicit Witness(Log& witnessLog) : log(witnessLog) {}
  ~Witness() { log.entries << u"gone witness"_s; }
  Log& log;
};

const Provider<Witness> witnessProvider{[](Providers& providers) {
  return std::make_shared<Witness>(providers.get(familyLogProvider));
}};

std::shared_ptr<Member> makeMember(Providers& providers, const QString& key) {
  providers.get(witnessProvider);
  if (key == u"broken"_s) {
    providers.get(familyLogProvider).entries << u"threw"_s;
    throw std::runtime_error("no member");
  }
  return std::make_shared<Member>(key, providers.get(familyLogProvider));
}

const ProviderFamily<Member, QString> keptFamily{MemberLife::kept, &makeMember};
const ProviderFamily<Member, QString> disposedFamily{MemberLife::autoDisposed, &makeMember};

const ProviderFamily<Member, QString>& familyOf(MemberLife life) {
  return life == MemberLife::kept ? keptFamily : disposedFamily;
}

// Kept members go with the container, each before the values it read while it was made.
TEST(ProviderFamily, KeptMembersLiveUntilTheContainerGoesOnePerKey) {
  auto log = std::make_shared<Log>();
  {
    Providers providers;
    providers.override(familyLogProvider, log);
    std::shared_ptr<Member> first = keptFamily.get(providers, u"a"_s);
    EXPECT_EQ(keptFamily.get(providers, u"a"_s), first);
    EXPECT_NE(keptFamily.get(providers, u"b"_s), first);
    first.reset();
    EXPECT_EQ(log->entries, (QStringList{u"made a"_s, u"made b"_s}));
  }
  EXPECT_EQ(log->entries.mid(2), (QStringList{u"gone b"_s, u"gone a"_s, u"gone witness"_s}));
}

TEST(ProviderFamily, AutoDisposedMembersGoWithTheirLastHolder) {
  Providers providers;
  const Log& log = providers.get(familyLogProvider);
  std::shared_ptr<Member> first = disposedFamily.get(providers, u"a"_s);
  std::shared_ptr<Member> second = disposedFamily.get(providers, u"a"_s);
  EXPECT_EQ(first, second);
  first.reset();
  EXPECT_EQ(log.entries, (QStringList{u"made a"_s}));
  second.reset();
  EXPECT_EQ(log.entries, (QStringList{u"made a"_s, u"gone a"_s}));

  const std::shared_ptr<Member> again = disposedFamily.get(providers, u"a"_s);
  EXPECT_EQ(log.entries.last(), u"made a"_s);
  EXPECT_EQ(log.entries.size(), 3);
}

TEST(ProviderFamily, AnAutoDisposedMemberMayOutliveItsContainer) {
  auto log = std::make_shared<Log>();
  std::shared_ptr<Member> held;
  {
    Providers providers;
    providers.override(familyLogProvider, log);
    held = disposedFamily.get(providers, u"a"_s);
  }
  EXPECT_EQ(log->entries, (QStringList{u"made a"_s, u"gone witness"_s}));
  held.reset();
  EXPECT_EQ(log->entries.last(), u"gone a"_s);
}

class FailedMember : public ::testing::TestWithParam<MemberLife> {};

// A failed member is asked again on the next read; its holders keep the failed one, and the member
// that replaces it is kept (or held) as any other.
TEST_P(FailedMember, IsMadeAgainOnTheNextRead) {
  const ProviderFamily<Member, QString>& family = familyOf(GetParam());
  Providers providers;
  std::shared_ptr<Member> failed = family.get(providers, u"a"_s);
  failed->hasFailed = true;

  const std::shared_ptr<Member> fresh = family.get(providers, u"a"_s);
  EXPECT_NE(fresh, failed);
  EXPECT_FALSE(fresh->failed());
  EXPECT_TRUE(failed->failed());
  EXPECT_EQ(family.get(providers, u"a"_s), fresh);

  failed.reset();  // the old member's end leaves the new one in place
  EXPECT_EQ(family.get(providers, u"a"_s), fresh);
  EXPECT_EQ(providers.get(familyLogProvider).entries.count(u"made a"_s), 2);
}

TEST_P(FailedMember, AFactoryThatThrowsStoresNothing) {
  const ProviderFamily<Member, QString>& family = familyOf(GetParam());
  Providers providers;
  EXPECT_THROW(family.get(providers, u"broken"_s), std::runtime_error);
  EXPECT_THROW(family.get(providers, u"broken"_s), std::runtime_error);
  EXPECT_EQ(providers.get(familyLogProvider).entries.count(u"threw"_s), 2);
}

INSTANTIATE_TEST_SUITE_P(Lives, FailedMember,
                         ::testing::Values(MemberLife::kept, MemberLife::autoDisposed),
                         [](const ::testing::TestParamInfo<MemberLife>& life) {
                           return life.param == MemberLife::kept ? "Kept" : "AutoDisposed";
                         });

const ProviderFamily<Member, int> selfReading{
    MemberLife::kept, [](Providers& providers, const int& key) -> std::shared_ptr<Member> {
      if (key > 0) {
        selfReading.get(providers, key - 1);  // another key: fine
        selfReading.get(providers, key);      // its own key: a cycle
      }
      return std::make_shared<Member>(QString::number(key), providers.get(familyLogProvider));
    }};

TEST(ProviderFamily, AMemberThatReadsItselfIsAnError) {
  Providers providers;
  EXPECT_THROW(selfReading.get(providers, 1), std::logic_error);
  EXPECT_EQ(providers.get(familyLogProvider).entries, (QStringList{u"made 0"_s}));
  EXPECT_EQ(selfReading.get(providers, 0)->key, u"0"_s);
}

TEST(DisposableProvider, HandsOutOneValueWhileItIsHeld) {
  const DisposableProvider<Member> single{
      [](Providers& providers) { return makeMember(providers, u"single"_s); }};
  Providers providers;
  std::shared_ptr<Member> first = single.get(providers);
  EXPECT_EQ(single.get(providers), first);
  first.reset();
  const std::shared_ptr<Member> second = single.get(providers);
  EXPECT_EQ(providers.get(familyLogProvider).entries,
            (QStringList{u"made single"_s, u"gone single"_s, u"made single"_s}));
}

}  // namespace
}  // namespace zelvo
