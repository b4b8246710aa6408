/*
 * Feeds byte strings to Utf8ChunkDecoder under many chunkings and checks that the joined output
 * never depends on where the cuts fall. One helper recuts the bytes; another runs a fresh decoder
 * over the pieces in order and appends what finish() still holds back. The expected text is what
 * QString::fromUtf8 gives for the uncut bytes, malformed sequences included.
 */
#include "data/sources/epg/utf8_chunk_decoder.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

QString decodedInChunks(const QList<QByteArrayView>& chunks) {
  Utf8ChunkDecoder decoder;
  QString text;
  for (const QByteArrayView chunk : chunks) {
    text += decoder.decode(chunk);
  }
  return text + decoder.finish();
}

// Decodes `bytes` in pieces of 1 to 4 bytes and in two chunks cut at every place, and expects
// `text` each time.
void expectEveryChunkingGives(const QByteArray& bytes, const QString& text) {
  const QByteArrayView view(bytes);
  for (qsizetype piece = 1; piece <= 4; ++piece) {
    QList<QByteArrayView> chunks;
    for (qsizetype at = 0; at < view.size(); at += piece) {
      chunks << view.sliced(at, std::min(piece, view.size() - at));
    }
    EXPECT_EQ(decodedInChunks(chunks), text) << bytes.toStdString() << " in pieces of " << piece;
  }
  // Both ends are included, so the first chunk is empty at cut 0 and the second at the full size.
  for (qsizetype cut = 0; cut <= view.size(); ++cut) {
    EXPECT_EQ(decodedInChunks({view.first(cut), view.sliced(cut)}), text)
        << bytes.toStdString() << " cut at " << cut;
  }
}

TEST(Utf8ChunkDecoderTest, DecodesSequencesSplitBetweenChunks) {
  const QByteArray cases[] = {
      "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",  // two, three and four bytes
      "bad \xff lead, \xc3 cut, \x80 stray, \xed\xa0\x80 surrogate",
      "cut by a lead \xe2\x82\xc3\xa9, cut by a stray \xf0\x9f\x98\xf0\x9f\x98\x80",
      "ends cut \xe2\x82",
  };
  for (const QByteArray& bytes : cases) {
    expectEveryChunkingGives(bytes, QString::fromUtf8(bytes));
  }
}

TEST(Utf8ChunkDecoderTest, DropsAByteOrderMarkOnlyAtTheStartWhereverTheChunksEnd) {
  // In the third case only the first of two marks goes. In the fourth, E2 82 is a cut-off sequence
  // that gives one U+FFFD per byte, so the mark behind it no longer stands at the start and stays
  // as U+FEFF.
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"\xef\xbb\xbf"
       "a",
       u"a"_s},
      {"a\xef\xbb\xbf"
       "b",
       u"a\ufeffb"_s},
      {"\xef\xbb\xbf\xef\xbb\xbf", u"\ufeff"_s},
      {"\xe2\x82\xef\xbb\xbf", u"\ufffd\ufffd\ufeff"_s},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(QString::fromUtf8(bytes), text) << bytes.toStdString() << " whole";
    expectEveryChunkingGives(bytes, text);
  }
}

}  // namespace
}  // namespace zelvo
