#include "features/common/video/video_view.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <cmath>

#include "features/common/video/video_fit.h"
#include "features/common/video/video_framebuffer.h"
#include "features/common/video/video_software_surface.h"
#include "features/common/video/video_window_surface.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo {
namespace {

VideoFit videoFit(VideoView::Fit fit) {
  switch (fit) {
    case VideoView::Fit::Cover:
      return VideoFit::Cover;
    case VideoView::Fit::Fill:
      return VideoFit::Fill;
    case VideoView::Fit::Contain:
      break;
  }
  return VideoFit::Contain;
}

// The part of the picture inside the view, on whole logical pixels.
QRectF visiblePart(const QRectF& picture, const QRectF& box) {
  const QRectF part = picture.intersected(box);
  return QRectF(QPointF(std::round(part.left()), std::round(part.top())),
                QPointF(std::round(part.right()), std::round(part.bottom())));
}

}  // namespace

VideoView::VideoView(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

// The surface goes first: its render context is freed before the engine's handle may go.
VideoView::~VideoView() = default;

void VideoView::setEngine(QObject* engine) {
  if (engine == engine_) {
    return;
  }
  bind(engine);
  Q_EMIT engineChanged();
}

void VideoView::bind(QObject* engine) {
  disconnect(engineGone_);
  engineWatch_ = std::make_unique<QObject>();
  engine_ = engine;
  mpvEngine_ = qobject_cast<MpvEngine*>(engine);
  forgetHandover();
  videoSize_ = QSize();
  sentAspect_.reset();
  if (mpvEngine_) {
    mpvEngine_->videoSize().watch(engineWatch_.get(), [this](const QSize& size) {
      videoSize_ = size;
      layOut();
    });
  }
  if (engine != nullptr) {
    // An engine that goes takes its picture along: the surface frees its render context.
    engineGone_ = connect(engine, &QObject::destroyed, this, [this] {
      bind(nullptr);
      Q_EMIT engineChanged();
    });
  }
  replaceSurface();
  layOut();
}

void VideoView::setFit(Fit fit) {
  if (fit == fit_) {
    return;
  }
  fit_ = fit;
  layOut();
  Q_EMIT fitChanged();
}

void VideoView::setAspectRatio(qreal aspectRatio) {
  if (aspectRatio == aspectRatio_) {
    return;
  }
  aspectRatio_ = aspectRatio;
  layOut();
  Q_EMIT aspectRatioChanged();
}

void VideoView::replaceSurface() {
  watchWindow();
  const QRectF part = visiblePart(pictureRect_, boundingRect());
  surface_.reset();
  surfaceKind_ = surfaceKindFor(part);
  surface_ = makeSurface(surfaceKind_);
  if (surface_) {
    surface_->setObjectName(QStringLiteral("videoSurface"));
  }
  layOut();
}

// Whether the picture covers the window follows the window's size too.
void VideoView::watchWindow() {
  if (window() == watchedWindow_) {
    return;
  }
  watchedWindow_ = window();
  windowWatch_ = std::make_unique<QObject>();
  if (watchedWindow_) {
    connect(watchedWindow_, &QWindow::widthChanged, windowWatch_.get(), [this] { layOut(); });
    connect(watchedWindow_, &QWindow::heightChanged, windowWatch_.get(), [this] { layOut(); });
  }
}

VideoView::SurfaceKind VideoView::surfaceKindFor(const QRectF& visiblePart) const {
  if (!mpvEngine_ || !mpvEngine_->videoSource().handle || window() == nullptr) {
    return SurfaceKind::None;
  }
  const bool openGl = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
  if (!openGl || !mpvEngine_->videoSource().hardwareDecoding) {
    return SurfaceKind::Software;
  }
  return coversWindow(visiblePart) ? SurfaceKind::Window : SurfaceKind::Framebuffer;
}

std::unique_ptr<QQuickItem> VideoView::makeSurface(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Software:
      return std::make_unique<VideoSoftwareSurface>(mpvEngine_->videoSource(), this);
    case SurfaceKind::Framebuffer:
      return std::make_unique<VideoFramebuffer>(handover(), this);
    case SurfaceKind::Window:
      return std::make_unique<VideoWindowSurface>(handover(), this);
    case SurfaceKind::None:
      break;
  }
  return nullptr;
}

// One render context serves the OpenGL surfaces of one engine in one window in turn.
std::shared_ptr<VideoContextHandover> VideoView::handover() {
  if (!handover_) {
    handoverWatch_ = std::make_unique<QObject>();
    handover_ = VideoContextHandover::make(mpvEngine_->videoSource(), *window(), *handoverWatch_);
  }
  return handover_;
}

void VideoView::forgetHandover() {
  handover_.reset();
  handoverWatch_.reset();
}

// Whether the picture's visible part fills the window, unclipped: then nothing of the window shows
// beside it, and libmpv may draw over the whole of the window's framebuffer.
bool VideoView::coversWindow(const QRectF& visiblePart) const {
  const QQuickWindow* shown = window();
  if (shown == nullptr || visiblePart.isEmpty()) {
    return false;
  }
  const QRectF whole(QPointF(), shown->size());
  if (mapRectToScene(visiblePart) != whole) {
    return false;
  }
  for (const QQuickItem* item = this; item != nullptr; item = item->parentItem()) {
    if (item->clip() && !item->mapRectToScene(item->boundingRect()).contains(whole)) {
      return false;
    }
  }
  return true;
}

void VideoView::layOut() {
  const QRectF box = boundingRect();
  const std::optional<double> ratio =
      aspectRatio_ > 0 ? std::optional<double>(aspectRatio_) : std::nullopt;
  const QRectF picture = videoPictureRect(box.size(), videoSize_, ratio, videoFit(fit_));
  if (picture != pictureRect_) {
    pictureRect_ = picture;
    Q_EMIT pictureRectChanged();
  }
  const QRectF part = visiblePart(picture, box);
  // While the picture's size is unknown (before the first frame) the surface stays as it is: the
  // first frame tells which surface it needs.
  const bool pictureKnown = videoSize_.width() > 0 && videoSize_.height() > 0;
  if (surface_ && pictureKnown && surfaceKindFor(part) != surfaceKind_) {
    replaceSurface();
    return;
  }
  // The black fill shows only where the picture leaves some of the view uncovered.
  const bool covered = surface_ && !box.isEmpty() && part == box;
  if (covered != pictureCoversView_) {
    pictureCoversView_ = covered;
    update();
  }
  if (!surface_) {
    return;
  }
  surface_->setPosition(part.topLeft());
  surface_->setSize(part.size());
  // libmpv fills the surface at the picture's aspect, cropping what lies outside the view.
  const std::optional<double> aspect =
      picture.isEmpty() ? std::nullopt : std::optional<double>(picture.width() / picture.height());
  if (aspect != sentAspect_ && mpvEngine_) {
    sentAspect_ = aspect;
    mpvEngine_->setPictureAspect(aspect);
  }
}

QSGNode* VideoView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  auto* node = static_cast<QSGRectangleNode*>(oldNode);
  if (pictureCoversView_) {
    delete node;
    return nullptr;
  }
  if (node == nullptr) {
    node = window()->createRectangleNode();
    node->setColor(Qt::black);
  }
  node->setRect(boundingRect());
  return node;
}

void VideoView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    layOut();
    update();
  }
}

void VideoView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange) {
    forgetHandover();
    replaceSurface();
  }
}

}  // namespace zelvo
