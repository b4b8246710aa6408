/*
 * Pins how Utf8Text converts to and from QString and how it behaves as a value. Malformed input on
 * either side must come out as well-formed UTF-8 with replacement characters, a null text must
 * stay distinct from an empty one, and copies must survive concurrent use. QString's own decoder
 * serves as the reference for malformed bytes, except for a leading byte order mark.
 */
#include "data/models/utf8_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <string>
#include <thread>
#include <vector>

#include "support/utf8_text_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

std::string bytesOf(const QByteArray& bytes) {
  return bytes.toStdString();
}

TEST(Utf8TextTest, KeepsWellFormedBytesAndDecodesMalformedOnesLikeQString) {
  const QByteArray cases[] = {
      QByteArray(""),
      QByteArray("plain"),
      QByteArray("\xd9\x82\xd9\x86\xd8\xa7\xd8\xa9"),  // Arabic
      QByteArray("emoji \xf0\x9f\x98\x80"),
      QByteArray("a\0b", 3),
      QByteArray("lone \x80 continuation"),
      QByteArray("cut \xc3"),
      QByteArray("overlong \xe0\x80\x80"),
      QByteArray("surrogate \xed\xa0\x80"),
      QByteArray("beyond \xf4\x90\x80\x80"),
      QByteArray("\xff\xfe"),
  };
  for (const QByteArray& bytes : cases) {
    // Hex, because several cases are not valid UTF-8 and one contains a NUL.
    SCOPED_TRACE(bytes.toHex().toStdString());
    // The length is passed explicitly; a bare char pointer would end "a\0b" at the NUL and lose
    // its last two bytes.
    const Utf8Text text = Utf8Text::fromUtf8({bytes.constData(), size_t(bytes.size())});
    // Holds for the empty case too: decoded bytes never give a null text.
    EXPECT_FALSE(text.isNull());
    EXPECT_EQ(std::string(text.utf8()), bytesOf(QString::fromUtf8(bytes).toUtf8()));
    EXPECT_EQ(text.toString(), QString::fromUtf8(bytes));
  }
  // Unlike QString::fromUtf8, a text keeps a leading byte order mark, well-formed or not, and
  // gives it back as a character.
  EXPECT_EQ(Utf8Text::fromUtf8("\xef\xbb\xbfx").utf8(), "\xef\xbb\xbfx");
  // The stray 0xff turns into the replacement character ef bf bd, while the mark in front of it
  // stays.
  EXPECT_EQ(Utf8Text::fromUtf8("\xef\xbb\xbfx\xff").utf8(), "\xef\xbb\xbfx\xef\xbf\xbd");
  EXPECT_EQ(Utf8Text::fromUtf8("\xef\xbb\xbfx").toString(), u"\uFEFFx"_s);
  EXPECT_EQ(Utf8Text(u"\uFEFFy"_s).toString(), u"\uFEFFy"_s);
}

// A proper surrogate pair becomes one four-byte sequence, while a surrogate without its partner
// becomes ef bf bd, whether it stands first or last in the string.
TEST(Utf8TextTest, EncodesStringsAndReplacesLoneSurrogates) {
  const struct {
    QString string;
    std::string utf8;
  } cases[] = {
      {u"ascii"_s, "ascii"},
      {u"قناة ١"_s, "\xd9\x82\xd9\x86\xd8\xa7\xd8\xa9 \xd9\xa1"},
      {u"pair \U0001F600"_s, "pair \xf0\x9f\x98\x80"},
      {QString(QChar(0)) + u"nul"_s, std::string("\0nul", 4)},
      {QString(QChar(0xD800)) + u" lone high"_s, "\xef\xbf\xbd lone high"},
      {u"lone low "_s + QChar(0xDC00), "lone low \xef\xbf\xbd"},
      {u"ends high "_s + QChar(0xD83D), "ends high \xef\xbf\xbd"},
  };
  for (const auto& [string, utf8] : cases) {
    SCOPED_TRACE(string.toStdString());
    EXPECT_EQ(std::string(Utf8Text(string).utf8()), utf8);
  }
}

TEST(Utf8TextTest, NullIsAbsentAndDiffersFromEmpty) {
  const Utf8Text absent;
  // Even a null QString gives an empty text, not a null one; only default construction or an
  // absent optional gives null here.
  const Utf8Text empty(QString{});
  EXPECT_TRUE(absent.isNull());
  EXPECT_TRUE(absent.isEmpty());
  EXPECT_TRUE(absent.toString().isNull());
  EXPECT_FALSE(empty.isNull());
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_FALSE(empty.toString().isNull());
  EXPECT_EQ(absent, Utf8Text());
  EXPECT_NE(absent, empty);
  EXPECT_EQ(empty, Utf8Text::fromUtf8(""));
  EXPECT_EQ(Utf8Text(u"ab"_s), Utf8Text::fromUtf8("ab"));
  EXPECT_NE(Utf8Text(u"ab"_s), Utf8Text(u"abc"_s));
  EXPECT_EQ(textOrNull(std::nullopt), absent);
  EXPECT_EQ(textOrNull(u""_s), empty);
}

// Eight threads each run 20,000 rounds of copying, moving, overwriting and dropping. They only
// read the shared text and change nothing but their own copies.
TEST(Utf8TextTest, CopiesMadeAndDroppedOnManyThreadsShareOneText) {
  Utf8Text shared(u"http://example.test/live/1.ts"_s);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 8; ++thread) {
    threads.emplace_back([&shared] {
      for (int round = 0; round < 20'000; ++round) {
        Utf8Text copy = shared;
        Utf8Text moved = std::move(copy);
        // Assigns over a text that is already held, so releasing the old value and taking the new
        // one is exercised as well.
        moved = shared;
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Runs after the joins, since it writes to shared. The text must still be intact once the
  // threads' copies are gone, and the source becomes null.
  const Utf8Text last = std::exchange(shared, Utf8Text());
  EXPECT_EQ(last.toString(), u"http://example.test/live/1.ts"_s);
  EXPECT_TRUE(shared.isNull());
}

}  // namespace
}  // namespace zelvo
