#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <memory>
#include <optional>

namespace zelvo {

class MpvEngine;
class VideoContextHandover;

// Shows the video of the engine bound to `engine` (an MpvEngine; any other object, or none,
// leaves the view black): black fill around the picture, which lies where videoPictureRect puts
// it for `fit` and `aspectRatio`. The picture is drawn by libmpv's OpenGL renderer on the OpenGL
// scene graph when the engine may decode on the graphics card, else by its software renderer; a
// new picture is drawn only when libmpv has a new frame or the view's size changed. A picture
// that covers the whole window is drawn straight into the window's framebuffer, any other into a
// framebuffer of its own that the window then shows; moving between the two keeps libmpv's render
// context. libmpv decodes the engine's video only while
// a view shows it.
class VideoView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* engine READ engine WRITE setEngine NOTIFY engineChanged)
  Q_PROPERTY(Fit fit READ fit WRITE setFit NOTIFY fitChanged)
  // Width over height; 0 (the default) for the picture's own.
  Q_PROPERTY(qreal aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged)
  // Where the picture lies, in the view's coordinates (beyond the view when cropped).
  Q_PROPERTY(QRectF pictureRect READ pictureRect NOTIFY pictureRectChanged)

 public:
  enum class Fit { Contain, Cover, Fill };
  Q_ENUM(Fit)

  explicit VideoView(QQuickItem* parent = nullptr);
  ~VideoView() override;

  QObject* engine() const { return engine_; }
  void setEngine(QObject* engine);
  Fit fit() const { return fit_; }
  void setFit(Fit fit);
  qreal aspectRatio() const { return aspectRatio_; }
  void setAspectRatio(qreal aspectRatio);
  QRectF pictureRect() const { return pictureRect_; }

 Q_SIGNALS:
  void engineChanged();
  void fitChanged();
  void aspectRatioChanged();
  void pictureRectChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  enum class SurfaceKind { None, Software, Framebuffer, Window };

  void bind(QObject* engine);
  void replaceSurface();
  void watchWindow();
  SurfaceKind surfaceKindFor(const QRectF& visiblePart) const;
  std::unique_ptr<QQuickItem> makeSurface(SurfaceKind kind);
  std::shared_ptr<VideoContextHandover> handover();
  void forgetHandover();
  bool coversWindow(const QRectF& visiblePart) const;
  void layOut();

  QPointer<QObject> engine_;
  QPointer<MpvEngine> mpvEngine_;
  std::unique_ptr<QObject> engineWatch_;  // the context of the engine's watchers
  QMetaObject::Connection engineGone_;
  QPointer<QQuickWindow> watchedWindow_;
  std::unique_ptr<QObject> windowWatch_;  // the context of the window's size watchers
  Fit fit_ = Fit::Contain;
  qreal aspectRatio_ = 0;
  QSize videoSize_;
  QRectF pictureRect_;
  bool pictureCoversView_ = false;
  std::optional<double> sentAspect_;
  std::unique_ptr<QObject> handoverWatch_;  // the context of the handover's window watchers
  std::shared_ptr<VideoContextHandover> handover_;
  std::unique_ptr<QQuickItem> surface_;
  SurfaceKind surfaceKind_ = SurfaceKind::None;
};

}  // namespace zelvo
