#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickItem>
#include <vector>

namespace zelvo {

// The height a sheet counts with when its body has not been measured.
inline constexpr qreal kUnmeasuredSheetHeight = 400;
// A release faster than this downwards, in pixels per second, throws the sheet away.
inline constexpr qreal kSheetFlingVelocity = 700;

// What the end of a drag on a sheet does: dismiss it when it was dragged down more than 0.3 of
// its measured height (400 when not measured) or let go faster than 700 px/s downwards; else
// snap back to its resting place.
enum class SheetRelease { snapBack, dismiss };

SheetRelease sheetReleaseOf(qreal offset, qreal measuredHeight, qreal velocity);

// The vertical speed of a pointer from its last positions and their times, as the end of a drag
// reads it: the distance covered over the samples of the last 100 ms, 0 when the pointer rested
// more than 40 ms before the last sample.
class DragVelocity {
 public:
  void add(qreal y, qint64 milliseconds);
  void clear() { samples_.clear(); }
  // Pixels per second, positive downwards.
  qreal velocity() const;

 private:
  struct Sample {
    qreal y;
    qint64 milliseconds;
  };
  std::vector<Sample> samples_;
};

// The drag region of a sheet: the handle and the title. It follows vertical drags of a pointer
// (a touch arrives as a synthesised mouse) once they pass the platform's drag distance, counting
// from where the press began; each step adds its distance to `offset`, which never goes below 0. At
// the release it decides with sheetReleaseOf: `dismissRequested` to throw the sheet away (the
// offset stays while it leaves), else the offset returns to 0 at once.
class ZvSheetDragArea : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal offset READ offset NOTIFY offsetChanged)
  Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
  // The sheet body's height as it is drawn, 0 or less when not known.
  Q_PROPERTY(qreal sheetHeight MEMBER sheetHeight_)

 public:
  explicit ZvSheetDragArea(QQuickItem* parent = nullptr);

  qreal offset() const { return offset_; }
  bool dragging() const { return dragging_; }

  // Back to the resting place: a dismissal the content refused.
  Q_INVOKABLE void snapBack();

 Q_SIGNALS:
  void offsetChanged();
  void draggingChanged();
  void dismissRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void setOffset(qreal offset);
  void setDragging(bool dragging);

  qreal sheetHeight_ = 0;
  qreal offset_ = 0;
  bool pressed_ = false;
  bool dragging_ = false;
  qreal pressY_ = 0;
  qreal lastY_ = 0;
  DragVelocity velocity_;
};

}  // namespace zelvo
