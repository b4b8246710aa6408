#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "shared/routing/router.h"

namespace zelvo {

// A page's say over leaving the stack. The page's view declares one for its router entry:
//
//   BackGuard { entry: page.entry; canLeave: model.canLeave; onRefused: model.refuseLeave() }
//
// While it guards the entry, every navigation that would take that entry off the stack (a pop,
// the router's back, a back input, a replacement, going elsewhere) first reads `canLeave`: while
// it is false the navigation does nothing and the guard emits `refused`, so the page can show why
// or undo what holds it. An entry has one guard, the last one set; a guard that goes away or
// turns to another entry stops guarding.
class BackGuard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The page it guards; none guards nothing.
  Q_PROPERTY(zelvo::RouteEntry* entry READ entry WRITE setEntry NOTIFY entryChanged)
  // Whether navigation may take the page off the stack now.
  Q_PROPERTY(bool canLeave READ canLeave WRITE setCanLeave NOTIFY canLeaveChanged)

 public:
  explicit BackGuard(QObject* parent = nullptr);
  ~BackGuard() override;

  RouteEntry* entry() const { return entry_; }
  void setEntry(RouteEntry* entry);
  bool canLeave() const { return canLeave_; }
  void setCanLeave(bool canLeave);

  // Asked by the router before a navigation takes the entry off the stack: `canLeave`, after
  // telling `refused` when it is false.
  bool allowsLeaving();

 Q_SIGNALS:
  void entryChanged();
  void canLeaveChanged();
  // A navigation that would have taken the page off the stack was refused.
  void refused();

 private:
  void release();

  QPointer<RouteEntry> entry_;
  bool canLeave_ = true;
};

}  // namespace zelvo
