// Guide bytes, plain or gzip, read by the guide parser from a buffer in chunks of a size the
// input picks and again in one piece. They give a result or a guide failure, never a crash; every
// kept programme stops after it starts; where the chunks end changes nothing; and compressed text
// reads as the same text plain.
#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/failure/failure.h"
#include "data/sources/epg/xmltv_parser.h"
#include "support/gzip.h"

namespace {

void requireSoundResult(const zelvo::XmltvResult& result) {
  for (const zelvo::GuideEntry& programme : result.programmes) {
    // An empty channel attribute is still a channel id; only the times and the cut are checked.
    if (!(programme.stop > programme.start) || programme.desc.toString().size() > 601) {
      std::abort();
    }
  }
  for (const zelvo::XmltvChannel& channel : result.channels) {
    if (channel.id.isEmpty()) {
      std::abort();
    }
  }
}

// The result, or none for a guide failure (an empty guide, damaged gzip data, malformed markup
// or no "tv" element).
std::optional<zelvo::XmltvResult> readOrFail(const QByteArray& guide, qsizetype chunkSize) {
  QBuffer buffer;
  buffer.setData(guide);
  if (!buffer.open(QIODevice::ReadOnly)) {
    std::abort();
  }
  try {
    zelvo::XmltvResult result = zelvo::XmltvParser::parse(buffer, {}, {}, chunkSize);
    requireSoundResult(result);
    return result;
  } catch (const zelvo::ZelvoFailure&) {
    return std::nullopt;
  }
}

std::optional<zelvo::XmltvResult> readWhole(const QByteArray& guide) {
  return readOrFail(guide, std::max<qsizetype>(1, guide.size()));
}

void requireSame(const std::optional<zelvo::XmltvResult>& a,
                 const std::optional<zelvo::XmltvResult>& b) {
  if (a.has_value() != b.has_value() ||
      (a && (a->channels != b->channels || a->programmes != b->programmes))) {
    std::abort();
  }
}

bool startsWithGzipMagic(const QByteArray& bytes) {
  return bytes.startsWith("\x1F\x8B");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte picks the chunk size, so that every split of the input gets tried, and whether
  // the rest is read as it is or compressed first.
  const qsizetype chunkSize = 1 + (data[0] & 0x7F) % 97;
  const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  const bool compress = (data[0] & 0x80) != 0;
  const QByteArray guide = compress ? zelvo::testing::gzipped(rest) : rest;
  const std::optional<zelvo::XmltvResult> whole = readWhole(guide);
  requireSame(readOrFail(guide, chunkSize), whole);
  // Plain text that starts with the gzip magic bytes is inflated, so it reads differently from
  // its compressed form.
  if (compress && !startsWithGzipMagic(rest)) {
    requireSame(whole, readWhole(rest));
  }
  return 0;
}
