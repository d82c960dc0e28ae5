#include "scene/Game.h"

#include <cstdio>

#include "scene/FrameOrder.h"
#include "scene/Settings.h"
#include "scene/Wiring.h"
#include "scene/battle/BattleSave.h"
#include "scene/map/MapSave.h"
#include "scene/village/VillageSave.h"

namespace scene {
namespace {

class WholeGame : public Game {
public:
    explicit WholeGame(bool developerMode) : developerMode_(developerMode) {}

    bool Build(GameOptions& options, std::string* error) {
        if (!ParseSettings(options.settingsJson, &settings_, error)) return false;
        world_.random().Seed(options.seed);
        if (options.textMetrics) world_.SetTextMetrics(std::move(options.textMetrics));
        world_.saveStore().SetBackend(options.saveBackend ? std::move(options.saveBackend)
                                                          : std::make_unique<host::MemorySaveBackend>());
        screens_ = BuildScreens(world_, developerMode_);
        Wiring wiring(world_, settings_, screens_);
        AttachInFrameOrder(wiring);
        if (!wiring.ok()) {
            if (error) *error = wiring.error();
            return false;
        }
        host::SaveStore& store = world_.saveStore();
        RegisterVillageSave(store, screens_.village, wiring.b);
        RegisterMapSave(store, screens_.map, wiring.b);
        RegisterBattleSave(store, screens_.battle, wiring.b);
        return true;
    }

    std::string Begin() override {
        std::string message;
        // A broken save leaves every value as built: the game simply starts new.
        if (world_.saveStore().Load(&message) != host::SaveStore::LoadResult::Broken) message.clear();
        RestoreBackdrop();
        world_.StartScene();
        return message;
    }

    void Frame() override { world_.Frame(); }

    std::string Press(const std::string& id) override {
        auto* button = world_.FindAs<host::ui::Button>(id);
        if (!button) return "no such button";
        std::string reason = button->RefusalReason();
        if (reason.empty()) button->Press();
        return reason;
    }

    bool Save() override { return world_.saveStore().Save(); }
    host::World& world() override { return world_; }
    bool developerMode() const override { return developerMode_; }
    const std::vector<host::Object*>* Group(const std::string& name) const override {
        const auto& groups = screens_.village.groups;
        auto it = groups.find(name);
        return it == groups.end() ? nullptr : &it->second;
    }

private:
    // The backdrop's look is not saved: on an expedition it is faded out and shrunk,
    // as the departure left it.
    void RestoreBackdrop() {
        if (!screens_.map.map->activeSelf()) return;
        host::ui::Image* backdrop = screens_.village.backdrop;
        backdrop->SetScale({0.01f, 0.01f, 0.01f});
        host::Color c = backdrop->color();
        c.a = 0;
        backdrop->SetColor(c);
    }

    host::World world_;
    bool developerMode_;
    Settings settings_;
    Screens screens_;
};

}  // namespace

// The root's children are drawn in the order they are made: the village, the
// log, the map, then the panels over them.
Screens BuildScreens(host::World& world, bool developerMode) {
    Screens s;
    NodeIndex rootOnly;
    s.root = &NodeBuilder(world, rootOnly).Group("game", nullptr, "game");
    s.village = BuildVillage(world, s.root);
    s.map = BuildMap(world, s.root);
    BuildEventPanel(world, s.root, s.village);
    s.battle = BuildBattle(world, s.root);
    BuildDeveloperControls(world, s.root, developerMode, s.village);
    return s;
}

std::unique_ptr<Game> Game::Create(GameOptions options, std::string* error) {
    auto game = std::make_unique<WholeGame>(options.developerMode);
    if (!game->Build(options, error)) return nullptr;
    return game;
}

bool ReadTextFile(const std::string& path, std::string* text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string content;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (ok) *text = std::move(content);
    return ok;
}

}  // namespace scene
