#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <Qt>

namespace zelvo {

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

  // For the QML item, as {displayText, readingDirection, horizontalAlignment, elide}: the text
  // prefixed with the mark of its reading direction, that direction, the alignment to give a
  // Text (which swaps left and right itself when `mirrored`) and whether to cut with an ellipsis.
  Q_INVOKABLE QVariantMap layout(const QString& text, bool mirrored, bool alignToContent,
                                 int alignment, bool hasMaxLines) const;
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
