/*
 * Gives each object a slot and a generation number, and nulls its handles by moving the slot's
 * generation on.
 */
#include "engine/scene/object.hpp"

#include <stdexcept>

namespace engine {

constinit std::uint32_t* detail::slotGenerations = nullptr;

void detail::ThrowNullRef() { throw std::logic_error("A null or destroyed object was used."); }

namespace {

struct SlotTable {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> vacant;
};

// Never freed: static objects may end after any other static.
SlotTable& Slots() {
  static auto* const table = new SlotTable;
  return *table;
}

}  // namespace

Object::Object() {
  SlotTable& slots = Slots();
  if (slots.vacant.empty()) {
    // Generations start at 1, since 0 marks a null handle.
    slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // Growth may have moved the array.
    detail::slotGenerations = slots.generations.data();
  }
  _handle = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
  slots.vacant.pop_back();
}

Object::~Object() { Retire(); }

// The destructor calls this again; the early return keeps the slot from being listed vacant twice.
void Object::Retire() {
  if (!_handle.IsAlive()) return;
  ++Slots().generations[_handle.slot];
  Slots().vacant.push_back(_handle.slot);
}

}  // namespace engine
