#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace zelvo {

// The arithmetic of the scrub bar, on positions in whole milliseconds.
namespace scrub_math {

// The share of `total` that `at` has reached, clamped to 0..1; 0 while the total is unknown (0 or
// less).
double fraction(qint64 at, qint64 total);
// The position `fraction` of the way through `total`, rounded to the millisecond.
qint64 positionAt(double fraction, qint64 total);
// `at` kept within 0..total.
qint64 clampPosition(qint64 at, qint64 total);
// The time left after `at` in a stream `total` long, counted in the whole seconds that positions
// are shown in (a position reads its whole seconds, the rest dropped), so that the shown position
// and the time left always add up to the shown length: 1.2 s into 2 s leaves 1 s, not 0.8 s shown
// as zero. Never below zero: at the end, past it and while the length is unknown it is zero.
qint64 remainingAfter(qint64 at, qint64 total);
// The fraction of a track `width` wide at which a pointer at `x` stands, clamped to 0..1; 0 on a
// track without width.
double fractionOfTrack(qreal x, qreal width);
// A bar `fraction` of a track `width` wide, kept within 0..width.
qreal barWidth(double fraction, qreal width);
// The left edge of the 80-wide time bubble centred on `fraction` of the track, kept within
// -14..width - 66 so that it overhangs either end by at most 14; on a track too narrow for that
// range it sits at -14.
qreal bubbleLeft(double fraction, qreal width);

}  // namespace scrub_math

// The state and values of the on-demand scrub bar: the playback position, duration and buffered
// position it is given (in milliseconds), an optional preview position (-1 for none) that the
// screen shows while a touch scrub is under way, and the fraction of a drag in progress.
//
// Idle, the bar shows the preview when there is one, else the position; while dragging it shows
// the drag, whatever the engine reports. It seeks only once per gesture: when a drag ends or on a
// tap, never while the pointer moves.
class ScrubBarModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qint64 position READ position WRITE setPosition NOTIFY changed)
  Q_PROPERTY(qint64 duration READ duration WRITE setDuration NOTIFY changed)
  Q_PROPERTY(qint64 buffered READ buffered WRITE setBuffered NOTIFY changed)
  Q_PROPERTY(qint64 preview READ preview WRITE setPreview NOTIFY changed)
  Q_PROPERTY(qreal trackWidth READ trackWidth WRITE setTrackWidth NOTIFY geometryChanged)
  Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
  Q_PROPERTY(double shownFraction READ shownFraction NOTIFY changed)
  Q_PROPERTY(qint64 shownPosition READ shownPosition NOTIFY changed)
  Q_PROPERTY(qreal bufferedWidth READ bufferedWidth NOTIFY geometryChanged)
  Q_PROPERTY(qreal playedWidth READ playedWidth NOTIFY geometryChanged)
  Q_PROPERTY(qreal thumbX READ thumbX NOTIFY geometryChanged)
  Q_PROPERTY(bool bubbleShown READ bubbleShown NOTIFY changed)
  Q_PROPERTY(qreal bubbleX READ bubbleX NOTIFY geometryChanged)
  Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
  Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
  Q_PROPERTY(QString increasedText READ increasedText NOTIFY changed)
  Q_PROPERTY(QString decreasedText READ decreasedText NOTIFY changed)

 public:
  // The thumb's diameter and the time bubble's width.
  static constexpr qreal kThumbSize = 16;
  static constexpr qreal kBubbleWidth = 80;
  // What the accessibility increase and decrease actions move.
  static constexpr qint64 kStep = 10'000;

  using QObject::QObject;

  qint64 position() const { return position_; }
  void setPosition(qint64 position);
  qint64 duration() const { return duration_; }
  void setDuration(qint64 duration);
  qint64 buffered() const { return buffered_; }
  void setBuffered(qint64 buffered);
  qint64 preview() const { return preview_; }
  void setPreview(qint64 preview);
  qreal trackWidth() const { return trackWidth_; }
  void setTrackWidth(qreal width);

  bool dragging() const { return dragFraction_ >= 0; }
  double shownFraction() const;
  qint64 shownPosition() const;
  qreal bufferedWidth() const;
  qreal playedWidth() const;
  // The thumb's left edge; it may overhang the track's ends by half its size.
  qreal thumbX() const;
  bool bubbleShown() const { return dragging() || preview_ >= 0; }
  qreal bubbleX() const;
  // The shown position and the time left after it ("1:02:05", never negative), Latin digits.
  QString positionText() const;
  QString remainingText() const;
  // What assistive technology hears a step forward or back would show.
  QString increasedText() const;
  QString decreasedText() const;

  // A horizontal drag over the track, the pointer `x` from the track's left edge.
  Q_INVOKABLE void beginDrag(qreal x);
  Q_INVOKABLE void dragTo(qreal x);
  // Seeks to the dragged position and leaves the drag.
  Q_INVOKABLE void endDrag();
  // The drag was taken away (another handler grabbed the pointer): leaves it without seeking.
  Q_INVOKABLE void cancelDrag();
  // A tap without a drag seeks to the tapped point.
  Q_INVOKABLE void tapAt(qreal x);
  // The accessibility actions: ten seconds on from the playback position or back from it.
  Q_INVOKABLE void increase();
  Q_INVOKABLE void decrease();

 Q_SIGNALS:
  // The values shown changed (position, drag, texts), and with them the geometry.
  void changed();
  // Where the bars, the thumb and the bubble lie changed: the values or the track's width.
  void geometryChanged();
  void seekRequested(qint64 position);
  void scrubStarted();
  void scrubEnded();

 private:
  // The position `step` away from the playback position, kept within 0 and, once it is known,
  // the duration (a negative absolute seek would count from the end of the stream).
  qint64 stepped(qint64 step) const;
  void update(qint64& field, qint64 value);
  void announce();

  qint64 position_ = 0;
  qint64 duration_ = 0;
  qint64 buffered_ = 0;
  qint64 preview_ = -1;
  qreal trackWidth_ = 0;
  // The fraction of the drag in progress; negative when there is none.
  double dragFraction_ = -1;
};

}  // namespace zelvo
