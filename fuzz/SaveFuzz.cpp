// Feeds bytes to the save reader of the whole game. A JSON object is signed first
// (as an edited export or a shared save would be), so that its values reach the
// scene rather than stopping at the checksum; anything else is read as it is.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/FuzzedGame.h"
#include "host/Crc32.h"

namespace {

using nlohmann::json;

std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string SignedIfAnObject(const std::string& text) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return text;
    document.erase("crc32");
    document["crc32"] = host::Crc32(Dump(document));
    return Dump(document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string settings = fuzz::RealSettings();
    static const std::string map = fuzz::RealMap();
    auto backend = std::make_unique<host::MemorySaveBackend>();
    const std::string document = SignedIfAnObject(std::string(reinterpret_cast<const char*>(data), size));
    backend->document = document;
    host::MemorySaveBackend* kept = backend.get();
    scene::GameOptions options;
    options.settingsJson = settings;
    options.mapJson = map;
    options.saveBackend = std::move(backend);
    std::string error;
    std::unique_ptr<scene::Game> game = scene::Game::Create(std::move(options), &error);
    if (!game) fuzz::Finding("the real content does not build: " + error);
    fuzz::Begin(*game);
    fuzz::ExpectEveryNumberFinite(*game);
    fuzz::Play(*game, fuzz::Seed(data, size), 240);
    fuzz::ExpectEveryNumberFinite(*game);

    // For one input in four the same save is then loaded into the game in play (the
    // simulator's load), for another taken as an import: either builds the game
    // anew, or leaves the one in play as it is. (A build is most of an input's time.)
    const std::uint32_t seed = fuzz::Seed(data, size);
    std::unique_ptr<scene::Game> restored;
    std::string message;
    if (seed % 4 == 0) {
        kept->document = document;
        auto result = host::SaveStore::LoadResult::NoSave;
        restored = game->Restore(&result, &message);
    } else if (seed % 4 == 1) {
        restored = game->RestoreFrom(document, &error, &message);
    } else {
        return 0;
    }
    if (restored) game = std::move(restored);
    fuzz::Play(*game, seed + 1, 120);
    fuzz::ExpectEveryNumberFinite(*game);
    return 0;
}
