#include "platform/base/ref.h"

#include "platform/base/log.h"

#include <vector>

namespace orbly {
namespace {

struct SlotTable {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free_slots;
};

// Never destroyed: a Ref in a static may be read after every other static has gone.
SlotTable& Slots() {
  static auto* const table = new SlotTable;
  return *table;
}

}  // namespace

Tracked::Tracked() {
  SlotTable& table = Slots();
  if (table.free_slots.empty()) {
    table.free_slots.push_back(static_cast<std::uint32_t>(table.generations.size()));
    table.generations.push_back(0);
    generations_ = table.generations.data();
  }
  slot_ = table.free_slots.back();
  table.free_slots.pop_back();
}

Tracked::~Tracked() {
  ExpireRefs();
  Slots().free_slots.push_back(slot_);
}

void Tracked::FailOnNullRef() {
  Fatal("A reference was followed although its object is gone or was never set");
}

}  // namespace orbly
