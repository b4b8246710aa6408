#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "features/common/live/live_category.h"

namespace zelvo {

class AppLocalizations;

// The category chip's label for the selected category ids: "All categories" with none; else the
// label of the first category, in list order, that is selected (the empty text when no listed one
// is), followed by " +" and the number of further selected ids when there are several.
QString categoryFilterLabel(const AppLocalizations& l10n, const QList<LiveCategory>& categories,
                            const QStringList& selectedIds);

// The working selection of the category sheet: it starts from the screen's filter, changes with
// each tap and goes back to the screen only when the sheet is closed with Done.
//
//   CategorySelection { id: working; ids: initialIds }
//   ZvSheetOption { selected: working.ids.indexOf(key) >= 0; onTap: working.toggle(key) }
class CategorySelection : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList ids READ ids WRITE setIds NOTIFY idsChanged)

 public:
  using QObject::QObject;

  const QStringList& ids() const { return ids_; }
  void setIds(const QStringList& ids);

  // Adds the id, or takes it out when it is selected.
  Q_INVOKABLE void toggle(const QString& id);
  // Selects none: every category.
  Q_INVOKABLE void clear();

 Q_SIGNALS:
  void idsChanged();

 private:
  QStringList ids_;
};

}  // namespace zelvo
