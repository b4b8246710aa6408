#pragma once

#include <QVariant>
#include <QVariantList>

namespace zelvo {

// Values for a view-model's list property: each value wrapped as itself, in order, so that QML
// reads a list of gadgets (`modelData.label`).
template <typename Values>
QVariantList variantListOf(const Values& values) {
  QVariantList variants;
  variants.reserve(values.size());
  for (const auto& value : values) {
    variants.append(QVariant::fromValue(value));
  }
  return variants;
}

}  // namespace zelvo
