#include "scene/Game.h"

#include <cstdio>

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/SlectEventButtonClick.h"
#include "game/Scripts/enemy.h"
#include "game/Scripts/goods.h"
#include "game/Scripts/place.h"
#include "host/Collider2D.h"
#include "host/TriggerSystem.h"
#include "scene/FrameOrder.h"
#include "scene/MapContent.h"
#include "scene/SaveSense.h"
#include "scene/Settings.h"
#include "scene/WayOn.h"
#include "scene/Wiring.h"
#include "scene/battle/BattleSave.h"
#include "scene/endings/EndingSave.h"
#include "scene/map/MapSave.h"
#include "scene/village/VillageSave.h"

namespace scene {
namespace {

class WholeGame : public Game {
public:
    explicit WholeGame(bool developerMode) : developerMode_(developerMode) {}

    // The build's pieces, in order: the settings, the map's text, the map's content,
    // the screens one group at a time, the wiring, the saved state.
    static constexpr int kBuildSteps = 3 + kScreenSteps + 2;

    bool Build(GameOptions& options, std::string* error) {
        for (int step = 0; step < kBuildSteps; ++step)
            if (!BuildStep(step, options, error)) return false;
        return true;
    }

    bool BuildStep(int step, GameOptions& options, std::string* error) {
        if (step == 0) return ReadSettings(options, error);
        if (step == 1) return ParseMapText(options.mapJson, &mapDocument_, error);
        if (step == 2) return ReadMap(options, error);
        if (step < 3 + kScreenSteps) {
            BuildScreensStep(step - 3, world_, developerMode_, map_, &screens_);
            return true;
        }
        if (step == 3 + kScreenSteps) return Wire(error);
        RegisterSaves();
        return true;
    }

    bool ReadSettings(GameOptions& options, std::string* error) {
        seed_ = options.seed;
        settingsJson_ = options.settingsJson;
        return ParseSettings(options.settingsJson, &settings_, error);
    }

    bool ReadMap(GameOptions& options, std::string* error) {
        mapJson_ = options.mapJson;
        const bool read = ReadMapDocument(mapDocument_, &map_, error);
        mapDocument_ = host::Json();  // read: no longer needed
        if (!read) return false;
        world_.random().Seed(options.seed);
        world_.SetChangeDriven(options.changeDriven);
        if (options.textMetrics) world_.SetTextMetrics(std::move(options.textMetrics));
        world_.saveStore().SetBackend(options.saveBackend ? std::move(options.saveBackend)
                                                          : std::make_unique<host::MemorySaveBackend>());
        return true;
    }

    bool Wire(std::string* error) {
        Wiring wiring(world_, settings_, screens_);
        AttachInFrameOrder(wiring);
        if (!wiring.ok()) {
            if (error) *error = wiring.error();
            return false;
        }
        b_ = wiring.b;
        return true;
    }

    void RegisterSaves() {
        host::SaveStore& store = world_.saveStore();
        RegisterVillageSave(store, screens_.village, b_);
        RegisterMapSave(store, screens_.map, b_);
        RegisterBattleSave(store, screens_.battle, b_);
        RegisterEndingSave(store, screens_, b_);
        GiveSaveSenses(store);
    }

    std::string Begin() override {
        std::string message;
        // A broken save leaves every value as built: the game simply starts new. A
        // new game has nothing to say; a broken save, a save restored from its
        // backup or one with values brought within their sense has.
        const host::SaveStore::LoadResult result = world_.saveStore().Load(&message);
        if (result == host::SaveStore::LoadResult::NoSave) message.clear();
        Start(result == host::SaveStore::LoadResult::Loaded, &message);
        return message;
    }

    std::unique_ptr<Game> Restore(host::SaveStore::LoadResult* result, std::string* message) override {
        std::unique_ptr<WholeGame> game = Rebuilt();
        if (!game) return Unrestored(result, message);
        std::string said;
        const host::SaveStore::LoadResult found = game->world_.saveStore().Load(&said);
        if (result) *result = found;
        if (message) *message = said;
        if (found != host::SaveStore::LoadResult::Loaded) {
            TakeBack(*game);
            return nullptr;
        }
        game->Start(true, &said);
        if (message) *message = said;
        return game;
    }

    std::unique_ptr<Game> RestoreFrom(const std::string& document, std::string* error,
                                      std::string* message) override {
        std::unique_ptr<WholeGame> game = Rebuilt();
        if (!game) {
            if (error) *error = kNotRebuilt;
            return nullptr;
        }
        std::string note;
        if (!game->world_.saveStore().Import(document, error, &note)) {
            TakeBack(*game);
            return nullptr;
        }
        game->Start(true, &note);
        if (message) *message = note;
        return game;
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
    // The save has been applied (or there was none): the screens get their way on
    // and the scene starts.
    void Start(bool loaded, std::string* message) {
        Append(message, KeepAWayOn(world_, WaysOnHere()));
        Resume(loaded);
    }

    // A game built from this one's options that takes over what the page or the
    // simulator gave this one. Its content is this game's, which built already.
    std::unique_ptr<WholeGame> Rebuilt() {
        GameOptions options;
        options.seed = seed_;
        options.settingsJson = settingsJson_;
        options.mapJson = mapJson_;
        options.developerMode = developerMode_;
        options.saveBackend = world_.saveStore().TakeBackend();
        options.textMetrics = world_.TakeTextMetrics();
        auto game = std::make_unique<WholeGame>(developerMode_);
        std::string error;
        if (!game->Build(options, &error)) {
            // Only a fault of ours comes here: the content built this game.
            world_.devLog().Write("the game could not be built again: " + error);
            if (options.saveBackend) game->world_.saveStore().SetBackend(std::move(options.saveBackend));
            if (options.textMetrics) game->world_.SetTextMetrics(std::move(options.textMetrics));
            TakeBack(*game);
            return nullptr;
        }
        game->world_.camera().viewport = world_.camera().viewport;
        game->world_.devLog().SetSink(world_.devLog().sink());
        return game;
    }

    static constexpr const char* kNotRebuilt = "游戏无法重新建立，当前进度没有改变";
    static std::unique_ptr<Game> Unrestored(host::SaveStore::LoadResult* result, std::string* message) {
        if (result) *result = host::SaveStore::LoadResult::Broken;
        if (message) *message = kNotRebuilt;
        return nullptr;
    }

    // A restore that found nothing to use hands back what it took.
    void TakeBack(WholeGame& from) {
        world_.saveStore().SetBackend(from.world_.saveStore().TakeBackend());
        world_.SetTextMetrics(from.world_.TakeTextMetrics());
    }

    static void Append(std::string* message, const std::string& more) {
        if (more.empty()) return;
        if (!message->empty()) message->append(" ");
        message->append(more);
    }

    // What the repair of a restored screen may do here: bring the game's interface
    // back and the walker home (and with it the village), and close the village event's panel as its own
    // button does, which puts its choices back for the next event.
    WaysOn WaysOnHere() const {
        WaysOn ways;
        Player* walker = b_.walker;
        host::Object* ui = screens_.village.ui;
        ways.goHome = [walker, ui] {
            ui->SetActive(true);
            walker->Reset();
        };
        SlectEventButtonClick* events = b_.events;
        ways.closers["eventPlane"] = [events] { events->CloseEventPlane(); };
        return ways;
    }

    // Starts what has not started, and works out again what a restored game needs
    // and its save does not hold.
    void Resume(bool loaded) {
        Player& walker = *b_.walker;
        // The walker's start aims it at where it stands: a walker saved on its way keeps its way.
        const host::Vec3 target = walker.target;
        if (loaded) StartTheMapBehindAFinalScreen();
        world_.StartScene();
        if (loaded) walker.target = target;
        RestoreBackdrop();
        // A walker saved standing in a place has not just walked in; the fog its
        // sight covers is cleared, as the check after the save would have done.
        world_.triggers().Settle([](const host::Collider2D& a, const host::Collider2D& b) {
            return a.gameObject().tag == "fog" || b.gameObject().tag == "fog";
        });
        if (loaded) {
            RebindContinueButtons();
            RestartStrikes();
            // The walker writes the rucksack panel's water and cured meat only as it
            // walks: a walker restored standing, or in a fight, shows them at once.
            b_.walker->ShowSupplies();
            // A save whose jobs hold more villagers than there are shows them let go.
            b_.store->LetGoWorkersBeyondThePeople();
        }
    }

    // An ending's final screen hides the map, and its quit button is bound when its
    // site starts on the map. A game saved at the final screen had its map's
    // behaviours started: they start again behind the screen, the map shown for the
    // moment of their start only.
    void StartTheMapBehindAFinalScreen() {
        bool ended = false;
        for (const FinalScreenNodes& f : screens_.endings.finals)
            ended = ended || f.overPlane02->activeSelf();
        host::Object* map = screens_.map.map;
        if (!ended || map->activeSelf()) return;
        map->SetActive(true);
        world_.StartScene();
        map->SetActive(false);
    }

    // On an expedition the backdrop is faded out and shrunk, as the departure left
    // it; in the village it has its size back and the look the save holds.
    void RestoreBackdrop() {
        host::ui::Image* backdrop = screens_.village.backdrop;
        if (!screens_.map.map->activeSelf()) {
            backdrop->SetScale({1, 1, 1});
            return;
        }
        backdrop->SetScale({0.01f, 0.01f, 0.01f});
        host::Color c = backdrop->color();
        c.a = 0;
        backdrop->SetColor(c);
    }

    // A chained place binds its continue button when the walker enters it, and the
    // button stays shown from then on. After a load, each place whose button is
    // shown is entered once more for the binding, and what an entry changes is put
    // back as the save had it.
    void RebindContinueButtons() {
        EncountersEnemyManager& manager = *b_.encounters;
        for (place* p : b_.places) {
            if (!p->isAdditional) continue;
            host::Object* shown = p->button01Type == 1 ? p->additionalGoodsButtonObj : p->goodsPlaneButtonObj;
            if (!shown || !shown->activeSelf()) continue;
            const bool eventOpen = p->eventPlane->activeSelf();
            const bool special = manager.isSpecialEnemy, additional = manager.isSpecialAdditional;
            p->OnTriggerEnter2D(*screens_.map.body);
            p->eventPlane->SetActive(eventOpen);
            manager.isSpecialEnemy = special;
            manager.isSpecialAdditional = additional;
        }
    }

    // A fight's strikes are a routine, which a save cannot hold: a fight restored
    // with the battle panel shown strikes again, on a newly chosen interval.
    void RestartStrikes() {
        host::Object* panel = screens_.battle.attackPlane;
        world_.scheduler().EndRoutinesUnder(panel);
        if (panel->activeSelf() && b_.foe->isAttack) b_.foe->autoAttack();
    }

    host::World world_;
    bool developerMode_;
    std::uint64_t seed_ = 1;
    std::string settingsJson_, mapJson_;
    Settings settings_;
    host::Json mapDocument_;  // between the map's two pieces
    MapContent map_;
    Screens screens_;
    Behaviours b_;
};

}  // namespace

// The root's children are drawn in the order they are made: the village and the
// log (with the village events' panel, made after the map), the map, then the
// panels over them, the final screens over everything.
void BuildScreensStep(int step, host::World& world, bool developerMode, const MapContent& map, Screens* s) {
    switch (step) {
        case 0: {
            NodeIndex rootOnly;
            s->root = &NodeBuilder(world, rootOnly).Group("game", nullptr, "game");
            s->village = BuildVillage(world, s->root);
            break;
        }
        case 1:
            BuildMapStep(0, world, s->root, map, &s->map);
            break;
        case 2:
            BuildMapStep(1, world, s->root, map, &s->map);
            BuildEventPanel(world, s->village);
            break;
        default:
            s->battle = BuildBattle(world, s->root, map);
            s->endings = BuildEndings(world, s->root, map);
            BuildDeveloperControls(world, s->root, developerMode, s->village);
            break;
    }
}

Screens BuildScreens(host::World& world, bool developerMode, const MapContent& map) {
    Screens s;
    for (int step = 0; step < kScreenSteps; ++step) BuildScreensStep(step, world, developerMode, map, &s);
    return s;
}

std::unique_ptr<Game> Game::Create(GameOptions options, std::string* error) {
    auto game = std::make_unique<WholeGame>(options.developerMode);
    if (!game->Build(options, error)) return nullptr;
    return game;
}

GameBuild::GameBuild(GameOptions options)
    : options_(std::move(options)), game_(std::make_unique<WholeGame>(options_.developerMode)) {}

GameBuild::~GameBuild() = default;

bool GameBuild::Next() {
    if (!game_ || step_ == WholeGame::kBuildSteps) return false;
    if (!static_cast<WholeGame&>(*game_).BuildStep(step_++, options_, &error_)) {
        game_.reset();
        return false;
    }
    return step_ < WholeGame::kBuildSteps;
}

std::unique_ptr<Game> GameBuild::Take(std::string* error) {
    while (Next()) {
    }
    if (!game_ && error) *error = error_.empty() ? "game already taken" : error_;
    return std::move(game_);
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
