#pragma once

#include <QImage>
#include <QtGlobal>

namespace zelvo {

// The picture blurred by a Gaussian of `sigma` pixels (three box blurs per axis, which follow the
// Gaussian closely); pixels beyond the edges repeat the edge, so the borders do not darken. In
// premultiplied ARGB32; the picture as it is for a sigma of 0 or less.
QImage blurPicture(const QImage& picture, qreal sigma);

// The picture with its corners cut to `radius` pixels (antialiased, transparent outside), in
// premultiplied ARGB32; the picture as it is for a radius of 0 or less.
QImage roundPictureCorners(const QImage& picture, qreal radius);

}  // namespace zelvo
