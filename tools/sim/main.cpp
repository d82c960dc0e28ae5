// emberwaste-sim: runs the real game headless, driven by a script of commands.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "scene/Game.h"
#include "tools/sim/SimCommands.h"
#include "tools/sim/SimSaveBackend.h"

namespace {

constexpr const char* kUsage =
    "usage: emberwaste-sim [--seed N] [--load PATH] [--save PATH] [--content DIR] [--dev] [--every-frame]\n"
    "                      [SCRIPT]\n"
    "Reads commands from SCRIPT, or from standard input without one. --every-frame runs\n"
    "every rule of the game every frame, as written, rather than when what it reads changed.\n";

struct Options {
    std::uint64_t seed = 1;
    std::string loadPath, savePath, script;
    std::string contentDir = EMBERWASTE_CONTENT_DIR;
    bool developerMode = false;
    bool everyFrame = false;
};

bool ParseSeed(const std::string& text, std::uint64_t* seed) {
    // strtoull accepts a minus sign and wraps the value, so "-1" would become
    // 18446744073709551615; allowing digits only rules that out.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    *seed = std::strtoull(text.c_str(), nullptr, 10);
    // One above the 64-bit maximum, 18446744073709551616, sets ERANGE. *seed has been overwritten
    // by then, so the caller must give up on false.
    return errno != ERANGE;
}

// Fills *options from the command line; false with *error set on a usage error.
bool ParseArgs(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool takesValue = arg == "--seed" || arg == "--load" || arg == "--save" || arg == "--content";
        // Checked before any branch below reads argv[++i], which therefore stays inside the
        // arguments. The value is taken as it stands, even if it begins with a dash.
        if (takesValue && i + 1 >= argc) {
            *error = arg + " needs a value";
            return false;
        }
        if (arg == "--seed") {
            std::string value = argv[++i];
            if (!ParseSeed(value, &options->seed)) {
                *error = "--seed takes a whole number from 0 up, not " + value;
                return false;
            }
        } else if (arg == "--load") {
            options->loadPath = argv[++i];
        } else if (arg == "--save") {
            options->savePath = argv[++i];
        } else if (arg == "--content") {
            options->contentDir = argv[++i];
        } else if (arg == "--dev") {
            options->developerMode = true;
        } else if (arg == "--every-frame") {
            options->everyFrame = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            *error = "unknown option " + arg;
            return false;
        } else if (!options->script.empty()) {
            *error = "only one script can be given";
            return false;
        } else {
            // A lone "-" also ends up here, as a script path, because an option needs more than
            // one character.
            options->script = arg;
        }
    }
    return true;
}

std::unique_ptr<scene::Game> BuildGame(const Options& options, std::string* error) {
    scene::GameOptions game;
    // Each file name is paired with the field its text goes into. The names bring their own slash,
    // so a content directory "data" gives "data/settings.json".
    for (auto [name, text] :
         {std::pair{"/settings.json", &game.settingsJson}, std::pair{"/map.json", &game.mapJson}}) {
        const std::string path = options.contentDir + name;
        if (!scene::ReadTextFile(path, text)) {
            *error = path + ": cannot be read";
            return nullptr;
        }
    }
    game.seed = options.seed;
    game.developerMode = options.developerMode;
    game.changeDriven = !options.everyFrame;
    // With --save alone the backend has no source, so reading finds nothing until this run has
    // written a save.
    if (!options.loadPath.empty() || !options.savePath.empty())
        game.saveBackend = std::make_unique<sim::SimSaveBackend>(options.loadPath, options.savePath);
    else
        game.saveBackend = std::make_unique<host::MemorySaveBackend>();
    // The options own the save backend through a unique_ptr, so they can only be moved.
    return scene::Game::Create(std::move(game), error);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseArgs(argc, argv, &options, &error)) {
        std::cerr << "emberwaste-sim: " << error << '\n' << kUsage;
        return 2;
    }
    std::ifstream scriptFile;
    // Opened before the game is built, so a wrong path ends the run before any content is read.
    if (!options.script.empty()) {
        scriptFile.open(options.script);
        if (!scriptFile) {
            std::cerr << "emberwaste-sim: cannot read the script " << options.script << '\n';
            return 2;
        }
    }
    std::unique_ptr<scene::Game> game = BuildGame(options, &error);
    if (!game) {
        std::cerr << error << '\n';
        return 2;
    }
    std::string loadMessage = game->Begin();
    // Messages go to the error stream, leaving standard output to the command answers. A load
    // message does not stop the run.
    if (!loadMessage.empty()) std::cerr << loadMessage << '\n';

    // Takes `game` by reference: after a `load` command this same variable holds the new game, and
    // that is the one the final save below writes.
    sim::SimCommands commands(game, std::cout);
    int status = commands.RunScript(options.script.empty() ? std::cin : scriptFile);
    std::cout.flush();
    // Whatever ended the run, the progress it made is kept.
    if (!options.savePath.empty() && !game->Save()) {
        // A failed final save gives status 2 even if the script succeeded. With --load alone there
        // is no final save here.
        std::cerr << "emberwaste-sim: the save could not be written to " << options.savePath << '\n';
        return 2;
    }
    return status;
}
