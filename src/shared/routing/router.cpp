/*
 * Keeps the stack of open pages and moves between locations. A navigation to a location is
 * redirected if it lacks an account, matched to a route, put to the guards of the entries that
 * would leave, and only then applied to the stack. announce() comes last: it emits the signals and
 * completes the futures of the removed entries. At most one shell is on the stack; its tab lives
 * in branchIndex_, not in its entry, and opening a tab over an existing shell pops back to that
 * shell. The stack is never empty between navigations.
 */
#include "shared/routing/router.h"

#include <qcoro/qcorofuture.h>

#include <QJSEngine>
#include <QQmlEngine>
#include <QUrl>
#include <algorithm>

#include "data/session/session_providers.h"
#include "shared/routing/back_guard.h"
#include "shared/widgets/widget_services.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QString nameOf(RouteName route) {
  switch (route) {
    case RouteName::splash:
      return u"splash"_s;
    case RouteName::welcome:
      return u"welcome"_s;
    case RouteName::accounts:
      return u"accounts"_s;
    case RouteName::addAccount:
      return u"addAccount"_s;
    case RouteName::accountSetup:
      return u"accountSetup"_s;
    case RouteName::shell:
      return u"shell"_s;
    case RouteName::search:
      return u"search"_s;
    case RouteName::movieDetails:
      return u"movieDetails"_s;
    case RouteName::seriesDetails:
      return u"seriesDetails"_s;
    case RouteName::play:
      return u"play"_s;
    case RouteName::playEpisode:
      return u"playEpisode"_s;
    case RouteName::parentalSettings:
      return u"parentalSettings"_s;
    case RouteName::pin:
      return u"pin"_s;
    case RouteName::devFoundations:
      return u"devFoundations"_s;
    case RouteName::devGallery:
      return u"devGallery"_s;
    case RouteName::devData:
      return u"devData"_s;
  }
  return {};
}

// The decoded names of the query parameters of a location text, in their order.
QList<QString> queryNames(QStringView location) {
  // Location looks values up by name but does not list the names, so they are read from the text
  // again, split the same way as Location::parse does.
  QList<QString> names;
  const qsizetype start = location.indexOf(u'?');
  if (start < 0) {
    return names;
  }
  QStringView query = location.sliced(start + 1);
  if (const qsizetype fragment = query.indexOf(u'#'); fragment >= 0) {
    query = query.first(fragment);
  }
  for (const QStringView item : query.split(u'&', Qt::SkipEmptyParts)) {
    const qsizetype equals = item.indexOf(u'=');
    const QStringView name = equals < 0 ? item : item.first(equals);
    names.append(QUrl::fromPercentEncoding(name.toUtf8()));
  }
  return names;
}

// True also promises a destination, which callers dereference without checking.
bool isShell(const std::optional<RouteMatch>& match) {
  return match && match->route == RouteName::shell && match->destination;
}

int indexOf(AppDestination destination) {
  return int(std::find(kAppDestinations.begin(), kAppDestinations.end(), destination) -
             kAppDestinations.begin());
}

}  // namespace

RouteEntry::RouteEntry(QString location, std::optional<RouteMatch> match, QObject* parent)
    : QObject(parent),
      location_(std::move(location)),
      match_(std::move(match)),
      result_(promise_.future()) {
  promise_.start();
  // The router owns it; the handles QML holds never delete it.
  QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

RouteEntry::~RouteEntry() {
  // Completes the future with null if nothing did before, so an awaiting caller is not left
  // hanging.
  finish(QVariant());
}

QString RouteEntry::routeName() const {
  return match_ ? nameOf(match_->route) : u"notFound"_s;
}

QVariantMap RouteEntry::query() const {
  QVariantMap query;
  const Location location = match_ ? match_->location : Location::parse(location_);
  for (const QString& name : queryNames(location_)) {
    // The first of repeated names wins, as in Location::query: "?a=1&a=2" gives a = "1".
    if (!query.contains(name)) {
      query.insert(name, location.query(name).value_or(QString()));
    }
  }
  return query;
}

QVariantMap RouteEntry::parameters() const {
  QVariantMap parameters;
  if (match_) {
    for (auto parameter = match_->parameters.begin(); parameter != match_->parameters.end();
         ++parameter) {
      parameters.insert(parameter.key(), parameter.value());
    }
  }
  return parameters;
}

void RouteEntry::finish(const QVariant& result) {
  // The first result stands; the destructor's later call with null changes nothing.
  if (finished_) {
    return;
  }
  finished_ = true;
  promise_.addResult(result);
  promise_.finish();
  Q_EMIT finished(result);
}

bool RouteEntry::mayLeave() {
  return !guard_ || guard_->allowsLeaving();
}

Router::Router(const Observable<std::optional<QString>>& activeAccountId, QObject* parent)
    : QObject(parent), activeAccountId_(activeAccountId) {
  // The stack starts with the splash, because location() reads the top entry and needs one.
  stack_.push_back(makeEntry(u"/"_s));
  announcedLocation_ = location();
}

Router::~Router() {
  // Whoever still awaits a page hears null.
  const std::vector<RouteEntry*> entries = std::exchange(stack_, {});
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    (*entry)->finish(QVariant());
  }
}

QString Router::location() const {
  const RouteEntry* top = stack_.back();
  if (isShell(top->match())) {
    // Switching tabs leaves the shell's entry as it was, so its own text may name an older tab.
    return pathOf(kAppDestinations[std::size_t(branchIndex_)]);
  }
  return top->location();
}

bool Router::canPop() const {
  return stack_.size() > 1;
}

int Router::branchIndex() const {
  return branchIndex_;
}

QList<RouteEntry*> Router::entries() const {
  return QList<RouteEntry*>(stack_.begin(), stack_.end());
}

void Router::go(const QString& location) {
  const QString target = redirected(location);
  const std::optional<RouteMatch> match = matchRoute(Location::parse(target));
  // Only a shell at the bottom is reused, since going elsewhere must leave nothing beneath the
  // target.
  if (isShell(match) && isShell(stack_.front()->match())) {
    returnToShell(*match);
    return;
  }
  // Asked before anything is created or changed, so a refusal leaves the stack and the branch
  // untouched.
  if (!mayLeaveAbove(0)) {
    return;
  }
  RouteEntry* entry = makeEntry(target);
  if (isShell(match)) {
    setBranch(indexOf(*match->destination));
  }
  std::vector<RouteEntry*> removed = takeAbove(0);
  stack_.push_back(entry);
  announce(StackChange::Reset, std::move(removed), QVariant());
}

RouteEntry* Router::push(const QString& location) {
  const QString target = redirected(location);
  const std::optional<RouteMatch> match = matchRoute(Location::parse(target));
  // Here a shell anywhere on the stack is reused, and the caller gets its existing entry, or null
  // when a guard above it refuses.
  if (isShell(match) && shellEntry()) {
    return returnToShell(*match) ? shellEntry() : nullptr;
  }
  RouteEntry* entry = makeEntry(target);
  if (isShell(match)) {
    setBranch(indexOf(*match->destination));
  }
  stack_.push_back(entry);
  announce(StackChange::Push, {}, QVariant());
  return entry;
}

bool Router::pop(const QVariant& result) {
  // Keeping all but one asks only the top entry; the last entry on the stack is never popped.
  if (!canPop() || !mayLeaveAbove(stack_.size() - 1)) {
    return false;
  }
  announce(StackChange::Pop, takeAbove(stack_.size() - 1), result);
  return true;
}

void Router::replace(const QString& location) {
  const QString target = redirected(location);
  const std::optional<RouteMatch> match = matchRoute(Location::parse(target));
  if (isShell(match) && shellEntry()) {
    returnToShell(*match);
    return;
  }
  if (!mayLeaveAbove(stack_.size() - 1)) {
    return;
  }
  RouteEntry* entry = makeEntry(target);
  if (isShell(match)) {
    setBranch(indexOf(*match->destination));
  }
  std::vector<RouteEntry*> removed = takeAbove(stack_.size() - 1);
  stack_.push_back(entry);
  // The size is read after the push: 1 means the only entry was replaced, which is announced as a
  // reset.
  announce(stack_.size() == 1 ? StackChange::Reset : StackChange::Replace, std::move(removed),
           QVariant());
}

void Router::back(const QString& whenLast) {
  if (canPop()) {
    pop();
  } else {
    go(whenLast);
  }
}

void Router::goBranch(int index) {
  if (index < 0 || index >= int(kAppDestinations.size())) {
    return;
  }
  const QString path = pathOf(kAppDestinations[std::size_t(index)]);
  // The active account may have gone since the shell was opened.
  if (redirected(path) != path) {
    go(path);
    return;
  }
  // Choosing the current tab again changes no state and only tells listeners to reset that tab.
  if (index == branchIndex_) {
    Q_EMIT branchReset(index);
    return;
  }
  setBranch(index);
  // A pop with nothing removed makes announce() skip stackChanged and report just the new
  // location.
  announce(StackChange::Pop, {}, QVariant());
}

QCoro::Task<QVariant> Router::pushForResult(QString location) {
  const RouteEntry* entry = push(location);
  if (!entry) {
    co_return QVariant();
  }
  // The future is held apart from the entry, which is deleted after it finishes and may be gone
  // when the wait ends. If the push returned to an existing shell, the wait lasts until that shell
  // leaves the stack.
  const QFuture<QVariant> result = entry->result();
  const QVariant value = co_await result;
  co_return value;
}

QString Router::redirected(const QString& location) const {
  const bool hasActiveAccount = activeAccountId_.value().has_value();
  return accountRedirect(Location::parse(location), hasActiveAccount).value_or(location);
}

RouteEntry* Router::makeEntry(const QString& location) {
  return new RouteEntry(location, matchRoute(Location::parse(location)), this);
}

RouteEntry* Router::shellEntry() const {
  const auto found = std::find_if(stack_.begin(), stack_.end(),
                                  [](const RouteEntry* entry) { return isShell(entry->match()); });
  return found == stack_.end() ? nullptr : *found;
}

bool Router::mayLeaveAbove(std::size_t count) {
  // Walks from the top down to the lowest `count` entries: with four entries and a count of 1, the
  // upper three are asked. The first refusal ends the walk, so guards below it neither hear the
  // question nor emit `refused`.
  const auto kept = stack_.rend() - qsizetype(count);
  return std::all_of(stack_.rbegin(), kept, [](RouteEntry* entry) { return entry->mayLeave(); });
}

bool Router::returnToShell(const RouteMatch& match) {
  // Callers have checked that a shell is on the stack; without one, the index would be the stack's
  // size.
  const std::size_t shell =
      std::size_t(std::find(stack_.begin(), stack_.end(), shellEntry()) - stack_.begin());
  if (!mayLeaveAbove(shell + 1)) {
    return false;
  }
  setBranch(indexOf(*match.destination));
  announce(StackChange::Pop, takeAbove(shell + 1), QVariant());
  return true;
}

std::vector<RouteEntry*> Router::takeAbove(std::size_t count) {
  // Removed entries come back top first: taking above 1 from a, b, c, d gives d, c, b and leaves
  // a. A count of 0 empties the stack, so the caller must push before anything reads location().
  std::vector<RouteEntry*> removed(stack_.begin() + qsizetype(count), stack_.end());
  std::reverse(removed.begin(), removed.end());
  stack_.resize(count);
  return removed;
}

void Router::setBranch(int index) {
  if (index == branchIndex_) {
    return;
  }
  branchIndex_ = index;
  Q_EMIT branchIndexChanged();
}

void Router::announce(StackChange change, std::vector<RouteEntry*> removed,
                      const QVariant& result) {
  if (change != StackChange::Pop || !removed.empty()) {
    Q_EMIT stackChanged(change, stack_.back());
  }
  // Compared with what was last announced, so listeners hear one signal only when the location or
  // the ability to pop differs.
  if (location() != announcedLocation_ || canPop() != announcedCanPop_) {
    announcedLocation_ = location();
    announcedCanPop_ = canPop();
    Q_EMIT locationChanged();
  }
  // The stack is settled before anyone hears of a result, so an awaiting caller may navigate.
  for (RouteEntry* entry : removed) {
    entry->finish(result);
    // Deletion waits for the event loop, because code still running on this call stack may hold
    // the entry.
    entry->deleteLater();
  }
}

const Provider<Router> appRouterProvider{[](Providers& providers) {
  return std::make_shared<Router>(providers.get(activeAccountIdProvider));
}};

Router* RouterForeign::create(QQmlEngine* qmlEngine, QJSEngine*) {
  Router& router = WidgetServices::of(qmlEngine)->providers().get(appRouterProvider);
  // The container owns it; QML must never delete it.
  QJSEngine::setObjectOwnership(&router, QJSEngine::CppOwnership);
  return &router;
}

}  // namespace zelvo
