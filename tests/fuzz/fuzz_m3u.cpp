// Playlist bytes give a catalogue or an invalid-playlist failure, never a crash, and a catalogue
// never holds one item id twice.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

#include "core/failure/failure.h"
#include "data/sources/m3u/m3u_catalog.h"

namespace {

void requireUniqueItemIds(const zelvo::CatalogSnapshot& catalog) {
  std::unordered_set<std::string_view> ids;
  const auto add = [&ids](const zelvo::Utf8Text& id) {
    if (!ids.insert(id.utf8()).second) {
      std::abort();
    }
  };
  for (const auto& channel : catalog.channels) {
    add(channel.id);
  }
  for (const auto& movie : catalog.movies) {
    add(movie.id);
  }
  for (const auto& episode : catalog.episodes) {
    add(episode.id);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    requireUniqueItemIds(zelvo::parseM3uCatalog(bytes));
  } catch (const zelvo::ZelvoFailure& failure) {
    if (!failure.is<zelvo::InvalidPlaylistFailure>()) {
      std::abort();
    }
  }
  return 0;
}
