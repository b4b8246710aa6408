#include "core/providers/providers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A value that records its creation and destruction in a shared log.
struct Service {
  Service(QString serviceName, QStringList& sharedLog)
      : name(std::move(serviceName)), log(sharedLog) {
    log << u"made "_s + name;
  }
  ~Service() { log << u"gone "_s + name; }
  QString name;
  QStringList& log;
};

struct LogHolder {
  QStringList entries;
};

const Provider<LogHolder> logProvider{[](Providers&) { return std::make_shared<LogHolder>(); }};

const Provider<Service> databaseProvider{[](Providers& providers) {
  return std::make_shared<Service>(u"database"_s, providers.get(logProvider).entries);
}};

const Provider<Service> repositoryProvider{[](Providers& providers) {
  providers.get(databaseProvider);
  return std::make_shared<Service>(u"repository"_s, providers.get(logProvider).entries);
}};

TEST(Providers, MakeEachValueOnFirstUseKeepItAndDestroyInReverseOrder) {
  auto log = std::make_shared<LogHolder>();
  {
    Providers providers;
    providers.override(logProvider, log);
    EXPECT_TRUE(log->entries.isEmpty()) << "nothing is made before it is used";
    Service& repository = providers.get(repositoryProvider);
    EXPECT_EQ(&providers.get(repositoryProvider), &repository);
    EXPECT_EQ(log->entries, (QStringList{u"made database"_s, u"made repository"_s}));
  }
  EXPECT_EQ(log->entries.mid(2), (QStringList{u"gone repository"_s, u"gone database"_s}));
}

TEST(Providers, AnOverrideReplacesTheValueForEveryReader) {
  Providers providers;
  auto log = std::make_shared<LogHolder>();
  providers.override(logProvider, log);
  providers.override(databaseProvider, std::make_shared<Service>(u"test database"_s, log->entries));
  providers.get(repositoryProvider);
  EXPECT_EQ(providers.get(databaseProvider).name, u"test database"_s);
  EXPECT_THROW(providers.override(databaseProvider, std::shared_ptr<Service>()), std::logic_error);
}

extern const Provider<int> eggProvider;
const Provider<int> chickenProvider{
    [](Providers& providers) { return std::make_shared<int>(providers.get(eggProvider)); }};
const Provider<int> eggProvider{
    [](Providers& providers) { return std::make_shared<int>(providers.get(chickenProvider)); }};

TEST(Providers, ACycleIsAnErrorNotAHang) {
  Providers providers;
  EXPECT_THROW(providers.get(chickenProvider), std::logic_error);
  providers.override(eggProvider, std::make_shared<int>(1));
  EXPECT_EQ(providers.get(chickenProvider), 1) << "a failed creation leaves no trace";
}

}  // namespace
}  // namespace zelvo
