#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zelvo {

// How a picture fills its box: covering it (cropped to it) or contained in it.
enum class PictureFit { cover, contain };

// What a picture is decoded for: the box it is shown in and the look it takes, all in device
// pixels. The alignment places a covering picture's crop and is already mirrored for a mirrored
// layout.
struct PictureTarget {
  // The box; a width of 0 decodes at the picture's own size.
  QSize box;
  PictureFit fit = PictureFit::cover;
  Qt::Alignment alignment = Qt::AlignCenter;
  // Corners cut to this radius (0: none), and a Gaussian blur of this sigma (0: none). Either
  // shapes the picture to the box: a covering picture is cropped to the box's proportions.
  qreal radius = 0;
  qreal blurSigma = 0;

  bool shaped() const { return radius > 0 || blurSigma > 0; }

  friend bool operator==(const PictureTarget&, const PictureTarget&) = default;
};

// One picture as ZvImage asks for it: image://zvimage/<id>. The generation is the image cache's,
// so that clearing the cache changes every address and shown pictures load again.
struct PictureRequest {
  quint64 generation = 0;
  // "assets/…" or an http(s) address, as ZvImage was given it.
  QString source;
  PictureTarget target;

  // "<generation>/<width>x<height>/<cover|contain>/<alignment>/<radius>/<sigma>/<source>", the
  // source in base64url, which no URL handling alters.
  QString id() const;
  // The request an id names; none for an id that is malformed or out of bounds (sides up to
  // 16,384 pixels, radius and sigma finite, from 0 to 8,192 and 256).
  static std::optional<PictureRequest> fromId(const QString& id);

  friend bool operator==(const PictureRequest&, const PictureRequest&) = default;
};

}  // namespace zelvo
