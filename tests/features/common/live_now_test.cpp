/*
 * Checks pickLiveChannels, which merges favourites, recents and the catalogue into one list of at
 * most eight channels, without repeats and without channels of hidden categories. One test
 * compares ids with a table of cases; the other runs the function on the start of the catalogue
 * and on all of it and expects equal results.
 */
#include "features/common/live_now.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "features/common/numbered_ids.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::numbered;

// A channel written as "id" or "id/category".
Channel channel(const QString& spec) {
  // Fills in the id and the category alone; the other fields keep their defaults.
  const QStringList parts = spec.split(u'/');
  return Channel{.id = parts[0],
                 .categoryId = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt};
}

QList<Channel> channels(const QStringList& specs) {
  QList<Channel> list;
  for (const QString& spec : specs) {
    list.append(channel(spec));
  }
  return list;
}

QStringList channelIdsOf(const QList<Channel>& list) {
  QStringList ids;
  for (const Channel& item : list) {
    ids.append(item.id);
  }
  return ids;
}

TEST(PickLiveChannels, FavoritesThenRecentsThenTheCatalogUpToEight) {
  // Places are given in the order favourites, recents, catalogue, and a channel keeps the first
  // place it gets. Three favourites leave 8 - 3 = 5 places, which the recents fill before the
  // catalogue is reached. With c3 and c1 picked, the catalogue adds the six others up to c8.
  const struct {
    const char* name;
    QStringList favorites;
    QStringList recents;
    QStringList catalog;
    QStringList hidden;
    QStringList expected;
  } cases[] = {
      {"nothing", {}, {}, {}, {}, {}},
      {"a favourite that is also recent stays at its favourite place",
       {u"f1"_s, u"f2"_s},
       {u"r1"_s, u"f2"_s, u"r2"_s},
       {},
       {},
       {u"f1"_s, u"f2"_s, u"r1"_s, u"r2"_s}},
      {"3 favourites and 10 recents give the first 5 recents",
       numbered(u"f"_s, 1, 3),
       numbered(u"r"_s, 1, 10),
       numbered(u"c"_s, 1, 10),
       {},
       numbered(u"f"_s, 1, 3) + numbered(u"r"_s, 1, 5)},
      {"the catalogue fills up in its order, without repeats",
       {u"c3"_s},
       {u"c1"_s},
       numbered(u"c"_s, 1, 12),
       {},
       {u"c3"_s, u"c1"_s, u"c2"_s, u"c4"_s, u"c5"_s, u"c6"_s, u"c7"_s, u"c8"_s}},
      {"hidden categories are skipped in every list",
       {u"f1/adult"_s, u"f2/news"_s},
       {u"r1/adult"_s, u"r2"_s},
       {u"c1/adult"_s, u"c2/news"_s},
       {u"adult"_s},
       {u"f2"_s, u"r2"_s, u"c2"_s}},
      {"eight favourites leave no room",
       numbered(u"f"_s, 1, 9),
       {u"r1"_s},
       {u"c1"_s},
       {},
       numbered(u"f"_s, 1, 8)},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    const QSet<QString> hidden(item.hidden.begin(), item.hidden.end());
    EXPECT_EQ(channelIdsOf(pickLiveChannels(channels(item.favorites), channels(item.recents),
                                            channels(item.catalog), hidden)),
              item.expected);
  }
}

// The provider reads only the catalogue's first eight rows: whatever favourites and recents were
// picked, those rows hold every channel the full catalogue would add.
TEST(PickLiveChannels, TheCatalogsFirstEightRowsGiveTheSameListAsTheWholeCatalog) {
  // Each picked channel takes one place and can rule out at most one catalogue row, so eight rows
  // always cover the places left. With c8 and c2 picked, six places remain, and the first eight
  // rows still offer c1 and c3 to c7. Both calls pass an empty hidden set, so repeats alone can
  // drop a row here.
  const QList<Channel> catalog = channels(numbered(u"c"_s, 1, 30));
  const QList<QStringList> picks = {{},
                                    {u"c1"_s},
                                    {u"c8"_s, u"c2"_s},
                                    numbered(u"c"_s, 1, 7),
                                    numbered(u"c"_s, 3, 9),
                                    {u"x1"_s, u"c4"_s, u"x2"_s},
                                    numbered(u"x"_s, 1, 7)};
  for (const QStringList& favorites : picks) {
    SCOPED_TRACE(favorites.join(u' ').toStdString());
    EXPECT_EQ(pickLiveChannels(channels(favorites), {}, catalog.first(kLiveNowLimit), {}),
              pickLiveChannels(channels(favorites), {}, catalog, {}));
  }
}

}  // namespace
}  // namespace zelvo
