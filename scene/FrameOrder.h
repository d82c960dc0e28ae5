#pragma once
// The order in which the game's behaviours run within a frame: the order in which
// the scene attaches them. One list, in FrameOrder.cpp, each slot saying which
// rule needs it; every screen's wiring attaches its behaviours from it.
#include <cstddef>
#include <span>
#include <vector>

namespace host {
class Behaviour;
}

namespace scene {

class Wiring;

// A slot of the list. The rule that puts it where it is goes in a comment above
// it: the reasons are for whoever reads the list, not for the page to download.
struct FrameSlot {
    const char* behaviour;  // the class it attaches
    void (*attach)(Wiring&);
    // Names what the slot's polling rules read, for their gates (Gates.h); null
    // for behaviours that run every frame.
    void (*gate)(Wiring&, std::span<host::Behaviour* const>) = nullptr;
};

std::span<const FrameSlot> FrameOrder();

// What one slot attached: its behaviours are the world's registered behaviours
// [first, first + count).
struct SlotRun {
    const char* behaviour;
    std::size_t first;
    std::size_t count;
};

// Attaches every behaviour, slot by slot, and stops at the first slot that misses
// a node (the wiring then holds the error); then sets up the gates of the slots
// that have them. Returns what each slot attached.
std::vector<SlotRun> AttachInFrameOrder(Wiring& w);

}  // namespace scene
