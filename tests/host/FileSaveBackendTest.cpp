#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/FileSaveBackend.h"
#include "host/World.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "emberwaste-save-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(FileSaveBackend, MissingFileIsNoSave) {
    TempDir dir;
    host::FileSaveBackend backend(dir.File("save.json"));
    EXPECT_EQ(backend.Read(), std::nullopt);
    EXPECT_EQ(backend.Describe(), dir.File("save.json"));
}

TEST(FileSaveBackend, WriteReplacesTheSaveAndKeepsTheOldOneAsBackup) {
    TempDir dir;
    const std::string save = dir.File("save.json");
    host::FileSaveBackend backend(save);
    ASSERT_TRUE(backend.Write("first"));
    EXPECT_EQ(backend.Read(), "first");
    EXPECT_FALSE(fs::exists(save + ".bak"));

    ASSERT_TRUE(backend.Write("second"));
    ASSERT_TRUE(backend.Write("third"));
    EXPECT_EQ(backend.Read(), "third");
    EXPECT_EQ(Slurp(save + ".bak"), "second");
    EXPECT_FALSE(fs::exists(save + ".tmp"));
}

TEST(FileSaveBackend, FailedWriteLeavesTheSave) {
    TempDir dir;
    const std::string save = dir.File("save.json");
    host::FileSaveBackend backend(save);
    ASSERT_TRUE(backend.Write("kept"));
    // A folder where the temporary file should go makes the write fail.
    fs::create_directory(save + ".tmp");
    EXPECT_FALSE(backend.Write("lost"));
    EXPECT_EQ(backend.Read(), "kept");

    host::FileSaveBackend nowhere(dir.File("no/such/folder/save.json"));
    EXPECT_FALSE(nowhere.Write("x"));
}

TEST(FileSaveBackend, KeepAsideNeverOverwritesAnEarlierBrokenSave) {
    TempDir dir;
    const std::string save = dir.File("save.json");
    host::FileSaveBackend backend(save);
    backend.KeepAside("one");
    backend.KeepAside("two");
    backend.KeepAside("three");
    EXPECT_EQ(Slurp(save + ".broken"), "one");
    EXPECT_EQ(Slurp(save + ".broken-2"), "two");
    EXPECT_EQ(Slurp(save + ".broken-3"), "three");
}

TEST(FileSaveBackend, BrokenSaveOnDiskIsKeptAsideThroughTheStore) {
    TempDir dir;
    const std::string save = dir.File("save.json");
    { std::ofstream(save) << "{\"game\": \"emberwaste\", \"vers"; }
    host::World world;
    float wood = 3;
    world.saveStore().RegisterFloat("goods.woodNumber", &wood);
    world.saveStore().SetBackend(std::make_unique<host::FileSaveBackend>(save));
    std::string message;
    EXPECT_EQ(world.saveStore().Load(&message), host::SaveStore::LoadResult::Broken);
    EXPECT_EQ(wood, 3);
    EXPECT_EQ(Slurp(save + ".broken"), "{\"game\": \"emberwaste\", \"vers");

    wood = 8;
    ASSERT_TRUE(world.saveStore().Save());
    wood = 0;
    EXPECT_EQ(world.saveStore().Load(), host::SaveStore::LoadResult::Loaded);
    EXPECT_EQ(wood, 8);
}
