/*
 * Builds a filled CatalogSnapshot through runInBackground and compares it with one built on the
 * calling thread. Both come from the same function, so a difference points to the trip between
 * threads.
 */
#include "data/models/catalog_records.h"

#include <gtest/gtest.h>

#include "data/core/background.h"
#include "support/utf8_text_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QDateTime utc(qint64 seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// The result depends on size alone, with fixed times and no random ids, which is what makes two
// separate builds comparable.
CatalogSnapshot sampleSnapshot(const int& size) {
  CatalogSnapshot snapshot;
  snapshot.categories.append({u"c1"_s, ContentKind::live, u"News"_s, 0, false});
  snapshot.categories.append({u"c2"_s, ContentKind::series, u"Adults 18+"_s, 1, true});
  for (int index = 0; index < size; ++index) {
    // Neighbouring numbers differ so that swapped fields show up: channel 0 has number 0 but
    // sortIndex 1.
    snapshot.channels.append({
        .id = u"l%1"_s.arg(index),
        .name = u"قناة %1"_s.arg(index),
        .number = index,
        .logo = {},
        .categoryId = u"c1"_s,
        .epgId = u"news.example"_s,
        .streamUrl = u"http://example.test/live/%1.ts"_s.arg(index),
        .headers = HeaderList{{u"User-Agent"_s, u"Player/2"_s}, {u"Referer"_s, u"x"_s}},
        .catchupDays = 3,
        .sortIndex = index + 1,
        .addedAt = std::nullopt,
    });
  }
  snapshot.movies.append({.id = u"m9"_s,
                          .name = u"Film"_s,
                          .rating = 7.5,
                          .year = 1999,
                          .addedAt = utc(1704067200),
                          .containerExt = u"mkv"_s});
  snapshot.series.append({.id = u"s1"_s, .name = u"Show"_s, .updatedAt = utc(1)});
  snapshot.episodes.append({.id = u"e1"_s,
                            .seriesId = u"s1"_s,
                            .season = 2,
                            .episode = 5,
                            .title = u"Pilot"_s,
                            .durationSecs = 2700});
  snapshot.epgUrls = {u"http://example.test/a.xml"_s, u"http://example.test/a.xml"_s};
  return snapshot;
}

TEST(CatalogRecords, BuiltInAWorkerArriveFieldForFieldEqual) {
  const CatalogSnapshot arrived = testing::waitFor(runInBackground(&sampleSnapshot, 1000));
  EXPECT_EQ(arrived, sampleSnapshot(1000));
  // Equality would also hold if both builds were short in the same way, so the counts are checked
  // against literal numbers.
  EXPECT_EQ(arrived.channels.size(), 1000);
  // The last channel shows that the nested header list came across with both its entries.
  EXPECT_EQ(arrived.channels.back().headers->size(), 2);
}

}  // namespace
}  // namespace zelvo
