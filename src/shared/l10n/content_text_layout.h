#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <Qt>

namespace zelvo {

// A content text as ZvContentText hands it to its Text: the paragraph direction (Qt.LeftToRight or
// Qt.RightToLeft), the alignment to give a Text, which swaps left and right itself in a mirrored
// layout (Text.AlignLeft, AlignRight, AlignHCenter or AlignJustify), and whether overflow is cut
// with an ellipsis.
struct ContentTextPlacement {
  Q_GADGET
  QML_VALUE_TYPE(zvContentTextPlacement)
  Q_PROPERTY(int readingDirection MEMBER readingDirection CONSTANT)
  Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment CONSTANT)
  Q_PROPERTY(bool elide MEMBER elide CONSTANT)

 public:
  int readingDirection = Qt::LeftToRight;
  int horizontalAlignment = Qt::AlignLeft;
  bool elide = true;

  friend bool operator==(const ContentTextPlacement&, const ContentTextPlacement&) = default;
};

// How ZvContentText lays out user content (channel, programme, movie and series names,
// descriptions), whose reading direction comes from the content itself.
class ZvContentLayout : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // The alignment asked for; Unset behaves as Start.
  enum Alignment { Unset, Start, End, Left, Right, Center, Justify };
  Q_ENUM(Alignment)

  using QObject::QObject;

  // For the QML item, in a layout that is `mirrored` or not.
  Q_INVOKABLE zelvo::ContentTextPlacement layout(const QString& text, bool mirrored,
                                                 bool alignToContent, int alignment,
                                                 bool hasMaxLines) const;
};

// A laid-out content text; `alignment` is on screen: AlignLeft, AlignRight, AlignHCenter or
// AlignJustify.
struct ContentTextLayout {
  QString displayText;
  Qt::LayoutDirection readingDirection;
  Qt::AlignmentFlag alignment;
  bool elide;

  bool operator==(const ContentTextLayout&) const = default;
};

// The reading direction is the content's (zvDirectionOf), else the ambient one. Aligned to the
// content, the text sits at the start of its own reading direction and is cut with an ellipsis
// only under a maximum line count; otherwise the alignment follows the ambient layout (start and
// end by the ambient direction, the others as they are) and overflow is always an ellipsis.
ContentTextLayout layOutContentText(const QString& text, Qt::LayoutDirection ambient,
                                    bool alignToContent, ZvContentLayout::Alignment alignment,
                                    bool hasMaxLines);

}  // namespace zelvo
