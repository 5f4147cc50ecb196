/*
 * Stores GDI objects in numbered slots. An index is in free_ exactly when its slot is empty, and
 * the constructor, add and remove all keep it so. The set is ordered, so add takes its first
 * element without a search; remove never shrinks the table.
 */
#include "platform/wmf/objects.h"

#include <algorithm>

namespace wmf {

ObjectTable::ObjectTable(std::size_t declared) : slots_(std::min(declared, kMaxSlots)) {
  for (std::size_t i = 0; i < slots_.size(); ++i) free_.insert(i);
}

bool ObjectTable::add(GdiObject object) {
  // The header's count is a hint: tables that outgrow it grow, up to the cap.
  if (free_.empty()) {
    if (slots_.size() >= kMaxSlots) return false;
    free_.insert(slots_.size());
    slots_.emplace_back();
  }
  const std::size_t index = *free_.begin();
  free_.erase(free_.begin());
  slots_[index] = std::move(object);
  return true;
}

const GdiObject* ObjectTable::find(std::size_t index) const {
  if (index >= slots_.size() || !slots_[index]) return nullptr;
  return &*slots_[index];
}

bool ObjectTable::remove(std::size_t index) {
  if (index >= slots_.size() || !slots_[index]) return false;
  slots_[index].reset();
  free_.insert(index);
  return true;
}

}  // namespace wmf
