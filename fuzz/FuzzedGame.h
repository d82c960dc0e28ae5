#pragma once
// What both fuzz targets do with a game they could build: begin it, then play a
// little with presses picked from the input, and stop the run (a finding) if a
// number of the game is no longer finite or nothing is left to press.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/Ui.h"
#include "scene/Game.h"

namespace fuzz {

inline void Finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// The game gives every saved value its sense and its screens a way on as it begins.
inline std::string Begin(scene::Game& game) {
    game.world().devLog().SetSink([](const std::string&) {});
    return game.Begin();
}

inline void ExpectEveryNumberFinite(scene::Game& game) {
    const nlohmann::json state = nlohmann::json::parse(game.world().saveStore().StateJson(), nullptr, false);
    if (state.is_discarded()) Finding("the state is not JSON");
    for (const auto& [key, value] : state.items())
        if (value.is_null()) Finding(key + " is not finite");
}

// What a player can press now: while a panel covers the screen, only what is on it.
inline std::vector<host::ui::Button*> Pressable(host::World& world) {
    std::vector<const host::Object*> panels;
    for (const host::Object* o : world.objects())
        if ((" " + o->style + " ").find(" modal ") != std::string::npos && o->activeInHierarchy())
            panels.push_back(o);
    auto onAPanel = [&panels](const host::Object* o) {
        for (; o; o = o->parent())
            for (const host::Object* panel : panels)
                if (o == panel) return true;
        return false;
    };
    std::vector<host::ui::Button*> buttons;
    for (host::Object* o : world.objects())
        if (auto* b = dynamic_cast<host::ui::Button*>(o);
            b && b->activeInHierarchy() && b->interactable() && (panels.empty() || onAPanel(o)))
            buttons.push_back(b);
    return buttons;
}

// `frames` frames, a press every half second of a button that can be pressed,
// picked by `seed`; a tap on the map now and then.
inline void Play(scene::Game& game, std::uint32_t seed, int frames) {
    host::World& world = game.world();
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 30 == 0) {
            seed = seed * 1664525u + 1013904223u;
            const std::vector<host::ui::Button*> buttons = Pressable(world);
            if (buttons.empty()) Finding("nothing to press");
            buttons[(seed >> 8) % buttons.size()]->Press();
            if (seed % 3 == 0)
                world.input().QueuePress({static_cast<float>(seed % 360), static_cast<float>(seed % 740)});
        }
        game.Frame();
        if (world.quitRequested()) return;
    }
}

// A stable mix of the input's bytes, to pick the presses.
inline std::uint32_t Seed(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

inline std::string RealSettings() {
    std::string text;
    if (!scene::ReadTextFile(std::string(EMBERWASTE_CONTENT_DIR) + "/settings.json", &text))
        Finding("content/settings.json cannot be read");
    return text;
}

inline std::string RealMap() {
    std::string text;
    if (!scene::ReadTextFile(std::string(EMBERWASTE_CONTENT_DIR) + "/map.json", &text))
        Finding("content/map.json cannot be read");
    return text;
}

}  // namespace fuzz
