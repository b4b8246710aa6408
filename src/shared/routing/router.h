#pragma once

#include <QtQml/qqml.h>

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "core/async/observable.h"
#include "core/providers/providers.h"
#include "qcoro/qcorotask.h"
#include "shared/routing/route_table.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

class BackGuard;
class Router;

// One page of the root stack: the location it was opened at and the route it matched. It is also
// the handle that push() returns: `finished(result)` fires once, when the page leaves the stack
// (with the value given to pop(), or null when go() or replace() removed it). A page may guard its
// leaving with a BackGuard (app/routing/back_guard.h).
class RouteEntry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the router")
  Q_PROPERTY(QString location READ location CONSTANT)
  Q_PROPERTY(QString route READ routeName CONSTANT)
  Q_PROPERTY(QVariantMap parameters READ parameters CONSTANT)
  Q_PROPERTY(QVariantMap query READ query CONSTANT)

 public:
  // Built by the router; `match` is none for a location that matches no route ("notFound").
  RouteEntry(QString location, std::optional<RouteMatch> match, QObject* parent = nullptr);
  ~RouteEntry() override;

  const QString& location() const { return location_; }
  // The route's name ("splash", "shell", "movieDetails", …) or "notFound".
  QString routeName() const;
  // The decoded path parameters of the route's template (":id" → "id"); never the query's.
  QVariantMap parameters() const;
  // The decoded query parameters of the location, the first of a repeated name.
  QVariantMap query() const;
  const std::optional<RouteMatch>& match() const { return match_; }

  // The value the page leaves the stack with; null when it was removed without one. Stays
  // valid after the entry is gone.
  QFuture<QVariant> result() const { return result_; }

 Q_SIGNALS:
  void finished(const QVariant& result);

 private:
  friend class Router;
  friend class BackGuard;
  // Delivers the page's result once; later calls do nothing.
  void finish(const QVariant& result);
  // Whether the page may leave the stack now: its guard, if any, is asked (and told a refusal).
  bool mayLeave();

  QString location_;
  std::optional<RouteMatch> match_;
  QPromise<QVariant> promise_;
  QFuture<QVariant> result_;
  bool finished_ = false;
  QPointer<BackGuard> guard_;
};

// The application's navigation: one root stack of pages, the first of which is the splash. The
// tab shell is one page of that stack whatever branch it shows; its branches keep their own state
// in the shell's view. Every navigation first runs the account redirect: while no account is
// active, a location that needs one opens "/accounts" instead. A navigation that would take a
// guarded page off the stack first asks its guard, top page first; when one refuses, nothing
// changes. Lives on the UI thread for the whole run.
class Router : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the provider container")
  // The location shown: the top page's, or for the shell its current branch's path.
  Q_PROPERTY(QString location READ location NOTIFY locationChanged)
  Q_PROPERTY(bool canPop READ canPop NOTIFY locationChanged)
  // The shell's current branch, an index into the seven destinations.
  Q_PROPERTY(int branchIndex READ branchIndex NOTIFY branchIndexChanged)
  // The pages of the stack, bottom to top; the root view builds its pages from them once and then
  // follows stackChanged.
  Q_PROPERTY(QList<zelvo::RouteEntry*> entries READ entries NOTIFY stackChanged)

 public:
  // How the stack changed, for the view that mirrors it.
  enum class StackChange {
    // The new top was pushed over the old one.
    Push,
    // Pages above the new top were removed.
    Pop,
    // The old top was replaced by the new top.
    Replace,
    // The whole stack was replaced by the new top alone.
    Reset,
  };
  Q_ENUM(StackChange)

  explicit Router(const Observable<std::optional<QString>>& activeAccountId,
                  QObject* parent = nullptr);
  ~Router() override;

  QString location() const;
  bool canPop() const;
  int branchIndex() const;
  QList<RouteEntry*> entries() const;

  // Replaces the whole stack with the location. A shell location while the shell is at the bottom
  // of the stack keeps that shell page (and its branches) and only switches its branch.
  Q_INVOKABLE void go(const QString& location);
  // Pushes the location over the current page; the handle tells when it is popped. A shell
  // location while the shell is in the stack goes back to the shell and switches its branch
  // instead, and gives the shell's page (none when a page above it refused to leave).
  Q_INVOKABLE zelvo::RouteEntry* push(const QString& location);
  // Pops the top page with a result; false (and nothing happens) when only one page is left or
  // the top page refuses to leave. Also the way back of the back inputs (Alt+Left, the mouse's
  // back button, the platform's back key), which do nothing on the last page.
  Q_INVOKABLE bool pop(const QVariant& result = {});
  // Replaces the top page with the location (a shell location while the shell is in the stack:
  // as push).
  Q_INVOKABLE void replace(const QString& location);
  // A page's Back button: pops it, or goes to `whenLast` (the start, "/", unless a page names
  // another) when it is the only page.
  Q_INVOKABLE void back(const QString& whenLast = QStringLiteral("/"));
  // The shell's tab switch: another branch shows that branch as it was left; the current branch
  // again is reset to its root screen (branchReset).
  Q_INVOKABLE void goBranch(int index);

  // push(), awaited: the value the page was popped with, or null (also when nothing was pushed).
  QCoro::Task<QVariant> pushForResult(QString location);

 Q_SIGNALS:
  void locationChanged();
  void branchIndexChanged();
  // The current branch was selected again: its view goes back to its root screen.
  void branchReset(int index);
  // The stack changed; `top` is the page now on top.
  void stackChanged(zelvo::Router::StackChange change, zelvo::RouteEntry* top);

 private:
  // The location after the account redirect, read from the active account at this moment.
  QString redirected(const QString& location) const;
  RouteEntry* makeEntry(const QString& location);
  RouteEntry* shellEntry() const;
  // Whether the pages above `count` pages may leave the stack: asks their guards, top first, up
  // to the first refusal.
  bool mayLeaveAbove(std::size_t count);
  // Makes the shell page the top and shows the match's branch; false (and nothing happens) when
  // a page above the shell refuses to leave.
  bool returnToShell(const RouteMatch& match);
  // Removes the pages above `count` pages and finishes them with `result`, top first.
  std::vector<RouteEntry*> takeAbove(std::size_t count);
  void setBranch(int index);
  void announce(StackChange change, std::vector<RouteEntry*> removed, const QVariant& result);

  const Observable<std::optional<QString>>& activeAccountId_;
  std::vector<RouteEntry*> stack_;
  int branchIndex_ = 0;
  QString announcedLocation_;
  bool announcedCanPop_ = false;
};

// The program's router, made on first use and alive for the whole run.
extern const Provider<Router> appRouterProvider;

// Makes the container's router QML's singleton ZelvoRouter, made from the widget services of the
// engine (see ChromeInsetsForeign for why a foreign declaration).
struct RouterForeign {
  Q_GADGET
  QML_FOREIGN(zelvo::Router)
  QML_NAMED_ELEMENT(ZelvoRouter)
  QML_SINGLETON

 public:
  static Router* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

}  // namespace zelvo
