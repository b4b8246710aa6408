/*
 * Feeds JSON bodies straight to the Xtream parse functions, with no network, and compares the
 * catalog records or the failure's summary they give. The movie list reader carries the tests of
 * broken, deep and very long lists, and one test then shows that the category, channel and series
 * readers follow the same list rules. For long lists the expected records come from the parser
 * itself, which reads the same generated items one at a time. The remaining tests pin down how
 * single fields are read: fallbacks, number ranges, durations, dates and sorting.
 */
#include "data/sources/xtream/xtream_parsers.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <optional>
#include <string>

#include "core/failure/failure.h"
#include "core/json/json_value.h"
#include "support/failure_summary.h"
#include "support/utf8_text_printer.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing::failureOf;

// Shows a null text as a marker, so that it cannot pass for an empty one in a comparison.
std::string text(const Utf8Text& value) {
  return value.isNull() ? "<none>" : std::string(value.utf8());
}

TEST(XtreamParsersTest, ListsSkipElementsWithoutIdAndNumberTheKeptOnes) {
  // Dropped are the element without an id, the number, the null and category 12, which has an id
  // but no name. The sort index counts kept elements, so 11, the fifth in the array, gets index 1.
  // Its numeric id is stored as text, and its name sets the last flag, which News leaves false.
  const QList<CatalogCategory> categories = parseXtreamCategories(
      {R"([{"category_id":"10","category_name":"News"}, {"category_name":"No id"}, 7, null,
          {"category_id":11,"category_name":"XXX Adults"}, {"category_id":"12"}])",
       ContentKind::movie});
  const QList<CatalogCategory> expected{
      {u"10"_s, ContentKind::movie, u"News"_s, 0, false},
      {u"11"_s, ContentKind::movie, u"XXX Adults"_s, 1, true},
  };
  EXPECT_EQ(categories, expected);
}

TEST(XtreamParsersTest, ObjectKeyedListsKeepTheKeyOrder) {
  // The records come in document order 9, 2, 5; sorting by key would give 2, 5, 9.
  const QList<CatalogSeries> series = parseXtreamSeriesList(
      R"({"9":{"series_id":"9","name":"Nine"},"2":{"series_id":2},"5":{"series_id":"5"}})");
  ASSERT_EQ(series.size(), 3);
  EXPECT_EQ(series[0].id, u"9"_s);
  EXPECT_EQ(series[1].id, u"2"_s);
  EXPECT_EQ(series[1].name, u"2"_s);  // named after its id
  EXPECT_EQ(series[2].sortIndex, 2);
}

TEST(XtreamParsersTest, EmptyBodiesGiveEmptyListsAndNonJsonFails) {
  EXPECT_TRUE(parseXtreamLiveStreams("").isEmpty());
  EXPECT_TRUE(parseXtreamLiveStreams(" \r\n\t ").isEmpty());
  // A UTF-8 byte order mark before the JSON is skipped.
  EXPECT_TRUE(parseXtreamVodStreams("\xEF\xBB\xBF[]").isEmpty());
  // A refused login also answers with an object. It is read as a keyed list whose one item has no
  // stream id, so the result is empty and not a failure.
  EXPECT_TRUE(parseXtreamVodStreams(R"({"user_info":{"auth":0}})").isEmpty());
  EXPECT_EQ(failureOf([] { parseXtreamVodStreams("<html><body>Hi</body></html>"); }),
            "NotIptvServerFailure message=Response is not JSON");
  // Truncated JSON must fail too; only the kind of failure is checked here, not its wording.
  EXPECT_NE(failureOf([] { parseXtreamLiveStreams(R"([{"stream_id":)"); }).find("NotIptv"),
            std::string::npos);
}

// The ids of the movies read from a list answer, in order, or the failure.
std::string movieIds(const QByteArray& body) {
  try {
    std::string ids;
    int sortIndex = 0;
    for (const CatalogMovie& movie : parseXtreamVodStreams(body)) {
      // Indexes must run 0, 1, 2 without a gap, whatever was dropped in between. A violation is
      // returned as text, so it shows up in the caller's comparison.
      if (movie.sortIndex != sortIndex++) {
        return "sortIndex out of order";
      }
      ids += (ids.empty() ? "" : "|") + text(movie.id);
    }
    // The prefix tells an empty list from a failure, whose summary is returned below in the same
    // string type.
    return "ids=" + ids;
  } catch (const ZelvoFailure& failure) {
    return testing::summary(failure);
  }
}

// Gives depth arrays inside each other, so nested(2) is [[]]. Placed in a member of a list item it
// lies two levels down, below the list and the item's object. That is why nested(kMaxDepth - 2)
// just fits and nested(kMaxDepth) is refused.
QByteArray nested(int depth) {
  return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// One list body and its outcome in the form movieIds() gives. An expected text starting with
// "ids=" must match whole; other texts are prefixes.
struct HostileCase {
  const char* name;
  QByteArray body;
  std::string expected;  // for a failure, how its summary starts
};

class XtreamHostileListTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(XtreamHostileListTest, GivesTheListOrAClearFailure) {
  const HostileCase& c = GetParam();
  const std::string result = movieIds(c.body);
  EXPECT_EQ(result.substr(0, c.expected.size()), c.expected) << result;
  // The prefix check is too weak for lists, since a bare "ids=", the expected value for EmptyIds,
  // would match every list.
  if (c.expected.starts_with("ids=")) {
    EXPECT_EQ(result, c.expected);
  }
}

// Starts the summary when the JSON itself is broken. Well-formed JSON that is neither a list nor
// an object gives "Response is not JSON" instead.
const std::string kMalformed = "NotIptvServerFailure message=Malformed JSON: ";

// A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 reads as 3|2.
// Members the parser has no use for are still checked, so "other":tru fails the list. White space
// around the document may be Unicode, such as the bytes C2 85, but E0 82 85, an overlong spelling
// of the same character, is malformed. Literals such as "\xff" "7" are split because a hex escape
// would otherwise swallow the digit after it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, XtreamHostileListTest,
    ::testing::Values(
        HostileCase{"ObjectKeyedList", R"({"7":{"stream_id":7},"x":{"stream_id":"8"}})", "ids=7|8"},
        HostileCase{"RepeatedKeyKeepsFirstPlaceLastValue",
                    R"({"a":{"stream_id":1},"b":{"stream_id":2},"a":{"stream_id":3}})", "ids=3|2"},
        HostileCase{"ItemsThatAreNotObjects",
                    R"([1,"s",null,true,[{"stream_id":1}],{"stream_id":2},{}])", "ids=2"},
        HostileCase{"TextDocument", R"("text")", "NotIptvServerFailure message=Response is not"},
        HostileCase{"NumberDocument", "5", "NotIptvServerFailure message=Response is not JSON"},
        HostileCase{"NullDocument", "null", "NotIptvServerFailure message=Response is not JSON"},
        HostileCase{"IdsOfOtherKinds",
                    R"([{"stream_id":{"a":[1,"x"]}},{"stream_id":[1,2]},{"stream_id":true},
                        {"stream_id":1.5},{"stream_id":123456789012345678901234567890}])",
                    "ids={a: [1, x]}|[1, 2]|true|1.5|1.2345678901234568e+29"},
        HostileCase{"EmptyIds",
                    R"([{"stream_id":null},{"stream_id":""},{"stream_id":" "},
                        {"stream_id":"null"},{"name":"no id"}])",
                    "ids="},
        HostileCase{"OtherFieldsOfWrongKinds",
                    R"([{"stream_id":1,"name":{"x":[]},"added":[1],"rating":{},"year":[],
                         "stream_icon":false,"category_id":[[]],"container_extension":{}}])",
                    "ids=1"},
        HostileCase{"RepeatedMemberGivesItsLastValue", R"([{"stream_id":1,"stream_id":2}])",
                    "ids=2"},
        HostileCase{"EscapedKeyAndText", R"([{"stream\u005fid":"\u0037\"7"}])", R"(ids=7"7)"},
        HostileCase{"InvalidUtf8IsReplaced",
                    "[{\"stream_id\":\"\xff"
                    "7\"}]",
                    "ids=\xEF\xBF\xBD"
                    "7"},
        HostileCase{"UnicodeWhiteSpaceAround",
                    "\xEF\xBB\xBF\xE3\x80\x80\x0B[{\"stream_id\":1}]\xE2\x80\xA8\xC2\x85 ",
                    "ids=1"},
        HostileCase{"OverlongWhiteSpaceIsNotTrimmed", "[{\"stream_id\":1}]\xE0\x82\x85",
                    kMalformed},
        HostileCase{"BrokenUnreadMember", R"([{"stream_id":1,"other":tru}])", kMalformed},
        HostileCase{"BadEscapeInUnreadMember", R"([{"stream_id":1,"other":"\q"}])", kMalformed},
        HostileCase{"LoneSurrogateInUnreadMember", R"([{"stream_id":1,"other":"\ud800"}])",
                    kMalformed},
        HostileCase{"BadNumberInUnreadMember", R"([{"stream_id":1,"other":[01]}])", kMalformed},
        HostileCase{"MissingComma", R"([{"stream_id":1} {"stream_id":2}])", kMalformed},
        HostileCase{"Truncated", R"([{"stream_id":1},{"stream_id":)", kMalformed},
        HostileCase{"ContentAfterTheList", R"([{"stream_id":1}] [])", kMalformed},
        HostileCase{"DeepUnreadMember",
                    "[{\"stream_id\":1,\"other\":" + nested(JsonValue::kMaxDepth) + "}]",
                    kMalformed + "nested deeper than 256 levels"},
        HostileCase{"DeepReadMember", "[{\"stream_id\":1,\"name\":" + nested(300) + "}]",
                    kMalformed + "nested deeper than 256 levels"},
        HostileCase{"DeepButAllowed",
                    "[{\"stream_id\":1,\"other\":" + nested(JsonValue::kMaxDepth - 2) + "}]",
                    "ids=1"},
        HostileCase{"OnlyOpeningBrackets", QByteArray(100'000, '['), kMalformed}),
    [](const ::testing::TestParamInfo<HostileCase>& shape) {
      // GoogleTest builds the test's name from this, so each name must be unique and made of
      // letters, digits and underscores.
      return std::string(shape.param.name);
    });

TEST(XtreamParsersTest, EveryListReaderFollowsTheSameListRules) {
  // An object-keyed answer with a repeated key, items that are not objects and an id of the
  // wrong kind, for each list with its own id member.
  const auto answer = [](const char* id) {
    // ID is a placeholder for the list's own id member. Categories without a name are dropped, so
    // the last replacement adds one; for the other lists it finds nothing to replace. Key a
    // appears twice and key b holds a number, which leaves "3" in first place followed by the
    // array [2] as text.
    return QByteArray(R"({"a":{"ID":"1"},"b":7,"c":{"ID":[2]},"a":{"ID":"3"}})")
        .replace("ID", id)
        .replace("{\"category_id\"", "{\"category_name\":\"N\",\"category_id\"");
  };
  const QList<CatalogCategory> categories =
      parseXtreamCategories({answer("category_id"), ContentKind::series});
  const QList<CatalogChannel> channels = parseXtreamLiveStreams(answer("stream_id"));
  const QList<CatalogSeries> series = parseXtreamSeriesList(answer("series_id"));
  const QList<CatalogMovie> movies = parseXtreamVodStreams(answer("stream_id"));
  const QStringList expected{u"3"_s, u"[2]"_s};
  const auto idsOf = [](const auto& records) {
    QStringList ids;
    for (const auto& record : records) {
      ids += record.id.toString();
      // The id was appended just before, so the record's index is one less than the count.
      EXPECT_EQ(record.sortIndex, ids.size() - 1);
    }
    return ids;
  };
  EXPECT_EQ(idsOf(categories), expected);
  EXPECT_EQ(idsOf(channels), expected);
  EXPECT_EQ(idsOf(series), expected);
  EXPECT_EQ(idsOf(movies), expected);
}

TEST(XtreamParsersTest, ReadsAnAnswerInPlaceOrCopiedAlike) {
  // The raw string needs its own delimiter because the title ends in a parenthesis and a quote,
  // which would close a plain one.
  const QByteArray json = R"j(  [{"stream_id":"1","name":"Heat (1995)","rating":"8,4"},
                                {"stream_id":2,"added":1600000000}]  )j";
  // Room after the answer, filled with what must not be read as part of it.
  QByteArray roomy = json + QByteArray(" ]{\"stream_id\":3}") + QByteArray(kJsonReadAheadSize, 'x');
  // Shortens the array but keeps its allocation, so the trailing bytes remain in the buffer behind
  // the end. A parser running past the end could pick up the movie with id 3.
  roomy.truncate(json.size());
  // A view of json without a copy and without spare room of its own; json has to outlive it.
  const QByteArray tight = QByteArray::fromRawData(json.constData(), json.size());
  const QList<CatalogMovie> movies = parseXtreamVodStreams(tight);
  ASSERT_EQ(movies.size(), 2);
  EXPECT_EQ(parseXtreamVodStreams(roomy), movies);
  EXPECT_EQ(movies[0].year, 1995);
}

// One item of a long movie list, told apart by `index`, in one of several shapes: ids of every
// kind or none, repeated and escaped members, items that are not objects, long texts.
QByteArray movieItem(int index) {
  const QByteArray n = QByteArray::number(index);
  // Remainders 1 and 3 give items that yield no movie, so five of every seven items end up in the
  // list.
  switch (index % 7) {
    case 0:
      return R"({"stream_id":)" + n + R"(,"name":"Movie )" + n +
             R"j( (1999)","rating":"7.5","added":"1600000000","category_id":"3",)j" +
             R"("container_extension":"mkv","stream_icon":"http://x/)" + n + R"(.jpg"})";
    case 1:
      return R"({"name":"no id )" + n + R"("})";
    case 2:
      return R"({"stream_id":")" + n + R"(","name":"Caf\u00e9 \")" + n +
             R"(\"","rating_5based":4.5,"year":"2001","extra":[1,{"a":null}]})";
    case 3:
      return n;
    case 4:
      // The escaped key decodes to stream_id. The rating is too large for a double and the date
      // too large for 64 bits, so both overflow paths run inside a long list too.
      return R"({"stream\u005fid":")" + n +
             R"(","name":null,"rating":1e400,"added":123456789012345678901234567890})";
    case 5:
      // The later id wins, so item 5 is read as "5b". The long plot makes items uneven in size.
      return R"({"stream_id":")" + n + R"(","stream_id":")" + n +
             R"(b","releaseDate":"2010-05-01","plot":")" + QByteArray(400, 'p') + R"("})";
    default:
      // Remainder 6. These items all share the id 1.5e1, so a long list holds many equal ids, and
      // none of them may be merged. The surrounding spaces test white space between items.
      return R"( {"stream_id":1.5e1,"name":"Ra\u00efd","year":2003,"category_id":null} )";
  }
}

// The movies of a list of `items` as reading each item on its own gives them, numbered on.
QList<CatalogMovie> moviesOneByOne(const QList<QByteArray>& items) {
  QList<CatalogMovie> movies;
  for (const QByteArray& item : items) {
    // The temporary list lives until the loop ends, so its movie can be moved out.
    for (CatalogMovie& movie : parseXtreamVodStreams("[" + item + "]")) {
      // A list of one item numbers its movie 0. The new index is the count kept so far, so items
      // that give no movie use up no number.
      movie.sortIndex = int(movies.size());
      movies.append(std::move(movie));
    }
  }
  return movies;
}

// Where two lists of movies first differ, or -1 when they are equal.
qsizetype firstDifference(const QList<CatalogMovie>& left, const QList<CatalogMovie>& right) {
  // Returning an index keeps a failed check readable, where comparing the lists directly would
  // print thousands of movies. The four-iterator form of mismatch stops at the end of the shorter
  // list, so lists of different lengths are fine.
  const auto [difference, unused] =
      std::mismatch(left.begin(), left.end(), right.begin(), right.end());
  // Reaching the end of left is not enough: when left holds 3 movies and right the same 3 and 2
  // more, the result is 3, not -1.
  return difference == left.end() && left.size() == right.size() ? -1 : difference - left.begin();
}

TEST(XtreamParsersTest, LongListsGiveTheRecordsOfTheirItemsReadOneByOne) {
  QList<QByteArray> items;
  for (int index = 0; index < 8000; ++index) {
    items.append(movieItem(index));
  }
  const QByteArray list = "[" + items.join(',') + "]";
  ASSERT_GT(list.size(), qsizetype(1) << 20);  // long enough to be read on several threads
  QByteArray roomy = list;
  // Guarantees spare room behind the text, the other buffer layout the parser has to handle.
  // reserve() detaches the copy, so list keeps its own buffer.
  roomy.reserve(list.size() + kJsonReadAheadSize);
  const QList<CatalogMovie> expected = moviesOneByOne(items);
  EXPECT_EQ(firstDifference(parseXtreamVodStreams(list), expected), -1);
  EXPECT_EQ(firstDifference(parseXtreamVodStreams(roomy), expected), -1);

  // Keyed by 5000 keys, so the last 3000 items replace the values of the first keys.
  QByteArray keyed = "{";
  // Sized up front, because the loop assigns by index and later items overwrite earlier ones.
  QList<QByteArray> kept(5000);
  for (qsizetype index = 0; index < items.size(); ++index) {
    // Item 5000 has key k0 and takes the place of item 0, so the first movie read has id 5000.
    // Item 5001 is a bare number and replaces item 1, so k1 gives no movie at all. Replacement
    // therefore has to happen before items are dropped and numbered.
    keyed += (index > 0 ? ",\"k" : "\"k") + QByteArray::number(index % 5000) + "\":" + items[index];
    kept[index % 5000] = items[index];
  }
  keyed += "}";
  EXPECT_EQ(firstDifference(parseXtreamVodStreams(keyed), moviesOneByOne(kept)), -1);
}

TEST(XtreamParsersTest, AMalformedItemFailsAWholeLongList) {
  // The literal true is cut short, which is an error in the JSON and not merely a value of the
  // wrong kind.
  const QByteArray malformed = R"({"stream_id":1,"name":tru})";
  QList<QByteArray> items;
  for (int index = 0; index < 8000; ++index) {
    // Puts the broken item in the middle, with thousands of good ones on both sides.
    items.append(index == 4000 ? malformed : movieItem(index));
  }
  const std::string failure =
      failureOf([&items] { parseXtreamVodStreams("[" + items.join(',') + "]"); });
  EXPECT_EQ(failure.substr(0, kMalformed.size()), kMalformed);
  // The same text is expected as for a list of that item alone, so the message may not depend on
  // where the item stands or how the list was divided.
  EXPECT_EQ(failure, failureOf([&malformed] { parseXtreamVodStreams("[" + malformed + "]"); }));

  // Also as the value that a later member of an object-keyed list replaces.
  items[4000] = movieItem(4000);
  // The bad value now sits under key k, and the numbered keys that follow differ from it. The item
  // at 4000 was made good again, so this is the only error in the text.
  QByteArray keyed = "{\"k\":" + malformed;
  for (qsizetype index = 0; index < items.size(); ++index) {
    keyed += ",\"k" + QByteArray::number(index) + "\":" + items[index];
  }
  // This member replaces the broken value, yet the list must still fail: a value has to be well
  // formed even when its result is thrown away.
  keyed += ",\"k\":{\"stream_id\":1}}";
  EXPECT_EQ(failureOf([&keyed] { parseXtreamVodStreams(keyed); }), failure);
}

TEST(XtreamParsersTest, LiveStreamFieldsAreReadLeniently) {
  const QList<CatalogChannel> channels = parseXtreamLiveStreams(R"([
    {"stream_id":101,"name":"One","num":"7","stream_icon":"http://i/1.png","category_id":3,
     "epg_channel_id":"One.UK","tv_archive":"1","tv_archive_duration":"7","added":"1700000000"},
    {"stream_id":"102","tv_archive":0,"tv_archive_duration":7,"epg_channel_id":null},
    {"stream_id":"103","tv_archive":1},
    {"stream_id":"104","tv_archive":true,"tv_archive_duration":3}])");
  ASSERT_EQ(channels.size(), 4);
  // Numbers arrive as text or as numbers, and the numeric category id becomes text. The guide id
  // is lowercased, from One.UK to one.uk. The stream address and headers stay unset, as the answer
  // gives neither.
  const CatalogChannel expected{
      .id = u"101"_s,
      .name = u"One"_s,
      .number = 7,
      .logo = u"http://i/1.png"_s,
      .categoryId = u"3"_s,
      .epgId = u"one.uk"_s,
      .streamUrl = {},
      .headers = std::nullopt,
      .catchupDays = 7,
      .sortIndex = 0,
      .addedAt = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC),
  };
  EXPECT_EQ(channels[0], expected);
  EXPECT_EQ(channels[1].catchupDays, 0);
  EXPECT_EQ(channels[1].name, u"102"_s);
  // A JSON null leaves the text null.
  EXPECT_TRUE(channels[1].epgId.isNull());
  EXPECT_EQ(channels[2].catchupDays, 0);  // archive without a duration
  EXPECT_EQ(channels[3].catchupDays, 0);  // only the number 1 turns the archive on
}

// Numbers that the records keep in 32 bits (catch-up days, seasons, episode numbers) are kept only
// when they fit; any other gives the field's default, never a wrapped value. Channel numbers keep
// all 64 bits.
TEST(XtreamParsersTest, NumbersBeyond32BitsAreNeverWrapped) {
  // The same number goes into 32-bit and 64-bit fields; an empty optional means that the field
  // must fall back to its default.
  struct Case {
    QByteArray json;          // the number as the answer writes it
    std::optional<int> kept;  // in a 32-bit field
    std::optional<qint64> wide;
  };
  // The rows straddle the limits of both widths. 4294967303 is 2^32 + 7, so a plain cast to 32
  // bits would give a believable 7, and 18446744073709551616 is 2^64, which would wrap to 0. The
  // smallest int is written as a subtraction because 2147483648 itself does not fit an int.
  const Case cases[] = {
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", -2147483647 - 1, -2147483647 - 1},
      {"2147483648", std::nullopt, 2147483648},
      {"4294967303", std::nullopt, 4294967303},
      {"\"4294967303\"", std::nullopt, 4294967303},
      {"-2147483649", std::nullopt, -2147483649},
      {"9223372036854775807", std::nullopt, 9223372036854775807},
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"1e300", std::nullopt, std::nullopt},
      {"\"many\"", std::nullopt, std::nullopt},
  };
  for (const auto& [json, kept, wide] : cases) {
    SCOPED_TRACE(json.toStdString());
    // The archive flag has to be 1, otherwise the catch-up days would be 0 whatever the duration
    // says.
    const QList<CatalogChannel> channels =
        parseXtreamLiveStreams(R"([{"stream_id":1,"tv_archive":1,"num":)" + json +
                               R"(,"tv_archive_duration":)" + json + "}]");
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels[0].catchupDays, kept.value_or(0));
    EXPECT_EQ(channels[0].number, wide);

    // The season of an episode group comes from its key, a text.
    const QByteArray key = QByteArray(json).replace('"', "");
    // Episode a has no season of its own and takes it from the group key, while b also states one.
    // Both ways must give the same season.
    const SeriesDetails details = parseXtreamSeriesInfo(
        {R"({"seasons":[{"season_number":)" + json + R"(}],"episodes":{")" + key +
             R"(":[{"id":"a","episode_num":)" + json + R"(},{"id":"b","season":)" + json + "}]}}",
         u"s"_s});
    ASSERT_EQ(details.episodes.size(), 2);
    for (const CatalogEpisode& episode : details.episodes) {
      EXPECT_EQ(episode.season, kept.value_or(1));
    }
    // Looked up by id because episodes are sorted by their numbers, so the place of a changes from
    // row to row.
    const auto numbered =
        std::find_if(details.episodes.begin(), details.episodes.end(),
                     [](const CatalogEpisode& episode) { return episode.id == u"a"_s; });
    ASSERT_NE(numbered, details.episodes.end());
    EXPECT_EQ(numbered->episode, kept.value_or(0));
    // When the number does not fit, the one season left is 1, the same one the episodes fall back
    // to.
    EXPECT_EQ(details.seasons, (QList<SeasonInfo>{{kept.value_or(1)}}));
  }
}

TEST(XtreamParsersTest, MovieRatingsAndYears) {
  struct Case {
    const char* element;
    std::optional<double> rating;
    std::optional<int> year;
  };
  // A decimal comma is accepted, 85 is read as a score out of 100 and becomes 8.5, and when the
  // main rating is 0 the five-point one is doubled, 4.5 to 9.0. The year field and the release
  // date win over a year in the title. A title gives a year only in brackets at its very end,
  // apart from white space; the brackets need not match. 1895, five digits and full-width digits
  // are refused.
  const Case cases[] = {
      {R"("rating":"8,4")", 8.4, std::nullopt},
      {R"("rating":85)", 8.5, std::nullopt},
      {R"("rating":0,"rating_5based":4.5)", 9.0, std::nullopt},
      {R"("rating":"-3","rating_5based":"0")", std::nullopt, std::nullopt},
      {R"("rating":"n/a")", std::nullopt, std::nullopt},
      {R"j("name":"Heat (1995) ")j", std::nullopt, 1995},
      {R"j("name":"Heat [2001]")j", std::nullopt, 2001},
      {R"j("name":"Heat (1995) Remastered")j", std::nullopt, std::nullopt},
      {R"j("name":"Heat (1995)","year":"2003")j", std::nullopt, 2003},
      {R"j("name":"Heat (1995)","releaseDate":"2004-05-06")j", std::nullopt, 2004},
      {R"j("name":"Heat(1995]\t\r\n")j", std::nullopt, 1995},
      {R"j("name":"Heat (1895)")j", std::nullopt, std::nullopt},
      {R"j("name":"Heat (19955)")j", std::nullopt, std::nullopt},
      {R"j("name":"Heat (\uff11\uff19\uff19\uff15)")j", std::nullopt, std::nullopt},
      {R"j("name":"(2000)")j", std::nullopt, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    const QByteArray body = QByteArray(R"([{"stream_id":"1",)") + c.element + "}]";
    const QList<CatalogMovie> movies = parseXtreamVodStreams(body);
    ASSERT_EQ(movies.size(), 1);
    // Has to stop the test on a mismatch, because the rating is dereferenced below.
    ASSERT_EQ(movies[0].rating.has_value(), c.rating.has_value());
    if (c.rating) {
      // Scaled ratings are computed, so the last bits may differ from the literal.
      EXPECT_DOUBLE_EQ(*movies[0].rating, *c.rating);
    }
    EXPECT_EQ(movies[0].year, c.year);
  }
}

TEST(XtreamParsersTest, MovieKeepsContainerCaseAndReadsEveryField) {
  const QList<CatalogMovie> movies = parseXtreamVodStreams(
      R"([{"stream_id":5,"name":"Film","stream_icon":"p.jpg","added":1600000000,"category_id":"4",
           "container_extension":"MKV"}])");
  ASSERT_EQ(movies.size(), 1);
  // The extension keeps its capitals, unlike the guide id of a channel.
  EXPECT_EQ(text(movies[0].containerExt), "MKV");
  EXPECT_EQ(text(movies[0].poster), "p.jpg");
  EXPECT_EQ(text(movies[0].categoryId), "4");
  EXPECT_EQ(movies[0].addedAt, QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC));
}

TEST(XtreamParsersTest, SeriesFields) {
  const QList<CatalogSeries> series = parseXtreamSeriesList(
      R"([{"series_id":"8","name":"Show","cover":"c.jpg","backdrop_path":["","b1.jpg","b2.jpg"],
           "plot":"A plot","rating_5based":"3.5","release_date":"2015-01-01","year":"2010",
           "genre":"Drama","last_modified":"1500000000","category_id":9}])");
  ASSERT_EQ(series.size(), 1);
  // The backdrop is the first non-empty entry of the array, the five-point rating 3.5 doubles to
  // 7.0, and the release date's 2015 wins over the year field's 2010.
  const CatalogSeries expected{
      .id = u"8"_s,
      .name = u"Show"_s,
      .cover = u"c.jpg"_s,
      .backdrop = u"b1.jpg"_s,
      .plot = u"A plot"_s,
      .rating = 7.0,
      .year = 2015,
      .genre = u"Drama"_s,
      .updatedAt = QDateTime::fromSecsSinceEpoch(1500000000, Qt::UTC),
      .categoryId = u"9"_s,
      .sortIndex = 0,
  };
  EXPECT_EQ(series[0], expected);
}

TEST(XtreamParsersTest, MovieDetailsFallBackToAlternativeFields) {
  struct Case {
    const char* info;
    MovieDetails expected;
  };
  // duration_secs wins over duration, so the first row gives 120 and not 3600. Otherwise the clock
  // text is read from the right: 01:30:00 is 5400 seconds, 90:15 is 90 * 60 + 15 = 5415, and a
  // single number is seconds. The last two rows overflow 64 bits, one when the parts are added and
  // one when they are multiplied by 60, and must leave the duration unset.
  const Case cases[] = {
      {R"("plot":"P","cast":"C","director":"D","genre":"G","duration_secs":"120",
          "duration":"01:00:00","backdrop_path":"b.jpg","youtube_trailer":"abc",
          "releasedate":"2001-02-03")",
       {u"P"_s, u"C"_s, u"D"_s, u"G"_s, 120, u"b.jpg"_s, u"abc"_s, u"2001-02-03"_s}},
      {R"("description":"P2","actors":"A","duration":"01:30:00","release_date":"2002")",
       {u"P2"_s, u"A"_s, {}, {}, 5400, {}, {}, u"2002"_s}},
      {R"("duration":"90:15")", {.durationSecs = 5415}},
      {R"("duration":" 45 ")", {.durationSecs = 45}},
      {R"("duration":"1:xx")", {}},
      {R"("duration":"1:9223372036854775807")", {}},  // beyond 64 bits
      {R"("duration":"-9223372036854775807:1")", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    EXPECT_EQ(parseXtreamVodInfo(QByteArray(R"({"info":{)") + c.info + "}}"), c.expected);
  }
  // An answer without a usable info object gives empty details, not a failure.
  EXPECT_EQ(parseXtreamVodInfo(""), MovieDetails{});
  EXPECT_EQ(parseXtreamVodInfo(R"({"info":[1,2]})"), MovieDetails{});
  EXPECT_EQ(parseXtreamVodInfo("[]"), MovieDetails{});
}

TEST(XtreamParsersTest, SeriesInfoTakesSeasonsFromEpisodeGroupKeys) {
  const SeriesDetails details = parseXtreamSeriesInfo({R"({
    "info":{"name":"Show","cast":"C","director":"D","youtube_trailer":"t"},
    "episodes":{
      "2":[{"id":"21","episode_num":"1","title":"Two one","container_extension":"mkv",
            "info":{"duration_secs":60,"plot":"p","movie_image":"s.jpg","releasedate":"2020-01-02"}}],
      "1":{"b":{"id":"12","episode_num":2,"title":"One two"},
           "a":{"id":"11","episode_num":1,"title":"One one","info":{"duration":"00:42:00"}},
           "c":{"title":"no id"}},
      "x":[{"id":"90"}]}})",
                                                       u"s7"_s});
  ASSERT_EQ(details.episodes.size(), 4);
  // Episodes are sorted by season and then by number, whatever the order in the answer: 90, 11,
  // 12, 21. Episode 90 comes first because its key x is no season, so it falls back to season 1,
  // and its missing number counts as 0. The entry without an id is dropped.
  EXPECT_EQ(text(details.episodes[0].id) + text(details.episodes[1].id) +
                text(details.episodes[2].id) + text(details.episodes[3].id),
            "90111221");
  const CatalogEpisode& untitled = details.episodes[0];
  EXPECT_EQ(untitled.season, 1);  // no season anywhere
  // An episode without a title gets one made from its season and number.
  EXPECT_EQ(untitled.title, u"S1 E0"_s);
  EXPECT_EQ(details.episodes[1].durationSecs, 42 * 60);
  // A date without a time means midnight in the local zone, stored as UTC. The expected value is
  // worked out the same way, so the test holds in any time zone.
  const CatalogEpisode expected{
      .id = u"21"_s,
      .seriesId = u"s7"_s,
      .season = 2,
      .episode = 1,
      .title = u"Two one"_s,
      .containerExt = u"mkv"_s,
      .streamUrl = {},
      .durationSecs = 60,
      .plot = u"p"_s,
      .still = u"s.jpg"_s,
      .airDate = QDate(2020, 1, 2).startOfDay().toUTC(),
  };
  EXPECT_EQ(details.episodes[3], expected);
  // No seasons are listed, so they are taken from the episodes, each once and in ascending order.
  EXPECT_EQ(details.seasons, (QList<SeasonInfo>{{1}, {2}}));
  EXPECT_EQ(details.series.name, u"Show"_s);
  EXPECT_EQ(details.series.id, u"s7"_s);
  EXPECT_EQ(text(details.cast) + text(details.director) + text(details.trailer), "CDt");
}

TEST(XtreamParsersTest, SeriesInfoWithListedSeasonsAndAFlatEpisodeList) {
  // Listed seasons win over those of the episodes and keep their duplicates. In a flat list each
  // episode object is a group, so only its members that are objects count as episodes.
  const SeriesDetails details = parseXtreamSeriesInfo({R"({
    "seasons":[{"season_number":"3"},{"season_number":1},{"name":"no number"},5,
               {"season_number":1}],
    "episodes":[{"id":"top","nested":{"id":"n1","season":"4","episode_num":"2",
                 "info":{"air_date":"2021-03-04 05:06:07"}}}, "junk"]})",
                                                       u"9"_s});
  // Sorted by number. The entry without a number and the bare 5 are dropped, and the text "3" is
  // read as a number.
  EXPECT_EQ(details.seasons, (QList<SeasonInfo>{{1}, {1}, {3}}));
  ASSERT_EQ(details.episodes.size(), 1);
  // The outer object with id top is not an episode itself; its one object member is.
  EXPECT_EQ(details.episodes[0].id, u"n1"_s);
  EXPECT_EQ(details.episodes[0].season, 4);
  EXPECT_EQ(details.episodes[0].title, u"S4 E2"_s);
  // The text names no zone, so it is taken as local time before conversion to UTC.
  EXPECT_EQ(details.episodes[0].airDate,
            QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::LocalTime).toUTC());
}

TEST(XtreamParsersTest, SeriesInfoOfAnEmptyOrOddAnswer) {
  for (const QByteArray& body : {QByteArray(""), QByteArray("[1]"),
                                 QByteArray(R"({"info":"x","episodes":7,"seasons":{}})")}) {
    SCOPED_TRACE(body.toStdString());
    const SeriesDetails details = parseXtreamSeriesInfo({body, u"42"_s});
    // With nothing to read, the series still has the id it was asked for, which also serves as its
    // name. Members of the wrong kind count as absent.
    EXPECT_EQ(details.series, (CatalogSeries{.id = u"42"_s, .name = u"42"_s}));
    EXPECT_TRUE(details.seasons.isEmpty());
    EXPECT_TRUE(details.episodes.isEmpty());
    EXPECT_TRUE(details.cast.isNull());
  }
  // A date that cannot be read leaves the air date unset and does not fail the answer.
  EXPECT_EQ(parseXtreamSeriesInfo(
                {R"({"episodes":{"1":[{"id":"e","info":{"releasedate":"soon"}}]}})", u"1"_s})
                .episodes.value(0)
                .airDate,
            std::nullopt);
}

}  // namespace
}  // namespace zelvo
