/*
 * Runs one game without a screen and gives the bot its hands and eyes on it. Start builds the game
 * on an in-memory save and hands back a session only if the game began without complaint. Run
 * advances frames and the frame count, and Press and Tap measure the thumb's pause against that
 * count, so no second press goes through until enough frames have run. The remaining queries read
 * the object tree, the save store and a grid of fog tiles indexed once at construction.
 */
#include "tools/bot/Session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/SaveStore.h"
#include "host/Ui.h"
#include "host/World.h"

namespace bot {
namespace {

// The first label under an object, depth first: a button's caption.
const host::ui::Text* FirstLabel(const host::Object& o) {
    for (const host::Object* child : o.children()) {
        if (auto* text = host::As<host::ui::Text>(child)) return text;
        if (auto* deeper = FirstLabel(*child)) return deeper;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Session> Session::Start(const Content& content, std::uint64_t seed, const std::string* save,
                                        Mode mode, std::string* error) {
    scene::GameOptions options;
    options.seed = seed;
    options.settingsJson = content.settingsJson;
    options.mapJson = content.mapJson;
    auto backend = std::make_unique<host::MemorySaveBackend>();
    // The save text is copied in before the backend moves into the options; without one, the
    // document keeps its default.
    if (save) backend->document = *save;
    options.saveBackend = std::move(backend);
    std::unique_ptr<scene::Game> game = scene::Game::Create(std::move(options), error);
    if (!game) return nullptr;
    // The developer log is for people at a console; the bot reads the game itself.
    game->world().devLog().SetSink([](const std::string&) {});
    std::string message = game->Begin();
    // A non-empty message means the game refused to begin; the half-started game is then dropped
    // and the caller gets null.
    if (!message.empty()) {
        if (error) *error = message;
        return nullptr;
    }
    return std::unique_ptr<Session>(new Session(std::move(game), mode));
}

Session::Session(std::unique_ptr<scene::Game> game, Mode mode) : game_(std::move(game)), mode_(mode) {
    IndexFog();
}

// Lays the fog tiles out as a grid, so a point finds its tile by arithmetic instead of a search.
// The first tile's x scale serves as the side of every tile, so tiles must be equal squares. With
// tiles 2 wide centred at -3, -1, 1 and 3, the left edge is -4 and the right 4, giving 4 columns;
// the tile at 1 falls in column floor(5 / 2) = 2.
void Session::IndexFog() {
    const host::Object* fog = Find("fog");
    if (!fog || fog->children().empty()) return;
    fogTile_ = fog->children().front()->scale().x;
    float right = -1e9f, top = -1e9f;
    fogLeft_ = fogBottom_ = 1e9f;
    for (const host::Object* t : fog->children()) {
        host::Vec3 p = t->worldPosition();
        fogLeft_ = std::min(fogLeft_, p.x - fogTile_ / 2);
        fogBottom_ = std::min(fogBottom_, p.y - fogTile_ / 2);
        right = std::max(right, p.x + fogTile_ / 2);
        top = std::max(top, p.y + fogTile_ / 2);
    }
    // Rounded, not truncated, since float error could leave 3.9999 where 4 columns are meant.
    fogColumns_ = static_cast<int>(std::lround((right - fogLeft_) / fogTile_));
    fogRows_ = static_cast<int>(std::lround((top - fogBottom_) / fogTile_));
    fog_.assign(static_cast<std::size_t>(fogColumns_ * fogRows_), nullptr);
    for (const host::Object* t : fog->children()) {
        host::Vec3 p = t->worldPosition();
        int col = static_cast<int>(std::floor((p.x - fogLeft_) / fogTile_));
        int row = static_cast<int>(std::floor((p.y - fogBottom_) / fogTile_));
        if (col >= 0 && col < fogColumns_ && row >= 0 && row < fogRows_)
            fog_[static_cast<std::size_t>(col * fogRows_ + row)] = t;
    }
}

// A point outside the grid, or over a gap in it, counts as clear.
bool Session::Fogged(host::Vec2 p) const {
    int col = static_cast<int>(std::floor((p.x - fogLeft_) / fogTile_));
    int row = static_cast<int>(std::floor((p.y - fogBottom_) / fogTile_));
    if (col < 0 || col >= fogColumns_ || row < 0 || row >= fogRows_) return false;
    return FogTileShown(col * fogRows_ + row);
}

int Session::FogTiles() const {
    return static_cast<int>(fog_.size());
}

// Undoes the column-by-column numbering: with 5 rows, tile 13 is column 2, row 3. The tile must
// lie between 0 and FogTiles() - 1.
host::Vec2 Session::FogTileCentre(int tile) const {
    const int col = tile / fogRows_, row = tile % fogRows_;
    return {fogLeft_ + fogTile_ * (col + 0.5f), fogBottom_ + fogTile_ * (row + 0.5f)};
}

bool Session::FogTileShown(int tile) const {
    const host::Object* t = fog_[static_cast<std::size_t>(tile)];
    return t && t->activeSelf();
}

bool Session::ThumbFree() const {
    const int wait = Shown("attackPlane") ? FightFrames() : kThumbFrames;
    return frames_ - lastPress_ >= wait;
}

void Session::Run(int frames) {
    for (int i = 0; i < frames && !QuitRequested(); ++i) {
        game_->Frame();
        ++frames_;
    }
}

bool Session::Press(const std::string& id) {
    if (!ThumbFree()) return false;
    // Set before the outcome is known, so a refused press costs the same pause as one that works.
    lastPress_ = frames_;
    std::string why = game_->Press(id);
    return why.empty();
}

// Ignores the thumb's pause, so Press may still return false after this says yes.
bool Session::CanPress(const std::string& id) const {
    auto* button = game_->world().FindAs<host::ui::Button>(id);
    return button && button->RefusalReason().empty();
}

bool Session::Enabled(const std::string& id) const {
    auto* button = game_->world().FindAs<host::ui::Button>(id);
    return button && button->interactable();
}

bool Session::Tap(host::Vec2 mapPoint) {
    if (!ThumbFree()) return false;
    lastPress_ = frames_;
    host::World& world = game_->world();
    world.input().QueuePress(world.camera().WorldToScreenPoint({mapPoint.x, mapPoint.y, 0}));
    // True means only that the press was queued, not that it hit something.
    return true;
}

const host::Object* Session::Find(const std::string& id) const {
    return game_->world().Find(id);
}

bool Session::Shown(const std::string& id) const {
    const host::Object* o = Find(id);
    return o && o->activeSelf();
}

bool Session::Visible(const std::string& id) const {
    const host::Object* o = Find(id);
    return o && o->activeInHierarchy();
}

// The root is tested before its own active flag, so a hidden root still counts; only objects below
// it must be active.
bool Session::ShownWithin(const std::string& id, const std::string& root) const {
    for (const host::Object* o = Find(id); o; o = o->parent()) {
        if (o->id() == root) return true;
        if (!o->activeSelf()) return false;
    }
    return false;
}

bool Session::Exists(const std::string& id) const {
    return Find(id) != nullptr;
}

std::string Session::Text(const std::string& id) const {
    const host::Object* o = Find(id);
    if (!o) return {};
    const auto* label = host::As<host::ui::Text>(o);
    if (!label) label = FirstLabel(*o);
    return label ? label->text() : std::string();
}

// A missing key and unreadable text both give 0.
float Session::Number(const std::string& key) const {
    auto value = game_->world().saveStore().Get(key);
    return value ? std::strtof(value->c_str(), nullptr) : 0.0f;
}

bool Session::Flag(const std::string& key) const {
    auto value = game_->world().saveStore().Get(key);
    return value && *value == "true";
}

host::Vec2 Session::Position(const std::string& id) const {
    const host::Object* o = Find(id);
    if (!o) return {};
    host::Vec3 p = o->worldPosition();
    return {p.x, p.y};
}

float Session::ViewReach() const {
    return game_->world().camera().orthographicSize;
}

bool Session::QuitRequested() const {
    return game_->world().quitRequested();
}

std::string Session::Snapshot() const {
    return game_->world().saveStore().Export();
}

}  // namespace bot
