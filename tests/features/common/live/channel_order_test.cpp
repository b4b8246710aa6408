#include "features/common/live/channel_order.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <ostream>
#include <stop_token>
#include <vector>

#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Channels named by the lines' entries, with ids c0, c1, ... in that order.
ChannelRows channelsNamed(const QStringList& names) {
  QList<Channel> channels;
  for (qsizetype index = 0; index < names.size(); ++index) {
    channels.append({.id = u"c%1"_s.arg(index), .name = names[index], .sortIndex = index});
  }
  return std::make_shared<const QList<Channel>>(std::move(channels));
}

// The names of the shown channels, in their order, joined by " | ".
QString shownNames(const ChannelRows& channels, const ChannelOrdering& ordering) {
  const ChannelNameIndex names = *indexChannelNames(channels);
  QStringList shown;
  for (const int index : orderChannels(*channels, &names, ordering)) {
    shown.append(channels->at(index).name);
  }
  return shown.join(u" | ");
}

TEST(ChannelOrderTest, TheFilterMatchesTheTrimmedLowerCasedQueryInsideEachName) {
  const ChannelRows channels = channelsNamed({u"BBC News"_s, u"news 24"_s, u"Sports"_s,
                                              u"الجزيرة الإخبارية"_s, u"ΣΠΟΡ"_s, u"AB"_s, u"CD"_s});
  struct Case {
    QString query;
    QString shown;
  };
  for (const Case& tried : {
           Case{u"  NEWS "_s, u"BBC News | news 24"_s},
           Case{u"news"_s, u"BBC News | news 24"_s},
           Case{u"\tSpOrTs\n"_s, u"Sports"_s},
           Case{u"s 2"_s, u"news 24"_s},
           Case{u"الجزيرة"_s, u"الجزيرة الإخبارية"_s},
           Case{u"σπορ"_s, u"ΣΠΟΡ"_s},
           // A match may not run from one name into the next.
           Case{u"bc"_s, u"BBC News"_s},
           Case{u"bcd"_s, u""_s},
           Case{u"zz"_s, u""_s},
           Case{u"   "_s, u"BBC News | news 24 | Sports | الجزيرة الإخبارية | ΣΠΟΡ | AB | CD"_s},
       }) {
    SCOPED_TRACE(tried.query.toStdString());
    EXPECT_EQ(shownNames(channels, {.query = tried.query}), tried.shown);
  }
}

// A name whose lower case is longer than itself (İ) keeps the index of every other name in place.
TEST(ChannelOrderTest, NamesThatGrowWhenLowerCasedStillMatchWhereTheyStand) {
  const ChannelRows channels =
      channelsNamed({u"İstanbul TV"_s, u"TRT Haber"_s, u"Kanal D"_s, u"Haber Türk"_s});
  EXPECT_EQ(shownNames(channels, {.query = u"haber"_s}), u"TRT Haber | Haber Türk"_s);
  EXPECT_EQ(shownNames(channels, {.query = u"tv"_s}), u"İstanbul TV"_s);
  const ChannelNameIndex names = *indexChannelNames(channels);
  EXPECT_EQ(names.nameAt(2), u"kanal d"_s);
}

// A long list is lower-cased a block of names at a time: every name keeps its place across the
// blocks, also in a block where a name grows and after it.
TEST(ChannelOrderTest, ALongListKeepsEveryNameInPlaceAcrossItsBlocks) {
  QStringList named;
  for (int index = 0; index < 10000; ++index) {
    named.append(u"Channel %1"_s.arg(index));
  }
  named[5000] = u"İzmir"_s;
  named[9000] = u"Izmir Spor"_s;
  const ChannelNameIndex names = *indexChannelNames(channelsNamed(named));
  struct Case {
    QString needle;
    std::vector<int> found;
  };
  for (const Case& tried : {
           Case{u"zmir"_s, {5000, 9000}}, Case{u"channel 4095"_s, {4095}},
           Case{u"channel 4096"_s, {4096}}, Case{u"channel 9999"_s, {9999}},
           Case{u"5channel"_s, {}},  // runs from one name into the next, across two blocks
       }) {
    SCOPED_TRACE(tried.needle.toStdString());
    EXPECT_EQ(names.matching(tried.needle), tried.found);
  }
  EXPECT_EQ(names.nameAt(5001), u"channel 5001"_s);
  EXPECT_EQ(names.nameAt(9000), u"izmir spor"_s);
}

// The index of a list the screen no longer shows is not made when its making is stopped.
TEST(ChannelOrderTest, AStoppedIndexIsNotMade) {
  std::stop_source stopped;
  stopped.request_stop();
  const ChannelRows channels = channelsNamed({u"Sky News"_s, u"arte"_s});
  EXPECT_FALSE(indexChannelNames(channels, stopped.get_token()).has_value());
  EXPECT_TRUE(indexChannelNames(channels, std::stop_source().get_token()).has_value());
}

TEST(ChannelOrderTest, EachOrderAloneAndAfterTheFilter) {
  const ChannelRows channels = channelsNamed({u"Sky News"_s, u"arte"_s, u"BBC One"_s, u"CNN"_s,
                                              u"Al Jazeera"_s, u"bbc news"_s, u"Zee TV"_s});
  struct Case {
    const char* name;
    ChannelOrdering ordering;
    QString shown;
  };
  for (const Case& tried : {
           Case{"by number",
                {.sort = LiveSort::number},
                u"Sky News | arte | BBC One | CNN | Al Jazeera | bbc news | Zee TV"_s},
           // By character codes of the lower-cased names: "al" < "arte" < "bbc news" < "bbc one".
           Case{"by name",
                {.sort = LiveSort::name},
                u"Al Jazeera | arte | bbc news | BBC One | CNN | Sky News | Zee TV"_s},
           Case{"by name, filtered",
                {.query = u"NEWS"_s, .sort = LiveSort::name},
                u"bbc news | Sky News"_s},
           // Three watched channels first, most recent first; one watched channel is not listed.
           Case{"recently watched",
                {.sort = LiveSort::recent, .recent = {u"c3"_s, u"gone"_s, u"c0"_s, u"c5"_s}},
                u"CNN | Sky News | bbc news | arte | BBC One | Al Jazeera | Zee TV"_s},
           Case{"recently watched, filtered",
                {.query = u"n"_s, .sort = LiveSort::recent, .recent = {u"c5"_s, u"c2"_s}},
                u"bbc news | BBC One | Sky News | CNN"_s},
           Case{"favourites first",
                {.sort = LiveSort::favoritesFirst, .favorites = {u"c6"_s, u"c1"_s}},
                u"arte | Zee TV | Sky News | BBC One | CNN | Al Jazeera | bbc news"_s},
           Case{"nothing watched",
                {.sort = LiveSort::recent},
                u"Sky News | arte | BBC One | CNN | Al Jazeera | bbc news | Zee TV"_s},
       }) {
    SCOPED_TRACE(tried.name);
    EXPECT_EQ(shownNames(channels, tried.ordering), tried.shown);
  }
}

TEST(ChannelOrderTest, OnlyAFilterOrTheOrderByNameNeedsTheNames) {
  EXPECT_FALSE(needsNames({}));
  EXPECT_FALSE(needsNames({.query = u"  "_s, .sort = LiveSort::recent}));
  EXPECT_TRUE(needsNames({.query = u"a"_s}));
  EXPECT_TRUE(needsNames({.sort = LiveSort::name}));
  // Without them the catalogue order is shown as it is.
  const ChannelRows channels = channelsNamed({u"b"_s, u"a"_s});
  EXPECT_EQ(orderChannels(*channels, nullptr, {.sort = LiveSort::favoritesFirst}),
            (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace zelvo
