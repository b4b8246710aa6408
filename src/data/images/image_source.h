#pragma once

#include <QString>

namespace zelvo {

// What a picture's source names. Sources come from playlists and servers, so only two kinds are
// ever opened: the program's own pictures and http(s) addresses with a host.
enum class ImageSourceKind {
  none,     // no source: the fallback shows, nothing loads
  asset,    // "assets/…": one of the program's own pictures, from its resources
  network,  // an http or https address with a host
  refused,  // anything else (a file, a resource, inline data, a share, a relative address)
};

struct ImageSource {
  ImageSourceKind kind = ImageSourceKind::none;
  // For an asset, its resource path (":/zelvo/assets/…"); for a network address, the address
  // fully encoded; else empty.
  QString location;

  friend bool operator==(const ImageSource&, const ImageSource&) = default;
};

// Where the program's own pictures live in its resources: "assets/a/b.jpg" is read from
// ":/zelvo/assets/a/b.jpg".
inline constexpr auto kAssetPrefix = "assets/";
inline constexpr auto kAssetResourceFolder = ":/zelvo/assets/";

// Sorts a source without opening anything. An asset path must stay inside the asset folder: every
// piece of it non-empty and neither "." nor "..", and no backslash. A network address is parsed
// leniently (characters an address may not hold as they are, such as spaces and "|", are
// percent-encoded), then must be http or https and name a valid host: "file:", "qrc:", "data:",
// shares ("\\host\share", "file://host/…"), scheme-relative ("//host/a.png") and relative
// addresses are refused.
ImageSource classifyImageSource(const QString& source);

}  // namespace zelvo
