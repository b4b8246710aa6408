#pragma once

#include <functional>
#include <utility>

namespace zelvo {

// A property setter's common step: stores `value` in `field` and emits each of the object's
// notify signals, only when the value differs. Gives whether it changed.
//
//   assignIfChanged(*this, locked_, locked, &Model::lockedChanged, &Model::canLeaveChanged);
template <class Object, class T, class... Signals>
bool assignIfChanged(Object& object, T& field, T value, Signals... notify) {
  if (field == value) {
    return false;
  }
  field = std::move(value);
  (std::invoke(notify, object), ...);
  return true;
}

}  // namespace zelvo
