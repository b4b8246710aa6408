#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickItem>

namespace zelvo {

// Places its visible child items in wrapping runs (see wrapEntries) within its width; its implicit
// width is that of one run, its implicit height that of the runs at its width. When `separated`,
// every other child is a separator (see wrapSeparatedEntries), and one left out at a break is
// made transparent.
class ZvWrapRow : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
  Q_PROPERTY(qreal runSpacing READ runSpacing WRITE setRunSpacing NOTIFY layoutChanged)
  Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY layoutChanged)
  Q_PROPERTY(bool separated READ separated WRITE setSeparated NOTIFY layoutChanged)

 public:
  explicit ZvWrapRow(QQuickItem* parent = nullptr);

  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);
  qreal runSpacing() const { return runSpacing_; }
  void setRunSpacing(qreal runSpacing);
  bool mirrored() const { return mirrored_; }
  void setMirrored(bool mirrored);
  bool separated() const { return separated_; }
  void setSeparated(bool separated);

 Q_SIGNALS:
  void layoutChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  QList<QQuickItem*> entries() const;

  qreal spacing_ = 0;
  qreal runSpacing_ = 0;
  bool mirrored_ = false;
  bool separated_ = false;
};

}  // namespace zelvo
