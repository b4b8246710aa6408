#pragma once

#include <QString>

#include "core/providers/providers.h"

// The account the home benchmarks open: 100,000 movies, 20,000 series and 200,000 channels, a
// dozen films under way or watched and a dozen favourites, films and channels in turn.

namespace zelvo::bench {

inline constexpr char16_t kHomeAccountId[] = u"account";

// Points the container's files at `folder` (one that outlives the container) and keeps its
// secrets in memory.
void useHomeFolder(Providers& providers, const QString& folder);

// Writes the account into the container's database and makes it the active one.
void writeHomeAccount(Providers& providers);

}  // namespace zelvo::bench
