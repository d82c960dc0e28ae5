// Feeds bytes to the content checker as the game's content files, and plays a
// little with what it accepts. The input holds the files one after another, each
// but the last ended by a NUL byte, in the order of kFiles. Few mutated files pass
// the checker, so a part that is a JSON object is also laid over the real file
// (fields it names replace the real ones): odd values that pass reach the game.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/FuzzedGame.h"

namespace {

// One content file: where its text goes in the game's options, and the file as
// the game ships it.
struct ContentFile {
    void (*use)(scene::GameOptions& options, std::string text);
    const std::string& (*real)();
};

// The files the scene reads through its content checker.
const ContentFile kFiles[] = {
    {[](scene::GameOptions& o, std::string text) { o.settingsJson = std::move(text); },
     []() -> const std::string& {
         static const std::string text = fuzz::RealSettings();
         return text;
     }},
    {[](scene::GameOptions& o, std::string text) { o.mapJson = std::move(text); },
     []() -> const std::string& {
         static const std::string text = fuzz::RealMap();
         return text;
     }},
};

// Builds the game from these files and plays it a little; refused content must
// say which file and what is wrong with it.
void BuildAndPlay(scene::GameOptions options, std::uint32_t seed) {
    options.saveBackend = std::make_unique<host::MemorySaveBackend>();
    std::string error;
    std::unique_ptr<scene::Game> game = scene::Game::Create(std::move(options), &error);
    if (!game) {
        if (error.find("content/") != 0) fuzz::Finding("refused without naming the file: " + error);
        return;
    }
    fuzz::Begin(*game);
    fuzz::Play(*game, seed, 240);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::uint32_t seed = fuzz::Seed(data, size);
    scene::GameOptions asGiven, laidOver;
    bool anyObject = false;
    std::size_t from = 0;
    for (const ContentFile& file : kFiles) {
        const std::size_t end = std::min(input.find('\0', from), input.size());
        const std::string part = input.substr(from, end - from);
        from = std::min(end + 1, input.size());
        file.use(asGiven, part);

        nlohmann::json over = nlohmann::json::parse(file.real(), nullptr, false);
        const nlohmann::json patch = nlohmann::json::parse(part, nullptr, false);
        if (!patch.is_discarded() && patch.is_object()) {
            over.merge_patch(patch);
            anyObject = true;
        }
        file.use(laidOver, over.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    BuildAndPlay(std::move(asGiven), seed);
    if (anyObject) BuildAndPlay(std::move(laidOver), seed);
    return 0;
}
