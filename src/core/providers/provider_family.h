#pragma once

#include <concepts>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <variant>

#include "core/providers/providers.h"

namespace zelvo {

// How long a member of a provider family lives.
enum class MemberLife {
  // From its first read until the container goes: a second read gets the same value at once.
  kept,
  // While someone holds it: the member goes when its last holder lets go, and the next read makes
  // a fresh one.
  autoDisposed,
};

// A value that can end in failure, such as a one-shot request: `failed()` is true once it has.
template <typename T>
concept Failable = requires(const T& value) {
  { value.failed() } -> std::convertible_to<bool>;
};

// One shared value per key (per content kind, per movie, per series), made on first read by the
// family's factory and kept in the container of the read:
//
//   inline const ProviderFamily<Details, QString> detailsProvider{
//       MemberLife::kept,
//       [](Providers& providers, const QString& id) { return std::make_shared<Details>(...); }};
//   std::shared_ptr<Details> details = detailsProvider.get(providers, id);
//
// The contract:
// - Reads of one key get the same member while it lives; other keys get members of their own.
// - Kept members live until the container goes, which destroys each before the values that it
//   read while it was made; auto-disposed ones go when the last holder of the shared_ptr lets go
//   (even after the container is gone), so they hold what they use (providers.share).
// - A member that has failed (a Failable value whose failed() is true) is not kept: the next read
//   of its key makes a new one, while those who hold the failed one keep it (a failed kept member
//   stays in the container until it goes). So a request that failed once is asked again on the
//   next visit instead of hiding its answer until restart.
// - A factory that throws stores nothing; a factory that reads its own key again is an error
//   (std::logic_error).
// Keys are ordered (std::map). Declare families as constants at namespace scope; used from one
// thread, like the container.
template <typename T, typename Key>
class ProviderFamily {
 public:
  using Factory = std::function<std::shared_ptr<T>(Providers&, const Key&)>;

  ProviderFamily(MemberLife life, Factory create)
      : life_(life), create_(std::move(create)), members_{[](Providers&) {
          return std::make_shared<Members>();
        }} {}
  ProviderFamily(const ProviderFamily&) = delete;
  ProviderFamily& operator=(const ProviderFamily&) = delete;

  std::shared_ptr<T> get(Providers& providers, const Key& key) const {
    std::shared_ptr<Members> members = providers.share(members_);
    return life_ == MemberLife::kept ? members->kept(providers, key, create_)
                                     : members->held(providers, key, create_);
  }

 private:
  // The members of one container.
  class Members : public std::enable_shared_from_this<Members> {
   public:
    // A kept member is a value of the container itself, made through a provider of its own, so
    // that the container destroys it before the values it read while it was made. A failed
    // member's provider is set aside (its value stays in the container for those who hold it) and
    // a new provider makes the key's next member.
    std::shared_ptr<T> kept(Providers& providers, const Key& key, const Factory& create) {
      if (auto found = keptBy_.find(key); found != keptBy_.end()) {
        std::shared_ptr<T> member = providers.share(*found->second);
        if (!hasFailed(*member)) {
          return member;
        }
      }
      const Provider<T>& provider = keptProviders_.emplace_back(
          Provider<T>{[create, key](Providers& container) { return create(container, key); }});
      keptBy_.insert_or_assign(key, &provider);
      return providers.share(provider);
    }

    // An auto-disposed member is handed out with a hold that forgets it when its last holder
    // lets go.
    std::shared_ptr<T> held(Providers& providers, const Key& key, const Factory& create) {
      if (auto found = heldBy_.find(key); found != heldBy_.end()) {
        if (std::shared_ptr<T> member = found->second.member.lock();
            member && !hasFailed(*member)) {
          return member;
        }
      }
      if (!underConstruction_.insert(key).second) {
        throw std::logic_error("a provider family's member reads itself");
      }
      std::shared_ptr<T> made;
      try {
        made = create(providers, key);
      } catch (...) {
        underConstruction_.erase(key);
        throw;
      }
      underConstruction_.erase(key);
      T* const raw = made.get();
      std::shared_ptr<T> handed(
          raw, [members = this->weak_from_this(), key, made = std::move(made)](T*) mutable {
            if (std::shared_ptr<Members> owner = members.lock()) {
              owner->forget(key, made.get());
            }
            made.reset();
          });
      heldBy_.insert_or_assign(key, Held{.member = handed, .raw = raw});
      return handed;
    }

   private:
    struct Held {
      std::weak_ptr<T> member;
      const T* raw;  // tells a newer member of the key from the one being let go
    };

    static bool hasFailed(const T& member) {
      if constexpr (Failable<T>) {
        return member.failed();
      } else {
        return false;
      }
    }

    void forget(const Key& key, const T* raw) {
      if (auto found = heldBy_.find(key); found != heldBy_.end() && found->second.raw == raw) {
        heldBy_.erase(found);
      }
    }

    // Never shrinks: the container keys its values by these providers' addresses.
    std::list<Provider<T>> keptProviders_;
    std::map<Key, const Provider<T>*> keptBy_;
    std::map<Key, Held> heldBy_;
    std::set<Key> underConstruction_;
  };

  MemberLife life_;
  Factory create_;
  Provider<Members> members_;
};

// One shared value that lives while someone holds it: an auto-disposed family of a single member.
template <typename T>
class DisposableProvider {
 public:
  explicit DisposableProvider(std::function<std::shared_ptr<T>(Providers&)> create)
      : family_(MemberLife::autoDisposed,
                [create = std::move(create)](Providers& providers, const std::monostate&) {
                  return create(providers);
                }) {}

  std::shared_ptr<T> get(Providers& providers) const { return family_.get(providers, {}); }

 private:
  ProviderFamily<T, std::monostate> family_;
};

}  // namespace zelvo
