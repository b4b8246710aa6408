#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

#include "shared/widgets/media/channel_logo.h"

namespace zelvo {

// The motion maths of the welcome illustrations for QML, as the singleton `OnboardingArt`: the
// views bind to it and only lay out and animate.
class OnboardingArt : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(OnboardingArt)
  QML_SINGLETON
  // The canvas every illustration is drawn on.
  Q_PROPERTY(double canvasWidth READ canvasWidth CONSTANT)
  Q_PROPERTY(double canvasHeight READ canvasHeight CONSTANT)
  // The first page's outer orbit, which reaches past the canvas's sides.
  Q_PROPERTY(double outerOrbitWidth READ outerOrbitWidth CONSTANT)
  Q_PROPERTY(double outerOrbitHeight READ outerOrbitHeight CONSTANT)

 public:
  using QObject::QObject;

  double canvasWidth() const;
  double canvasHeight() const;
  double outerOrbitWidth() const;
  double outerOrbitHeight() const;

  // The scale of an illustration in a box of `width` by `height`; see onboardingArtScale.
  Q_INVOKABLE double fitScale(double width, double height) const;

  // The heart's scale at a point (0 to 1) of its beat cycle.
  Q_INVOKABLE double heartScale(double cycle) const;
  // An entry of the channel-logo palette, for the illustrations' channel logos.
  Q_INVOKABLE zelvo::LogoGradient logoPaletteEntry(int index) const;
};

}  // namespace zelvo
