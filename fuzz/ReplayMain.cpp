// Runs a fuzz target once on each file it is given (or on every file in each folder
// given), without libFuzzer: for builds that libFuzzer does not serve, such as the
// build without exceptions. Prints how many inputs it ran.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "scene/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::filesystem::path& file, long* count) {
    std::string text;
    if (!scene::ReadTextFile(file.string(), &text)) {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ++*count;
}

}  // namespace

int main(int argc, char** argv) {
    long count = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path, error))
                if (entry.is_regular_file(error)) files.push_back(entry.path());
            for (const auto& file : files) Run(file, &count);
        } else if (std::filesystem::exists(path, error)) {
            Run(path, &count);
        }
    }
    std::printf("%s: %ld inputs\n", argv[0], count);
    return 0;
}
