#pragma once
// Builds the real game from the real settings and the tests' own small map
// (tests/scene/data/map.json), with a save kept in memory.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "host/SaveStore.h"
#include "host/Ui.h"
#include "scene/Game.h"
#include "scene/MapContent.h"
#include "scene/Settings.h"

inline std::string RealSettings() {
    std::string text;
    EXPECT_TRUE(scene::ReadTextFile(std::string(EMBERWASTE_CONTENT_DIR) + "/settings.json", &text));
    return text;
}

inline scene::Settings RealSettingsParsed() {
    scene::Settings s;
    std::string error;
    EXPECT_TRUE(scene::ParseSettings(RealSettings(), &s, &error)) << error;
    return s;
}

// The tests' map: one place of every kind, whatever the real map holds.
inline std::string TestMapJson() {
    std::string text;
    EXPECT_TRUE(
        scene::ReadTextFile(std::string(EMBERWASTE_SOURCE_DIR) + "/tests/scene/data/map.json", &text));
    return text;
}

// The map the game ships with, for tests that follow it when it is retuned.
inline std::string RealMapJson() {
    std::string text;
    EXPECT_TRUE(scene::ReadTextFile(std::string(EMBERWASTE_CONTENT_DIR) + "/map.json", &text));
    return text;
}

inline scene::MapContent TestMap() {
    scene::MapContent map;
    std::string error;
    EXPECT_TRUE(scene::ParseMap(TestMapJson(), &map, &error)) << error;
    return map;
}

struct GameUnderTest {
    std::unique_ptr<scene::Game> game;
    host::MemorySaveBackend* backend = nullptr;  // owned by the game's save store
    std::string beginMessage;

    host::World& world() { return game->world(); }
    host::Object* node(const std::string& id) { return world().Find(id); }
    // A node counts as shown only if its parents are active too; an unknown id counts as not
    // shown.
    bool Shown(const std::string& id) {
        host::Object* o = node(id);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& id) {
        auto* t = world().FindAs<host::ui::Text>(id);
        return t ? t->text() : "<no such label>";
    }
    const std::vector<host::ui::Bubble>& Log() {
        return world().FindAs<host::ui::ScrollLog>("log")->bubbles();
    }
    bool Logged(const std::string& text) {
        for (const auto& bubble : Log())
            if (bubble.text == text) return true;
        return false;
    }
    std::string Get(const std::string& key) { return world().saveStore().Get(key).value_or("<no such key>"); }
    // Counts sixty frames to the second and rounds to the nearest frame: 0.5 s is 30 frames, and
    // 2.6 s is 156 even if the product falls a hair below.
    void Seconds(double s) {
        for (long long i = 0, n = static_cast<long long>(s * 60 + 0.5); i < n; ++i) game->Frame();
    }
};

// A started game; `save` is the document the save store finds, if any.
inline GameUnderTest StartGame(std::uint64_t seed = 1, bool developerMode = false,
                               std::optional<std::string> save = std::nullopt,
                               std::string mapJson = TestMapJson()) {
    GameUnderTest g;
    auto backend = std::make_unique<host::MemorySaveBackend>();
    // No value means that no save exists and the start is quiet; an empty string is a save that
    // cannot be read, for which Begin returns a message.
    backend->document = std::move(save);
    // Taken before the move below, which leaves this unique_ptr null.
    g.backend = backend.get();
    scene::GameOptions options;
    options.seed = seed;
    options.settingsJson = RealSettings();
    options.mapJson = std::move(mapJson);
    options.developerMode = developerMode;
    options.saveBackend = std::move(backend);
    std::string error;
    g.game = scene::Game::Create(std::move(options), &error);
    EXPECT_TRUE(g.game) << error;
    if (g.game) g.beginMessage = g.game->Begin();
    return g;
}
