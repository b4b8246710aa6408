/*
 * Checks which catalogue names are offered to the speech recogniser, and in what order. The
 * fixture fills a database with two accounts, and each test activates one or none, may add rows or
 * change a setting, and then asks the provider for the phrases. The rows are inserted in an order
 * that differs from the expected one, so a list that merely followed insertion would fail.
 */
#include "shared/platform/speech/speech_phrases.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <tuple>
#include <vector>

#include "data/db/tables.h"
#include "support/data_container.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QString kActive = u"active"_s;
const QString kOther = u"other"_s;

// Two accounts, each with categories of every kind, rated movies and series.
class CatalogSpeechPhrasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are needed here because the adult filter and the active account are changed
    // through the container later.
    container.usePreferences();
    container.write([](db::Writer& writer) {
      for (const QString& account : {kActive, kOther}) {
        writer.insert<db::AccountsTable>({.id = account,
                                          .name = account,
                                          .kind = AccountKind::m3u,
                                          .createdAt = QDateTime::fromSecsSinceEpoch(0)});
        // The index runs across all kinds: Drama 0, News 1, Comedy 2, Sports 3. The expected order
        // is News, Sports, Comedy, Drama, so the kind counts first (live, movie, series) and the
        // index only within a kind.
        qint64 index = 0;
        for (const auto& [kind, name] :
             std::vector<std::pair<ContentKind, QString>>{{ContentKind::series, u"Drama"_s},
                                                          {ContentKind::live, u"News"_s},
                                                          {ContentKind::movie, u"Comedy"_s},
                                                          {ContentKind::live, u"Sports"_s}}) {
          // The account is part of the id, which keeps the ids of the two accounts apart. The
          // other account's categories are all named "Elsewhere", so one that slipped in would be
          // plain to see in the list.
          writer.insert<db::CategoriesTable>({.accountId = account,
                                              .kind = kind,
                                              .id = account + name,
                                              .name = account == kActive ? name : u"Elsewhere"_s,
                                              .sortIndex = index++});
        }
      }
      // One movie more than are named: the worst rated is left out.
      for (int i = 1; i <= int(CatalogSpeechPhrases::kPopularTitles) + 1; ++i) {
        // The rating rises with the number while the sort index does too, so the best rated movie
        // is the last in the account's own order.
        writer.insert<db::MoviesTable>({.accountId = kActive,
                                        .id = u"m%1"_s.arg(i),
                                        .name = u"Movie %1"_s.arg(i),
                                        .rating = double(i),
                                        .sortIndex = i});
      }
      // The series with the lower rating has the lower sort index, so "Deep Blue" can come before
      // "Quiet Hills" only if the rating decides.
      writer.insert<db::SeriesTable>({.accountId = kActive,
                                      .id = u"s1"_s,
                                      .name = u"Quiet Hills"_s,
                                      .rating = 4,
                                      .sortIndex = 0});
      writer.insert<db::SeriesTable>({.accountId = kActive,
                                      .id = u"s2"_s,
                                      .name = u"Deep Blue"_s,
                                      .rating = 9,
                                      .sortIndex = 1});
    });
  }

  // The provider is asked anew at each call, so a test can compare the phrases before and after a
  // change of settings.
  QStringList phrases() {
    return testing::waitFor(container.providers.get(speechPhrasesProvider).phrases());
  }

  testing::DataContainer container;
};

TEST_F(CatalogSpeechPhrasesTest, NamesTheActiveAccountsCategoriesAndBestRatedTitles) {
  container.activate(kActive);
  QStringList expected{u"News"_s, u"Sports"_s, u"Comedy"_s, u"Drama"_s};
  // Counts down from the best rated movie and stops at 2, which leaves out "Movie 1" and gives
  // exactly kPopularTitles names.
  for (int i = int(CatalogSpeechPhrases::kPopularTitles) + 1; i >= 2; --i) {
    expected.append(u"Movie %1"_s.arg(i));
  }
  expected.append({u"Deep Blue"_s, u"Quiet Hills"_s});
  EXPECT_EQ(phrases(), expected);
}

// The shared id "7" shows that a category is known by its kind as well: hiding the adult movie
// category must not hide the live one.
TEST_F(CatalogSpeechPhrasesTest, LeavesOutWhatTheAdultFilterHides) {
  // A live category and an adult movie category of the same id, and the best rated movie in the
  // adult one.
  container.write([](db::Writer& writer) {
    for (const auto& [kind, name, adult] : std::vector<std::tuple<ContentKind, QString, bool>>{
             {ContentKind::live, u"Kids Live"_s, false},
             {ContentKind::movie, u"Adults Only"_s, true}}) {
      writer.insert<db::CategoriesTable>({.accountId = kActive,
                                          .kind = kind,
                                          .id = u"7"_s,
                                          .name = name,
                                          .sortIndex = 10,
                                          .isAdult = adult});
    }
    // The movie carries no adult mark of its own and is hidden only through its category. Its high
    // rating makes sure that it is not left out merely for being beyond the number of titles
    // named.
    writer.insert<db::MoviesTable>({.accountId = kActive,
                                    .id = u"late"_s,
                                    .name = u"Zeta Nights"_s,
                                    .rating = 100,
                                    .categoryId = u"7"_s,
                                    .sortIndex = 0});
  });
  container.activate(kActive);

  const QStringList filtered = phrases();
  EXPECT_TRUE(filtered.contains(u"Kids Live"_s));
  EXPECT_FALSE(filtered.contains(u"Adults Only"_s));
  EXPECT_FALSE(filtered.contains(u"Zeta Nights"_s));
  // The series names no category and must stay, so the filter hides only what belongs to an adult
  // one.
  EXPECT_TRUE(filtered.contains(u"Deep Blue"_s));

  // With the filter off, the same rows must appear, which proves that the filter and nothing else
  // had kept them out.
  container.changeSettings({.adultFilter = false});
  const QStringList all = phrases();
  EXPECT_TRUE(all.contains(u"Adults Only"_s));
  EXPECT_TRUE(all.contains(u"Zeta Nights"_s));
}

// Both accounts are in the database, so the empty list comes from none being active and not from a
// lack of rows.
TEST_F(CatalogSpeechPhrasesTest, NamesNothingWithoutAnActiveAccount) {
  EXPECT_EQ(phrases(), QStringList());
}

}  // namespace
}  // namespace zelvo
