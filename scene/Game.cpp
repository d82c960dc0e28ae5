#include "scene/Game.h"

#include <cstdio>

#include "scene/SavedState.h"
#include "scene/Settings.h"
#include "scene/VillageScreen.h"
#include "scene/VillageWiring.h"

namespace scene {
namespace {

class VillageGame : public Game {
public:
    explicit VillageGame(bool developerMode) : developerMode_(developerMode) {}

    bool Build(GameOptions& options, std::string* error) {
        Settings settings;
        if (!ParseSettings(options.settingsJson, &settings, error)) return false;
        world_.random().Seed(options.seed);
        if (options.textMetrics) world_.SetTextMetrics(std::move(options.textMetrics));
        world_.saveStore().SetBackend(options.saveBackend ? std::move(options.saveBackend)
                                                          : std::make_unique<host::MemorySaveBackend>());
        screen_ = VillageScreen::Build(world_, developerMode_);
        if (!WireVillage(world_, screen_, settings, &behaviours_, error)) return false;
        RegisterSavedState(world_.saveStore(), screen_, behaviours_);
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
        auto it = screen_.groups.find(name);
        return it == screen_.groups.end() ? nullptr : &it->second;
    }

private:
    // The backdrop's look is not saved: on an expedition it is faded out and shrunk,
    // as the departure left it.
    void RestoreBackdrop() {
        if (!screen_.map->activeSelf()) return;
        screen_.backdrop->SetScale({0.01f, 0.01f, 0.01f});
        host::Color c = screen_.backdrop->color();
        c.a = 0;
        screen_.backdrop->SetColor(c);
    }

    host::World world_;
    bool developerMode_;
    VillageScreen screen_;
    VillageBehaviours behaviours_;
};

}  // namespace

std::unique_ptr<Game> Game::Create(GameOptions options, std::string* error) {
    auto game = std::make_unique<VillageGame>(options.developerMode);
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
