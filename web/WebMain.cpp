// The page's entry points. The page calls these directly; every result that is more
// than a number lies in the module's memory and stays valid until the next call: the
// UI tree and frames as words (host/UiFrame.h), the rest as JSON text.
#include <emscripten.h>

#include <cstring>
#include <memory>
#include <string>

#include "host/Json.h"
#include "host/UiFrame.h"
#include "host/World.h"
#include "scene/Game.h"
#include "web/BrowserSaveBackend.h"
#include "web/BrowserTextMetrics.h"
#include "web/EmbeddedContent.h"

namespace {

using host::Json;

// clang-format off
EM_JS(void, ew_console, (const char* line), { console.log(UTF8ToString(line)); });
// clang-format on

struct Session {
    std::unique_ptr<scene::GameBuild> build;  // until the game is built
    std::unique_ptr<scene::Game> game;
    web::BrowserSaveBackend* backend = nullptr;  // owned by the game's save store
    host::UiFrame ui;
    std::vector<host::Object*> changed;  // the last frames' changed nodes, its room kept
    std::string result;
    bool storageOk = true;
    bool trapNextFrame = false;  // developer mode: see ew_dev_trap
};

Session& TheSession() {
    static Session session;
    return session;
}

const char* Hand(const Json& j) {
    Session& s = TheSession();
    s.result = j.Dump();
    return s.result.c_str();
}

const char* Hand(std::string text) {
    Session& s = TheSession();
    s.result = std::move(text);
    return s.result.c_str();
}

bool StorageOk(const Session& s) {
    return s.backend && s.backend->available() && s.backend->lastWriteOk();
}

}  // namespace

extern "C" {

// Begins building the game, a piece at each ew_build, so that the page can let
// the browser draw between them. `settingsJson` may be null or empty for the
// settings built into the page. 1 when a build began (0: there is a game already).
EMSCRIPTEN_KEEPALIVE int ew_init(double seed, int developerMode, const char* settingsJson) {
    Session& s = TheSession();
    if (s.game || s.build) return 0;

    scene::GameOptions options;
    options.seed = seed > 0 ? static_cast<std::uint64_t>(seed) : 1;
    options.developerMode = developerMode != 0;
    if (settingsJson && *settingsJson)
        options.settingsJson = settingsJson;
    else
        web::EmbeddedText("settings.json", &options.settingsJson);
    web::EmbeddedText("map.json", &options.mapJson);
    auto backend = std::make_unique<web::BrowserSaveBackend>();
    s.backend = backend.get();
    options.saveBackend = std::move(backend);
    options.textMetrics = std::make_unique<web::BrowserTextMetrics>();
    s.build = std::make_unique<scene::GameBuild>(std::move(options));
    return 1;
}

// Builds the next piece of the game: 1 while more are to come.
EMSCRIPTEN_KEEPALIVE int ew_build() {
    Session& s = TheSession();
    return s.build && s.build->Next() ? 1 : 0;
}

// Builds what is left and begins the game. Returns {"ok", "message", "storage"}
// or {"ok": false, "error"}.
EMSCRIPTEN_KEEPALIVE const char* ew_begin() {
    Session& s = TheSession();
    if (s.game) return Hand(Json::NewObject({{"ok", false}, {"error", "already started"}}));
    if (!s.build) return Hand(Json::NewObject({{"ok", false}, {"error", "not built"}}));
    std::string error;
    s.game = s.build->Take(&error);
    s.build.reset();
    if (!s.game) {
        s.backend = nullptr;  // went with the build
        return Hand(Json::NewObject({{"ok", false}, {"error", error}}));
    }
    s.game->world().devLog().SetSink([](const std::string& line) { ew_console(line.c_str()); });
    std::string message = s.game->Begin();
    s.storageOk = StorageOk(s);
    return Hand(Json::NewObject({{"ok", true}, {"message", message}, {"storage", s.storageOk}}));
}

// The whole tree in two parts (UiFrame::TreeShown): part 0 what the screen shows,
// then part 1 the rest. The page runs no frame between them.
EMSCRIPTEN_KEEPALIVE const char* ew_tree_part(int part) {
    Session& s = TheSession();
    if (!s.game) return s.ui.Changes({}, {}).data();
    host::World& world = s.game->world();
    if (part == 0) {
        world.TakeChanges();
        return s.ui.TreeShown(world, {.camera = &world.camera()}).data();
    }
    return s.ui.TreeHidden({.camera = &world.camera()}).data();
}

// Runs n frames of 1/60 s (none after the game asked to quit) and returns what
// changed, with the camera, whether the storage works, whether the game asked to
// quit and whether a save (the autosave's) waits for ew_write_save.
EMSCRIPTEN_KEEPALIVE const char* ew_frames(int n) {
    Session& s = TheSession();
    if (!s.game) return s.ui.Changes({}, {}).data();
    if (s.trapNextFrame) __builtin_trap();
    host::World& world = s.game->world();
    if (s.backend) s.backend->SetWriteLater(true);
    for (int i = 0; i < n && !world.quitRequested(); ++i) s.game->Frame();
    if (s.backend) s.backend->SetWriteLater(false);
    s.storageOk = StorageOk(s);
    world.TakeChanges(&s.changed);
    return s.ui
        .Changes(s.changed, {.camera = &world.camera(),
                             .storage = s.storageOk,
                             .quit = world.quitRequested(),
                             .saved = s.backend && s.backend->hasPending()})
        .data();
}

// Writes the save that frames made, when the page finds the browser idle: 1 when
// it landed, 0 when the storage refused it, -1 when none was waiting (a later
// save wrote it first).
EMSCRIPTEN_KEEPALIVE int ew_write_save() {
    Session& s = TheSession();
    if (!s.game || !s.backend) return -1;
    const int written = s.backend->WritePending();
    s.storageOk = StorageOk(s);
    return written;
}

// Presses a button as a player would: empty when accepted, else why not.
EMSCRIPTEN_KEEPALIVE const char* ew_press(const char* id) {
    Session& s = TheSession();
    if (!s.game || !id) return Hand(std::string("not started"));
    return Hand(s.game->Press(id));
}

// A pointer press at a screen point (pixels from the bottom left of the map view),
// taken in the next frame.
EMSCRIPTEN_KEEPALIVE void ew_tap(double x, double y) {
    Session& s = TheSession();
    if (s.game) s.game->world().input().QueuePress({static_cast<float>(x), static_cast<float>(y)});
}

// The map view's size in pixels, for the camera's screen-to-map conversion.
EMSCRIPTEN_KEEPALIVE void ew_viewport(double width, double height) {
    Session& s = TheSession();
    if (s.game && width > 0 && height > 0)
        s.game->world().camera().viewport = {static_cast<float>(width), static_cast<float>(height)};
}

// Saves now; 1 when the storage took it.
EMSCRIPTEN_KEEPALIVE int ew_save() {
    Session& s = TheSession();
    if (!s.game) return 0;
    bool ok = s.game->Save();
    s.storageOk = StorageOk(s);
    return ok && s.storageOk ? 1 : 0;
}

// The current game as save text, to copy to another device.
EMSCRIPTEN_KEEPALIVE const char* ew_export() {
    Session& s = TheSession();
    if (!s.game) return Hand(std::string());
    return Hand(s.game->world().saveStore().Export());
}

// The largest save text an import takes: a save of a long game is a few tens of
// KB, and anything near this is not a save of ours.
constexpr std::size_t kMaxImportBytes = 1u << 20;

// Takes a save text: {"ok": true, "saved": bool, "message"} after a game built anew
// from it replaced the game in play and was saved, or {"ok": false, "error"} with
// the game in play and its save untouched. `message` says what the import had to
// mend, for the player.
EMSCRIPTEN_KEEPALIVE const char* ew_import(const char* text) {
    Session& s = TheSession();
    if (!s.game || !text) return Hand(Json::NewObject({{"ok", false}, {"error", "not started"}}));
    if (std::strlen(text) > kMaxImportBytes)
        return Hand(Json::NewObject({{"ok", false}, {"error", "存档过大"}}));
    std::string error, message;
    std::unique_ptr<scene::Game> restored = s.game->RestoreFrom(text, &error, &message);
    if (!restored) return Hand(Json::NewObject({{"ok", false}, {"error", error}}));
    s.game = std::move(restored);
    s.ui = host::UiFrame();
    const bool saved = s.game->Save();
    s.storageOk = StorageOk(s);
    return Hand(Json::NewObject({{"ok", true}, {"saved", saved && s.storageOk}, {"message", message}}));
}

// In developer mode only: the next frame stops the module as a fault of ours would
// (a trap), so that a test can see the page's frame loop catch it.
EMSCRIPTEN_KEEPALIVE void ew_dev_trap() {
    Session& s = TheSession();
    if (s.game && s.game->developerMode()) s.trapNextFrame = true;
}

// In developer mode only: writes a state value as the simulator's `set` does, so
// that a test can begin at a chosen moment. Empty when done, else why not.
EMSCRIPTEN_KEEPALIVE const char* ew_set(const char* key, const char* value) {
    Session& s = TheSession();
    if (!s.game || !key || !value) return Hand(std::string("not started"));
    if (!s.game->developerMode()) return Hand(std::string("only in developer mode"));
    std::string error;
    s.game->world().saveStore().Set(key, value, &error);
    return Hand(error);
}

// Starts over: the game in play is saved first unless it has ended (an ended game is
// not worth restoring; its last save is), then the save becomes the backup, so the
// page's next start is a new game. 1 when the storage took it; the page reloads
// either way, and without storage a reload is a new game anyhow.
EMSCRIPTEN_KEEPALIVE int ew_new_game() {
    Session& s = TheSession();
    if (!s.game || !s.backend) return 0;
    if (!s.game->world().quitRequested()) s.game->Save();
    return s.backend->StartOver() ? 1 : 0;
}

}  // extern "C"
