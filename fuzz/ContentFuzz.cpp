// Feeds bytes to the content checker as the game's content files, and plays a
// little with what it accepts. The input holds the files one after another, each
// but the last ended by a NUL byte, in the order of kFiles.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/FuzzedGame.h"

namespace {

struct ContentFile {
    const char* name;
    void (*use)(scene::GameOptions& options, std::string text);
};

// The files the scene reads through its content checker. When it reads
// content/map.json, the map's line follows the settings'.
const ContentFile kFiles[] = {
    {"settings.json", [](scene::GameOptions& o, std::string text) { o.settingsJson = std::move(text); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    scene::GameOptions options;
    options.saveBackend = std::make_unique<host::MemorySaveBackend>();
    std::size_t from = 0;
    for (const ContentFile& file : kFiles) {
        const std::size_t end = std::min(input.find('\0', from), input.size());
        file.use(options, input.substr(from, end - from));
        from = std::min(end + 1, input.size());
    }
    std::string error;
    std::unique_ptr<scene::Game> game = scene::Game::Create(std::move(options), &error);
    if (!game) {
        // Refused content must say which file and what is wrong with it.
        if (error.find("content/") != 0) fuzz::Finding("refused without naming the file: " + error);
        return 0;
    }
    fuzz::Begin(*game);
    fuzz::Play(*game, fuzz::Seed(data, size), 240);
    return 0;
}
