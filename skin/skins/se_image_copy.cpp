/*
 * Keeps a per-thread stack of copy scopes, chained through outer_. CopyOf searches only the
 * innermost scope.
 */
#include "skin/skins/se_image_copy.h"

#include <algorithm>

namespace se {

namespace {

thread_local TSeImageCopyScope* t_current = nullptr;

}  // namespace

TSeImageCopyScope::TSeImageCopyScope(const te::TteBitmapList& originals, const te::TteBitmapList& copies)
    : outer_(t_current) {
  // Lists of unequal length are paired only up to the shorter one.
  const int count = std::min(originals.Count(), copies.Count());
  pairs_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) pairs_.emplace_back(originals.GetImage(i), copies.GetImage(i));
  t_current = this;
}

// Scopes must end in reverse order of creation, because each destructor reinstates the scope that
// was current when it was built.
TSeImageCopyScope::~TSeImageCopyScope() { t_current = outer_; }

const te::TteBitmap* TSeImageCopyScope::CopyOf(const te::TteBitmap* original) {
  if (t_current == nullptr || original == nullptr) return nullptr;
  for (const auto& [from, to] : t_current->pairs_) {
    if (from == original) return to;
  }
  return nullptr;
}

}  // namespace se
