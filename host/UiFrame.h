#pragma once
// The UI tree for the page's renderer, written as 32-bit words into one buffer that
// the page reads in place from the module's memory (web/uiframe.js): the whole tree
// once, then each frame only the nodes that changed. No text is built and none
// parsed: a frame costs what changed in it.
//
// The layout, in little-endian words. A string is its length in bytes, then its
// UTF-8 bytes, padded with zeros to a whole word. A float is a 32-bit float.
//   header:  the node count, the header bits (kHasCamera...), then the camera's x, y
//            and orthographic size
//   a node:  its number, its bits (kActive..., and its kind's code from kKindShift
//            up), then
//            when kIntroduced: its id (the number stands for the id from then on)
//            when kInTree: its name, its parent's number + 1 (0 for none), its style
//                          and its tag (empty when it has none)
//            when kPos: x, y, z; when kScale: x, y, z
//            by kind: text: its text, its colour (r, g, b, a); image: its colour and
//            fill; sprite: its colour; animator: its state and the time it began (a
//            double, low word first); log: the index of the first bubble sent (among
//            every bubble the log was given, kept or not), how many follow, their
//            texts, and its content's width and height.
// A node's number is its place in the world's order (parents come before their
// children). A tree introduces every node; a node made after it is introduced in
// every frame that sends it.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/Input.h"
#include "host/World.h"

namespace host {

namespace ui {
class ScrollLog;
}

// What a frame reports besides its nodes.
struct UiFrameStatus {
    const Camera* camera = nullptr;  // none: the header says so
    bool storage = false;            // the storage took the last write
    bool quit = false;               // the game asked to quit
    bool saved = false;              // a save was made in these frames
};

class UiFrame {
public:
    // Header bits.
    static constexpr std::uint32_t kHasCamera = 1, kStorage = 2, kQuit = 4, kSaved = 8;
    // A node's bits; its kind's code is above them.
    static constexpr std::uint32_t kActive = 1, kInteractable = 2, kPos = 4, kScale = 8, kIntroduced = 16,
                                   kInTree = 32;
    static constexpr int kKindShift = 8;
    // The kinds by their code.
    static constexpr std::string_view kKinds[] = {"object", "text",   "button",  "image",
                                                  "log",    "sprite", "animator"};

    // Every node of the world with all its fields. The bytes stay valid until the
    // next call; they begin on a word (on the heap, where the allocator aligns).
    std::string_view Tree(const World& world, const UiFrameStatus& status);
    // The same tree in two parts, for a first draw that shows the screen before the
    // rest is read: first every root and every node whose parent shows (is active
    // in the hierarchy), then, by the next call, the others. Each part is in the
    // world's order and holds all the siblings of its nodes. Nothing may change the
    // world between the two.
    std::string_view TreeShown(const World& world, const UiFrameStatus& status);
    std::string_view TreeHidden(const UiFrameStatus& status);
    // The given nodes' current state, as in Tree without the fields that never
    // change (name, parent, style, tag).
    std::string_view Changes(const std::vector<Object*>& changed, const UiFrameStatus& status);

private:
    void Header(std::size_t count, const UiFrameStatus& status);
    void Node(const Object& o, bool inTree);
    void Log(const ui::ScrollLog& log, std::uint32_t number);
    // Starts the buffer again. It keeps what it had grown to: a frame's few nodes
    // are written without growing it.
    void Restart() {
        at_ = bytes_.data();
        end_ = at_ + bytes_.size();
    }
    // Room for `size` more bytes, and where they go. Written in place wherever it is
    // called (a frame calls it for every field), growing the buffer apart.
    [[gnu::always_inline]] char* Grow(std::size_t size) {
        if (static_cast<std::size_t>(end_ - at_) < size) Enlarge(size);
        char* at = at_;
        at_ += size;
        return at;
    }
    void Enlarge(std::size_t size);
    // The bytes written, as the buffer.
    std::string_view Written();
    // Appends `size` bytes as they lie in memory (floats, a colour, a double), padded
    // with zeros to whole words.
    [[gnu::always_inline]] void Bytes(const void* data, std::size_t size) {
        const std::size_t padded = (size + 3) & ~std::size_t{3};
        char* at = Grow(padded);
        if (padded != size) std::memset(at + padded - sizeof(std::uint32_t), 0, sizeof(std::uint32_t));
        std::memcpy(at, data, size);
    }
    [[gnu::always_inline]] void Word(std::uint32_t w) { std::memcpy(Grow(sizeof w), &w, sizeof w); }
    void String(std::string_view s) {
        Word(static_cast<std::uint32_t>(s.size()));
        Bytes(s.data(), s.size());
    }

    // The frame's bytes: a string, whose code the module has anyway; at_ is where
    // the next byte goes, end_ the end of the room.
    std::string bytes_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    // How many nodes the last tree had: the page knows their numbers. A node's
    // number is its index in the world.
    std::size_t treeSize_ = 0;
    std::vector<const Object*> hidden_;     // the second part of a tree in two
    std::vector<std::size_t> sentBubbles_;  // by a log's number: how many the page has
};

}  // namespace host
