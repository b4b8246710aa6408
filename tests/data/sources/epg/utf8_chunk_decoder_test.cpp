#include "data/sources/epg/utf8_chunk_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

QString decodedInPieces(const QByteArray& bytes, qsizetype piece) {
  Utf8ChunkDecoder decoder;
  QString text;
  for (qsizetype at = 0; at < bytes.size(); at += piece) {
    text += decoder.decode(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
  }
  return text + decoder.finish();
}

TEST(Utf8ChunkDecoderTest, DecodesSequencesSplitBetweenChunks) {
  const QByteArray cases[] = {
      "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",  // two, three and four bytes
      "bad \xff lead, \xc3 cut, \x80 stray, \xed\xa0\x80 surrogate",
      "ends cut \xe2\x82",
  };
  for (const QByteArray& bytes : cases) {
    const QString whole = QString::fromUtf8(bytes);
    for (qsizetype piece = 1; piece <= 4; ++piece) {
      EXPECT_EQ(decodedInPieces(bytes, piece), whole) << bytes.toStdString() << " / " << piece;
    }
  }
}

}  // namespace
}  // namespace zelvo
