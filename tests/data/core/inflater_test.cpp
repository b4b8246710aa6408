#include "data/core/inflater.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>

#include "core/failure/transport_error.h"
#include "data/sources/epg/guide_files.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr InflateLimit kGenerous{.freeBytes = 1 << 30, .maxRatio = 2000};

// Inflates `compressed` fed in pieces of `piece` bytes.
QByteArray inflated(const QByteArray& compressed, InflateLimit limit = kGenerous,
                    qsizetype piece = 7) {
  QByteArray out;
  Inflater inflater(InflateFormat::gzip, limit,
                    [&out](QByteArrayView bytes) { out.append(bytes); });
  for (qsizetype at = 0; at < compressed.size(); at += piece) {
    inflater.feed(QByteArrayView(compressed).sliced(at, std::min(piece, compressed.size() - at)));
  }
  inflater.finish();
  return out;
}

QString formatErrorOf(const QByteArray& compressed, InflateLimit limit = kGenerous,
                      qsizetype piece = 7) {
  try {
    inflated(compressed, limit, piece);
  } catch (const FormatError& error) {
    return error.text();
  }
  return u"inflated"_s;
}

TEST(InflaterTest, InflatesSplitInputAndConcatenatedMembers) {
  // Highly compressible, so that small pieces of input fill the output buffer many times over.
  const QByteArray first(1'000'000, 'a');
  const QByteArray second = "<tv>second member</tv>"_ba;
  const QByteArray both = testing::gzipped(first) + testing::gzipped(second);
  for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(4096), both.size()}) {
    EXPECT_EQ(inflated(both, kGenerous, piece), first + second) << piece;
  }
}

TEST(InflaterTest, TruncatedOrDamagedDataFails) {
  const QByteArray whole = testing::gzipped(QByteArray(10'000, 'x') + "tail"_ba);
  EXPECT_EQ(formatErrorOf(whole.first(whole.size() - 4)), u"Truncated gzip data"_s);
  EXPECT_EQ(formatErrorOf(whole.first(10)), u"Truncated gzip data"_s);

  QByteArray damaged = whole;
  damaged[12] = static_cast<char>(damaged[12] ^ 0xFF);
  damaged[13] = static_cast<char>(damaged[13] ^ 0xFF);
  EXPECT_TRUE(formatErrorOf(damaged).startsWith(u"Damaged gzip data"_s))
      << formatErrorOf(damaged).toStdString();
}

TEST(InflaterTest, StopsABombOnceItOutgrowsTheRatioBeyondTheFreeBytes) {
  // 8 MiB of zeros compress to about 8 KiB, a ratio near 1000 to 1.
  const QByteArray bomb = testing::gzipped(QByteArray(8 * 1024 * 1024, '\0'));
  ASSERT_LT(bomb.size(), 16 * 1024);
  for (const qsizetype piece : {qsizetype(7), bomb.size()}) {
    EXPECT_EQ(formatErrorOf(bomb, {.freeBytes = 1024 * 1024, .maxRatio = 100}, piece),
              u"Gzip data inflates more than 100 times its size"_s)
        << piece;
  }
  // Within the free bytes the ratio does not matter, and within the ratio the size does not.
  EXPECT_EQ(inflated(bomb, {.freeBytes = 8 * 1024 * 1024, .maxRatio = 100}).size(),
            8 * 1024 * 1024);
  EXPECT_EQ(inflated(bomb, {.freeBytes = 0, .maxRatio = 2000}).size(), 8 * 1024 * 1024);
}

}  // namespace
}  // namespace zelvo
