/*
 * Checks the streaming gzip inflater on split, joined, damaged and oversized input. Compressed
 * bytes go in through feed() in pieces, output comes back through a callback, and finish() closes
 * the run; the helpers wrap this into one call that gives the output or the error text.
 */
#include "data/sources/epg/gzip_inflater.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>

#include "data/core/transport_error.h"
#include "data/sources/epg/guide_files.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Inflates `compressed` fed in pieces of `piece` bytes.
QByteArray inflated(const QByteArray& compressed, qint64 maxOutput = 1 << 30, qsizetype piece = 7) {
  QByteArray out;
  GzipInflater inflater(maxOutput, [&out](QByteArrayView bytes) { out.append(bytes); });
  for (qsizetype at = 0; at < compressed.size(); at += piece) {
    // The last piece may be shorter: 10 bytes in pieces of 7 are fed as 7 and 3.
    inflater.feed(QByteArrayView(compressed).sliced(at, std::min(piece, compressed.size() - at)));
  }
  // Has to follow the last piece, since only then is it known that no more input will come.
  inflater.finish();
  return out;
}

QString formatErrorOf(const QByteArray& compressed, qint64 maxOutput = 1 << 30) {
  try {
    inflated(compressed, maxOutput);
  } catch (const FormatError& error) {
    return error.text();
  }
  // Returned when nothing failed, so a missing error shows up as a plain mismatch of texts.
  return u"inflated"_s;
}

TEST(GzipInflaterTest, InflatesSplitInputAndConcatenatedMembers) {
  // Highly compressible, so that small pieces of input fill the output buffer many times over.
  const QByteArray first(1'000'000, 'a');
  const QByteArray second = "<tv>second member</tv>"_ba;
  const QByteArray both = testing::gzipped(first) + testing::gzipped(second);
  // Pieces of one byte split the data at each possible place, including the border between the
  // members; the last size feeds everything at once.
  for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(4096), both.size()}) {
    EXPECT_EQ(inflated(both, 1 << 30, piece), first + second) << piece;
  }
}

TEST(GzipInflaterTest, TruncatedOrDamagedDataFails) {
  const QByteArray whole = testing::gzipped(QByteArray(10'000, 'x') + "tail"_ba);
  // A gzip member ends with an 8-byte trailer, so this cut leaves the compressed data whole and
  // the trailer incomplete.
  EXPECT_EQ(formatErrorOf(whole.first(whole.size() - 4)), u"Truncated gzip data"_s);
  // Ten bytes are just the fixed gzip header, with no data behind it.
  EXPECT_EQ(formatErrorOf(whole.first(10)), u"Truncated gzip data"_s);

  QByteArray damaged = whole;
  // These bytes lie behind the ten-byte header, so the damage hits the content.
  damaged[12] = static_cast<char>(damaged[12] ^ 0xFF);
  damaged[13] = static_cast<char>(damaged[13] ^ 0xFF);
  EXPECT_TRUE(formatErrorOf(damaged).startsWith(u"Damaged gzip data"_s))
      << formatErrorOf(damaged).toStdString();
}

TEST(GzipInflaterTest, StopsABombAtTheOutputCap) {
  // 8 MiB of zeros compress to about 8 KiB; the cap of 1 MiB stops it long before the end.
  const QByteArray bomb = testing::gzipped(QByteArray(8 * 1024 * 1024, '\0'));
  ASSERT_LT(bomb.size(), 16 * 1024);
  EXPECT_EQ(formatErrorOf(bomb, 1024 * 1024), u"Gzip data inflates beyond 1048576 bytes"_s);
  // A cap equal to the output size is enough; only going beyond it fails.
  EXPECT_EQ(inflated(bomb, 8 * 1024 * 1024).size(), 8 * 1024 * 1024);
}

}  // namespace
}  // namespace zelvo
