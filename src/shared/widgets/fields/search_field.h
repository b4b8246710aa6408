#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickItem>

namespace zelvo {

// The base of ZvSearchField.qml: it offers voice search (shows the voice button) exactly while
// something handles `voice`, as a pressable acts only while something handles its tap.
class ZvSearchFieldBase : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool voiceOffered READ voiceOffered NOTIFY voiceOfferedChanged)

 public:
  explicit ZvSearchFieldBase(QQuickItem* parent = nullptr);

  bool voiceOffered() const { return voiceOffered_; }

  void componentComplete() override;

 Q_SIGNALS:
  // The voice button was pressed.
  void voice();
  void voiceOfferedChanged();

 protected:
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;

 private:
  void updateVoiceOffered();

  bool voiceOffered_ = false;
};

}  // namespace zelvo
