// A table of objects addressed by handles that stay safe when stale.
//
// A handle's value is (tag << 56) | (generation << 32) | (index + 1). Freeing a slot bumps its
// generation, so an old handle to a reused slot no longer matches and Get() returns null instead
// of another object. The tag keeps handles of different tables apart (an HDC is never a window).
// The tables belong to the user-interface thread and are not locked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

template <class Object, class Handle, unsigned Tag>
class HandleTable {
  static_assert(Tag > 0 && Tag < 128, "tag must fit in 7 bits");

 public:
  Handle Add(std::unique_ptr<Object> object) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back(Slot{});
    }
    slots_[index].object = std::move(object);
    return Encode(index, slots_[index].generation);
  }

  Object* Get(Handle handle) const {
    const Slot* slot = Find(handle);
    return slot ? slot->object.get() : nullptr;
  }

  // Takes the object out of the table; the handle and all copies of it become stale.
  std::unique_ptr<Object> Remove(Handle handle) {
    Slot* slot = const_cast<Slot*>(Find(handle));
    if (!slot) return nullptr;
    std::unique_ptr<Object> object = std::move(slot->object);
    slot->generation = (slot->generation + 1) & kGenerationMask;
    free_.push_back(static_cast<std::uint32_t>(slot - slots_.data()));
    return object;
  }

  // Visits every live object; the visitor must not add or remove entries.
  template <class Visitor>
  void ForEach(Visitor&& visit) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].object) visit(Encode(static_cast<std::uint32_t>(i), slots_[i].generation), *slots_[i].object);
    }
  }

  std::size_t LiveCount() const { return slots_.size() - free_.size(); }

  static bool HasTag(const void* handle) {
    return (reinterpret_cast<std::uintptr_t>(handle) >> 56) == Tag;
  }

 private:
  static constexpr std::uint32_t kGenerationMask = 0xFFFFFF;

  struct Slot {
    std::unique_ptr<Object> object;
    std::uint32_t generation = 1;
  };

  static Handle Encode(std::uint32_t index, std::uint32_t generation) {
    std::uint64_t value = (std::uint64_t{Tag} << 56) | (std::uint64_t{generation} << 32) | (std::uint64_t{index} + 1);
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(value));
  }

  const Slot* Find(Handle handle) const {
    std::uint64_t value = reinterpret_cast<std::uintptr_t>(handle);
    if ((value >> 56) != Tag) return nullptr;
    std::uint32_t low = static_cast<std::uint32_t>(value);
    if (low == 0 || low > slots_.size()) return nullptr;
    const Slot& slot = slots_[low - 1];
    if (!slot.object || slot.generation != ((value >> 32) & kGenerationMask)) return nullptr;
    return &slot;
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace plat
