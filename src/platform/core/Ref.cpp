/*
 * Gives each Referent a slot in one table, where AnyRef looks its target up by slot and
 * generation. Expiring raises the slot's generation and puts it on a free list, so references to
 * the old target stay empty after the slot is reused.
 */
#include "platform/core/Ref.h"

#include <utility>

#include "platform/core/Log.h"

namespace ct {
namespace {

uint32_t firstFreeSlot = 0;

}  // namespace

Referent::Referent() {
    // Never freed, since references are still read while statics are destroyed. Slot 0 stands for "empty".
    static auto& table = *new std::vector<AnyRef::Slot>(1);
    if (firstFreeSlot == 0) {
        slot = static_cast<uint32_t>(table.size());
        table.emplace_back();
        // Growing may move the table, and references read it through this pointer.
        AnyRef::slots = table.data();
    } else {
        slot = std::exchange(firstFreeSlot, table[firstFreeSlot].nextFree);
    }
    table[slot].target = this;
    generation = table[slot].generation;
}

Referent::~Referent() { Expire(); }

Referent* Referent::Process() {
    static Referent* const process = new Referent;
    return process;
}

void Referent::Expire() {
    // A second call finds slot 0 and does nothing, so a derived class may expire early.
    if (slot == 0) return;
    AnyRef::slots[slot] = {nullptr, generation + 1, firstFreeSlot};
    firstFreeSlot = std::exchange(slot, 0);
}

void AnyRef::ThrowEmpty(const std::type_info& type) {
    throw TracedError("An empty Ref<" + Demangle(type.name()) + "> was used");
}

}  // namespace ct
