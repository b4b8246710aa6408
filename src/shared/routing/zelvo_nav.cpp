/*
 * Turns requests to open search, details or the player into pushes on the router, in two forms
 * that differ in how the page's result comes back. The free functions serve C++ and return the
 * task of pushForResult(), to be awaited. The singleton's methods serve QML and return the
 * RouteEntry from push(). Both take their locations from Routes, except the fixed "/search", so a
 * changed path must be changed in both forms only for search.
 */
#include "shared/routing/zelvo_nav.h"

#include <QQmlEngine>

#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "shared/widgets/widget_services.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

namespace ZelvoNav {

QCoro::Task<QVariant> openSearch(Router& router) {
  return router.pushForResult(u"/search"_s);
}

// Not a coroutine itself: the id is used up while the location is built, and the task handed on is
// the router's own.
QCoro::Task<QVariant> openSeries(Router& router, QString seriesId) {
  return router.pushForResult(Routes::seriesDetails(seriesId));
}

QCoro::Task<QVariant> openMovie(Router& router, QString movieId) {
  return router.pushForResult(Routes::movieDetails(movieId));
}

QCoro::Task<QVariant> playChannel(Router& router, QString channelId) {
  return router.pushForResult(Routes::playLive(channelId));
}

QCoro::Task<QVariant> playMovie(Router& router, QString movieId) {
  return router.pushForResult(Routes::playMovie(movieId));
}

QCoro::Task<QVariant> playEpisode(Router& router, QString seriesId, QString episodeId) {
  return router.pushForResult(Routes::playEpisode(seriesId, episodeId));
}

}  // namespace ZelvoNav

ZelvoNavSingleton::ZelvoNavSingleton(Router& router, QObject* parent)
    : QObject(parent), router_(router) {}

// The engine calls this to make its singleton and then owns the object, hence no parent. Only a
// reference to the container's router is kept, so that router must outlive the singleton.
ZelvoNavSingleton* ZelvoNavSingleton::create(QQmlEngine* qmlEngine, QJSEngine*) {
  return new ZelvoNavSingleton(WidgetServices::of(qmlEngine)->providers().get(appRouterProvider));
}

// Const although it navigates: router_ is a reference, so the push changes the router and not this
// object.
RouteEntry* ZelvoNavSingleton::openSearch() const {
  return router_.push(u"/search"_s);
}

RouteEntry* ZelvoNavSingleton::openSeries(const QString& seriesId) const {
  return router_.push(Routes::seriesDetails(seriesId));
}

RouteEntry* ZelvoNavSingleton::openMovie(const QString& movieId) const {
  return router_.push(Routes::movieDetails(movieId));
}

RouteEntry* ZelvoNavSingleton::playChannel(const QString& channelId) const {
  return router_.push(Routes::playLive(channelId));
}

RouteEntry* ZelvoNavSingleton::playMovie(const QString& movieId) const {
  return router_.push(Routes::playMovie(movieId));
}

RouteEntry* ZelvoNavSingleton::playEpisode(const QString& seriesId,
                                           const QString& episodeId) const {
  return router_.push(Routes::playEpisode(seriesId, episodeId));
}

}  // namespace zelvo
