/*
 * Exercises FileSaveBackend on real files in a temporary folder, first alone and then behind a
 * SaveStore. Besides the save itself, the tests look at its neighbours: .tmp during a write, .bak
 * for the previous save and .broken for a damaged one. They read these straight from disk with
 * Slurp, so the backend is not checked against its own reading. The later cases cover recovery
 * from the backup and paths that are not regular files.
 */
#include <fcntl.h>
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

// Gives each test a folder of its own. Declared first in a test, it is destroyed last, after the
// backends and stores that use its files.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "emberwaste-save-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

// A file that cannot be opened gives an empty string, so a missing file fails an EXPECT_EQ against
// text.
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

// Only one older save is kept: after first, second and third, the backup holds second. The first
// write has nothing to back up, so no .bak appears.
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

    // Write does not create missing parent folders; it reports failure instead.
    host::FileSaveBackend nowhere(dir.File("no/such/folder/save.json"));
    EXPECT_FALSE(nowhere.Write("x"));
}

// The first copy takes the plain .broken name and later ones count from 2, so no earlier copy is
// lost.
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
    // A value that differs from the default shows that a broken load leaves registered variables
    // untouched.
    float wood = 3;
    world.saveStore().RegisterFloat("goods.woodNumber", &wood);
    world.saveStore().SetBackend(std::make_unique<host::FileSaveBackend>(save));
    std::string message;
    EXPECT_EQ(world.saveStore().Load(&message), host::SaveStore::LoadResult::Broken);
    EXPECT_EQ(wood, 3);
    EXPECT_EQ(Slurp(save + ".broken"), "{\"game\": \"emberwaste\", \"vers");

    wood = 8;
    ASSERT_TRUE(world.saveStore().Save());
    // Cleared so that the 8 checked below can only have come from the file.
    wood = 0;
    EXPECT_EQ(world.saveStore().Load(), host::SaveStore::LoadResult::Loaded);
    EXPECT_EQ(wood, 8);
}

namespace {

// A store with one value, saving through a file.
struct SavedWood {
    // The store writes loaded values through the address of wood, so this object must stay where
    // it was built.
    host::World world;
    float wood = 0;
    host::FileSaveBackend* backend = nullptr;
    explicit SavedWood(const std::string& path) {
        world.saveStore().RegisterFloat("goods.woodNumber", &wood);
        auto owned = std::make_unique<host::FileSaveBackend>(path);
        backend = owned.get();
        world.saveStore().SetBackend(std::move(owned));
    }
    host::SaveStore& store() { return world.saveStore(); }
};

}  // namespace

// Follows three saves around a damaged file: 7 ends up in .bak and 8 in the save, which is then
// cut to 20 characters. Loading falls back to 7, and saving 9 must leave that backup in place.
TEST(FileSaveBackend, BrokenSaveFallsBackToItsBackupWhichStaysTheBackup) {
    TempDir dir;
    const std::string save = dir.File("save.json");
    std::string good;
    {
        SavedWood s(save);
        s.wood = 7;
        ASSERT_TRUE(s.store().Save());
        good = Slurp(save);
        s.wood = 8;
        ASSERT_TRUE(s.store().Save());
    }
    // The newer save is cut short on disk.
    const std::string cut = Slurp(save).substr(0, 20);
    { std::ofstream(save, std::ios::binary | std::ios::trunc) << cut; }

    // A new store starts with wood at 0, so the 7 has to come from the backup.
    SavedWood s(save);
    std::string message;
    EXPECT_EQ(s.store().Load(&message), host::SaveStore::LoadResult::Loaded);
    EXPECT_EQ(s.wood, 7);
    EXPECT_NE(message.find("已从上一次的备份恢复"), std::string::npos) << message;
    EXPECT_EQ(Slurp(save + ".broken"), cut);

    s.wood = 9;
    ASSERT_TRUE(s.store().Save());
    EXPECT_EQ(Slurp(save + ".bak"), good) << "the broken save must not become the backup";
    // The file replaced now is the intact save of 9, so this time it does become the backup.
    s.wood = 10;
    ASSERT_TRUE(s.store().Save());
    EXPECT_NE(Slurp(save + ".bak"), good) << "the next save backs up as usual";
    SavedWood again(save);
    EXPECT_EQ(again.store().Load(), host::SaveStore::LoadResult::Loaded);
    EXPECT_EQ(again.wood, 10);
}

TEST(FileSaveBackend, StaleTemporaryFileIsRemovedAtStart) {
    TempDir dir;
    const std::string save = dir.File("save.json");
    { std::ofstream(save + ".tmp") << "{\"game\": \"emberw"; }
    // Construction alone removes the leftover; no Read or Write is needed.
    host::FileSaveBackend backend(save);
    EXPECT_FALSE(fs::exists(save + ".tmp"));
    EXPECT_EQ(backend.Read(), std::nullopt) << "a stale temporary file is not a save";
}

TEST(FileSaveBackend, ReadsNoMoreThanOneByteBeyondTheLargestSave) {
    TempDir dir;
    const std::string big = dir.File("big.json");
    { std::ofstream(big, std::ios::binary) << std::string(host::kMaxSaveBytes + 1000, ' '); }
    // /dev/zero never ends, so Read has to stop by count rather than at the end of the file.
    for (const std::string& path : {big, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        std::optional<std::string> text = host::FileSaveBackend(path).Read();
        ASSERT_TRUE(text.has_value());
        // The one extra byte lets the store tell a save that is too large from one of exactly the
        // largest size.
        EXPECT_EQ(text->size(), host::kMaxSaveBytes + 1);
    }
    SavedWood s("/dev/zero");
    std::string message;
    EXPECT_EQ(s.store().Load(&message), host::SaveStore::LoadResult::Broken);
    EXPECT_NE(message.find("存档过大"), std::string::npos) << message;
}

TEST(FileSaveBackend, OnlyARegularFileIsKeptAside) {
    TempDir dir;
    // A folder where the save should be: unreadable as a save, and nothing to copy.
    const std::string folder = dir.File("save.json");
    fs::create_directory(folder);
    SavedWood s(folder);
    // A folder counts as a broken save, not as a missing one.
    EXPECT_EQ(s.store().Load(), host::SaveStore::LoadResult::Broken);
    EXPECT_FALSE(fs::exists(folder + ".broken"));
    EXPECT_FALSE(s.store().Save());
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(FileSaveBackend, PipeTakesTheDocumentAndStaysAPipe) {
    TempDir dir;
    const std::string pipe = dir.File("save.json");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A reader first, so that the writer's open does not wait for one.
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    host::FileSaveBackend backend(pipe);
    // The text must go straight into the pipe, since renaming a temporary file over the path would
    // replace the pipe with a regular file.
    ASSERT_TRUE(backend.Write("through"));
    char buf[16] = {};
    // "through" is 7 bytes; the rest of the zeroed buffer ends the string for the comparison
    // below.
    EXPECT_EQ(::read(reader, buf, sizeof buf), 7);
    ::close(reader);
    EXPECT_EQ(std::string(buf), "through");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(pipe + ".tmp"));
    EXPECT_FALSE(fs::exists(pipe + ".bak"));
    backend.KeepAside("broken");
    EXPECT_FALSE(fs::exists(pipe + ".broken"));
}
