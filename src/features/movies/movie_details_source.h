#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/providers/providers.h"
#include "data/models/catalog_records.h"
#include "features/common/account_request.h"

namespace zelvo {

// Where the movie screens get a film's details from the server: the answer for the active account,
// none for accounts without details. The screens hold what they are given for as long as they
// show it.
class MovieDetailsSource {
 public:
  using Details = AccountRequest<std::optional<MovieDetails>>;

  virtual ~MovieDetailsSource() = default;

  virtual std::shared_ptr<const Details> details(const QString& movieId) = 0;
};

// The shared details of the feature providers (movieDetailsProvider).
extern const Provider<MovieDetailsSource> movieDetailsSourceProvider;

// The details `request` holds: none while it runs, when it failed and for accounts without any.
const MovieDetails* answeredDetails(const MovieDetailsSource::Details* request);

}  // namespace zelvo
