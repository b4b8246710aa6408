#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zelvo {

class Providers;

// A named way to make one shared value of the program (the database, the HTTP client, a
// repository). Declare each as a constant at namespace scope:
//
//   inline const Provider<HttpClient> httpClientProvider{
//       [](Providers& providers) { return std::make_shared<HttpClient>(...); }};
//
// The factory may read other providers through the container it is given.
template <typename T>
struct Provider {
  std::function<std::shared_ptr<T>(Providers&)> create;
};

// The dependency container: makes each provider's value on first use and keeps it until the
// container goes; values are destroyed in the reverse order of their creation. A value can be
// replaced before first use (the application does so for the preferences store; tests do so for
// anything they want to control). Used from one thread.
class Providers {
 public:
  Providers() = default;
  Providers(const Providers&) = delete;
  Providers& operator=(const Providers&) = delete;
  ~Providers() {
    while (!creationOrder_.empty()) {
      values_.erase(creationOrder_.back());
      creationOrder_.pop_back();
    }
  }

  template <typename T>
  T& get(const Provider<T>& provider) {
    return *share(provider);
  }

  // The same value, for a service that keeps its collaborator alive itself.
  template <typename T>
  std::shared_ptr<T> share(const Provider<T>& provider) {
    const Key key = &provider;
    if (auto found = values_.find(key); found != values_.end()) {
      return std::static_pointer_cast<T>(found->second);
    }
    if (!underConstruction_.insert(key).second) {
      throw std::logic_error("providers depend on each other in a cycle");
    }
    std::shared_ptr<T> value;
    try {
      value = provider.create(*this);
    } catch (...) {
      underConstruction_.erase(key);
      throw;
    }
    underConstruction_.erase(key);
    store(key, value);
    return value;
  }

  // Replaces the provider's value; only before anything has read it.
  template <typename T>
  void override(const Provider<T>& provider, std::shared_ptr<T> value) {
    if (values_.contains(&provider)) {
      throw std::logic_error("a provider is overridden after its value was made");
    }
    store(&provider, std::move(value));
  }

 private:
  using Key = const void*;

  void store(Key key, std::shared_ptr<void> value) {
    values_.emplace(key, std::move(value));
    creationOrder_.push_back(key);
  }

  std::unordered_map<Key, std::shared_ptr<void>> values_;
  std::vector<Key> creationOrder_;
  std::unordered_set<Key> underConstruction_;
};

}  // namespace zelvo
