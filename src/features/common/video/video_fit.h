#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace zelvo {

// How the picture fills the video view's box.
enum class VideoFit {
  Contain,  // the whole picture, centred, with black bars beside or above and below it
  Cover,    // the whole box, the picture centred and cropped
  Fill,     // the whole box, the picture stretched to it
};

// Where the picture lies in a box of size `box` placed at the origin. Its aspect (width over
// height) is `aspectRatio` when one is given, else that of `picture`, the picture's display
// size; a ratio or size that is not positive and finite counts as none. Contain and Cover centre
// the picture at that aspect, Contain inside the box and Cover over it (reaching beyond the box
// where the aspects differ); Fill, and a picture of unknown aspect, take the whole box. An empty
// box gives an empty rectangle.
QRectF videoPictureRect(QSizeF box, QSizeF picture, std::optional<double> aspectRatio,
                        VideoFit fit);

}  // namespace zelvo
