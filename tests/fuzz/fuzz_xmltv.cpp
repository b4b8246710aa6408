// Guide bytes, plain or gzip, run through the reader's pipeline (inflater, UTF-8 decoder, XML
// tokenizer, guide builder) in chunks of a size the input picks and again in one piece. They give
// a result or a format error, never a crash; every kept programme stops after it starts; and
// where the chunks end changes nothing.
#include <zlib.h>

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "data/core/transport_error.h"
#include "data/sources/epg/guide_file_stream.h"
#include "data/sources/epg/gzip_inflater.h"
#include "data/sources/epg/utf8_chunk_decoder.h"
#include "data/sources/epg/xml_event_reader.h"
#include "data/sources/epg/xmltv_builder.h"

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

std::optional<zelvo::XmltvResult> read(QByteArrayView guide, qsizetype chunk) {
  zelvo::XmltvBuilder builder(zelvo::XmltvFilter{});
  zelvo::XmlEventReader reader(builder);
  zelvo::Utf8ChunkDecoder decoder;
  const auto consume = [&](QByteArrayView bytes) { reader.feed(decoder.decode(bytes)); };
  std::optional<zelvo::GzipInflater> inflater;
  if (guide.size() >= 2 && guide[0] == '\x1F' && guide[1] == '\x8B') {
    inflater.emplace(zelvo::GuideFileStream::kInflateLimit, consume);
  }
  for (qsizetype at = 0; at < guide.size(); at += chunk) {
    const QByteArrayView piece = guide.sliced(at, std::min(chunk, guide.size() - at));
    if (inflater) {
      inflater->feed(piece);
    } else {
      consume(piece);
    }
  }
  if (inflater) {
    inflater->finish();
  }
  reader.feed(decoder.finish());
  reader.finish();
  requireSoundResult(builder.result());
  return builder.result();
}

// `bytes` as one gzip member, so that the guide text the fuzzer makes also flows through the
// inflater intact.
QByteArray gzipped(QByteArrayView bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    std::abort();
  }
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, uLong(bytes.size()))),
                 Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
    std::abort();
  }
  out.truncate(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

// The result, or none for a format error (damaged gzip data or malformed markup, which the reader
// reports as an invalid guide).
std::optional<zelvo::XmltvResult> readOrFail(QByteArrayView guide, qsizetype chunk) {
  try {
    return read(guide, chunk);
  } catch (const zelvo::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte picks the chunk size, so that every split of the input gets tried, and whether
  // the rest is read as it is or compressed first.
  const qsizetype chunk = 1 + (data[0] & 0x7F) % 97;
  const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1,
                            static_cast<qsizetype>(size - 1));
  const QByteArray compressed = (data[0] & 0x80) != 0 ? gzipped(rest) : QByteArray();
  const QByteArrayView guide = (data[0] & 0x80) != 0 ? QByteArrayView(compressed) : rest;
  const std::optional<zelvo::XmltvResult> chunked = readOrFail(guide, chunk);
  const std::optional<zelvo::XmltvResult> whole =
      readOrFail(guide, std::max<qsizetype>(1, guide.size()));
  if (chunked.has_value() != whole.has_value() ||
      (chunked &&
       (chunked->channels != whole->channels || chunked->programmes != whole->programmes))) {
    std::abort();
  }
  return 0;
}
