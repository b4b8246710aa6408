/*
 * Gives the playlist reader malformed, repetitive and oversized input, first as bytes in memory
 * and then through a download from a local test server. The in-memory tests call parseM3uCatalog
 * by way of catalogOf(), which sums up the catalogue or the failure in one line to compare. The
 * server tests run PlaylistLoader over a real HttpClient and look at failures that arise before
 * there is a playlist to parse: a body that inflates too far and malformed length headers.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>
#include <string>

#include "core/failure/failure.h"
#include "data/core/http_client.h"
#include "data/sources/hostile_input_bytes.h"
#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/playlist/playlist_loader.h"
#include "support/failure_summary.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using namespace std::string_literals;

using testing::k50MiB;
using testing::k8MiB;

// What a playlist's bytes give, in one line: the failure, or the size of every list of the
// catalogue and the first channel's title.
std::string catalogOf(const QByteArray& bytes) {
  CatalogSnapshot catalog;
  try {
    catalog = parseM3uCatalog(bytes);
  } catch (const ZelvoFailure& failure) {
    return testing::summary(failure);
  }
  std::string text = "channels=" + std::to_string(catalog.channels.size()) +
                     " movies=" + std::to_string(catalog.movies.size()) +
                     " episodes=" + std::to_string(catalog.episodes.size()) +
                     " series=" + std::to_string(catalog.series.size()) +
                     " categories=" + std::to_string(catalog.categories.size()) +
                     " guides=" + std::to_string(catalog.epgUrls.size());
  if (!catalog.channels.isEmpty()) {
    // The title is cut to 40 characters so that a name of several megabytes can be compared and
    // printed. It's left out when there are no channels, as in the expected line of a list with
    // only movies.
    text += " title=" + catalog.channels.front().name.toString().left(40).toStdString();
  }
  return text;
}

std::string channels(int count, const std::string& title) {
  return "channels=" + std::to_string(count) +
         " movies=0 episodes=0 series=0 categories=0 guides=0 title=" + title;
}

TEST(HostilePlaylistTest, MalformedUtf8AndControlCharactersNeverFailTheParse) {
  // The four bytes F4 90 80 80 are no valid sequence and give four replacement marks in the title;
  // the malformed attributes before the comma don't affect it. C0 BA and C0 AF are overlong forms
  // of a colon and a slash and must not be decoded as such, or those lines would become addresses.
  // Without an info line the title is the last segment of the address, here "1".
  const std::string fffd = "\xEF\xBF\xBD";
  const struct {
    const char* label;
    QByteArray bytes;
    std::string outcome;
  } cases[] = {
      {"malformed UTF-8 in every field",
       "#EXTM3U \xFF\n#EXTINF:\xC0-1 tvg-\xFE=\"\xE2\x82\" \xED\xA0\x80,\xF4\x90\x80\x80 One\n"
       "http://h/\xC3\n",
       channels(1, fffd + fffd + fffd + fffd + " One")},
      {"an overlong slash or colon makes no address",
       "#EXTINF:-1,A\nhttp\xC0\xBA//h/1\n#EXTINF:-1,B\n\xC0\xAFlive/1\n",
       "InvalidPlaylistFailure message=No channels found"},
      {"half a byte-order mark", "\xEF\xBB#EXTM3U\nhttp://h/1\n", channels(1, "1")},
      {"NUL and control characters, dropped from the title",
       "#EXTINF:-1,A\0B\x01\nhttp://h/\0/1\n\0\n"_ba, channels(1, "AB")},
      {"a cut-off sequence at the very end", "http://h/1\n\xE2\x82", channels(1, "1")},
  };
  for (const auto& [label, bytes, outcome] : cases) {
    EXPECT_EQ(catalogOf(bytes), outcome) << label;
  }
}

TEST(HostilePlaylistTest, PathologicalLinesStayLinear) {
  // Nothing here is timed: work that grows faster than the line would show as a test that hardly
  // ends. The first title starts like an episode, S01, but no number follows the E, so the entry
  // ends up as a movie. The guide addresses are counted with their repeats, while the empty items
  // between the double commas are dropped, which gives 100,000.
  const struct {
    const char* label;
    QByteArray bytes;
    std::string outcome;
  } cases[] = {
      {"a title that keeps the episode pattern backtracking",
       "#EXTINF:-1,S01" + QByteArray(" -").repeated(200'000) + "E\nhttp://h/a.mp4\n",
       "channels=0 movies=1 episodes=0 series=0 categories=0 guides=0"},
      {"an address with a quarter million segments",
       "#EXTINF:-1,Deep\nhttp://h" + QByteArray("/a").repeated(250'000) + "/123.ts\n",
       channels(1, "Deep")},
      {"an attribute list of unclosed quotes",
       "#EXTINF:-1 " + QByteArray("a=\"b c='d ").repeated(100'000) + "\nhttp://h/1\n",
       "channels=1 movies=0 episodes=0 series=0 categories=0 guides=0 title=1"},
      {"a suffix of ten thousand headers",
       "http://h/1|" + QByteArray("&Name=v%20&=x&&bare").repeated(10'000) + "\n", channels(1, "1")},
      {"a long header value escaped up to a malformed escape at its end",
       "http://h/1|X=" + QByteArray("%41").repeated(100'000) + "%zz\n", channels(1, "1")},
      {"a hundred thousand guide addresses",
       "#EXTM3U url-tvg=\"" + QByteArray("http://g/x,,").repeated(100'000) + "\"\nhttp://h/1\n",
       "channels=1 movies=0 episodes=0 series=0 categories=0 guides=100000 title=1"},
  };
  for (const auto& [label, bytes, outcome] : cases) {
    EXPECT_EQ(catalogOf(bytes), outcome) << label;
  }
}

TEST(HostilePlaylistTest, FiftyThousandCopiesOfOneEntryGetNumberedIds) {
  const CatalogSnapshot catalog =
      parseM3uCatalog(QByteArray("#EXTINF:-1,Same\nhttp://h/same\n").repeated(50'000));
  ASSERT_EQ(catalog.channels.size(), 50'000);
  // Copies of one entry would otherwise share an id. The first keeps the plain one and the last,
  // copy number 50,000, gets ~50000 appended, so the suffix is the position among the copies.
  EXPECT_EQ(catalog.channels.back().id.toString(),
            catalog.channels.front().id.toString() + u"~50000"_s);
}

TEST(HostilePlaylistTest, FiftyMegabytesWithoutANewlineStayBounded) {
  // Text without an address gives no channel, whatever its size. In the other two cases the long
  // part becomes the title, from the last segment of the address or from tvg-name, whose quote is
  // never closed; catalogOf() shows the first 40 characters of it.
  const struct {
    const char* label;
    QByteArray bytes;
    std::string outcome;
  } cases[] = {
      {"50 MB of text", QByteArray(k50MiB, 'a'),
       "InvalidPlaylistFailure message=No channels found"},
      {"an 8 MB address", testing::joined({"http://h/", QByteArray(k8MiB, 'a')}),
       channels(1, std::string(40, 'a'))},
      {"an 8 MB info line",
       testing::joined({"#EXTINF:-1 tvg-name=\"", QByteArray(k8MiB, 'n'), "\nhttp://h/1"}),
       channels(1, std::string(40, 'n'))},
  };
  for (const auto& [label, bytes, outcome] : cases) {
    EXPECT_EQ(catalogOf(bytes), outcome) << label;
  }
}

class HostilePlaylistServerTest : public ::testing::Test {
 protected:
  std::string failureOf(const QString& target) {
    return testing::failureOf(PlaylistLoader(http).download(server.url(target).toString(), {}));
  }

  testing::HttpTestServer server;
  // Declared after the server and therefore destroyed before it, so the client never outlives the
  // server it talks to.
  HttpClient http{HttpClientOptions{1s, 300ms}};
};

TEST_F(HostilePlaylistServerTest, ABodyThatInflatesTooFarFails) {
  // 16 MiB of zeros compress to a tiny fraction of that, so the body sent is small and only
  // inflating it makes it large.
  testing::Response bomb{.body = QByteArray(16 * 1024 * 1024, '\0')};
  bomb.gzip = true;
  server.route(u"/bomb.m3u"_s, bomb);
  try {
    testing::waitFor(PlaylistLoader(http).download(server.url(u"/bomb.m3u"_s).toString(), {}));
    // Reached only if the download succeeds. ADD_FAILURE throws nothing, so the handler below
    // can't swallow it.
    ADD_FAILURE() << "the bomb was inflated";
  } catch (const ZelvoFailure& failure) {
    EXPECT_EQ(testing::summary(failure),
              "NotIptvServerFailure message=The response body cannot be decompressed");
  }
}

TEST_F(HostilePlaylistServerTest, MalformedLengthsFail) {
  // The second length is 2^64, one more than an unsigned 64-bit number can hold, so a parser that
  // wrapped around would read it as 0. The others are a negative number, an exponent and a list of
  // two different lengths.
  const struct {
    QByteArray length;
    std::string failure;
  } cases[] = {
      {"-5", "NotIptvServerFailure message=The response has a malformed content-length"},
      {"18446744073709551616",
       "NotIptvServerFailure message=The response has a malformed content-length"},
      {"1e3", "NotIptvServerFailure message=The response has a malformed content-length"},
      {"5, 6", "NotIptvServerFailure message=The response has a malformed content-length"},
  };
  for (const auto& [length, failure] : cases) {
    // The same path gets a new response on each pass. The body is a plain playlist header, so the
    // expected failure comes from the length alone.
    server.route(u"/list.m3u"_s,
                 testing::Response{.headers = {{"Content-Length", length}}, .body = "#EXTM3U\n"});
    EXPECT_EQ(failureOf(u"/list.m3u"_s), failure) << length.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
