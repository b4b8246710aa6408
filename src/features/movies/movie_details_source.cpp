/*
 * Serves film details from the shared provider family, so holders of the same film id can share
 * one request, and unwraps an answer into a plain pointer.
 */
#include "features/movies/movie_details_source.h"

#include "features/common/feature_providers.h"

namespace zelvo {
namespace {

class SharedMovieDetails final : public MovieDetailsSource {
 public:
  explicit SharedMovieDetails(Providers& providers) : providers_(providers) {}

  std::shared_ptr<const Details> details(const QString& movieId) override {
    return movieDetailsProvider.get(providers_, movieId);
  }

 private:
  Providers& providers_;
};

}  // namespace

const Provider<MovieDetailsSource> movieDetailsSourceProvider{
    [](Providers& providers) { return std::make_shared<SharedMovieDetails>(providers); }};

const MovieDetails* answeredDetails(const MovieDetailsSource::Details* request) {
  // Two layers are checked: whether an answer exists, then whether it contains details. The
  // returned pointer refers into the request's value.
  if (request == nullptr || !request->value() || !*request->value()) {
    return nullptr;
  }
  return &**request->value();
}

}  // namespace zelvo
