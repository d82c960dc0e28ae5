#pragma once
// The save-game store. The scene registers every long-lived value under a state
// key (`goods.woodNumber`, `SlectButtonClick.fireCount`, ...) and the shown or
// interactable state of objects under their ids; Save() writes them all as one
// checksummed JSON document, Load() restores them. The same registry gives the
// simulator and tests read and write access to state by key.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The largest save document the store reads; a reader need not read beyond one
// byte more (enough to tell that a document is too large).
inline constexpr std::size_t kMaxSaveBytes = 4u << 20;

class Object;
class Collider2D;
namespace ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace ui

// The shown state of many objects that share one key, such as the map's fog
// tiles: saved as one short text, a hex digit for every four objects in order.
// A saved text of another length (the map was made anew) is left alone.
struct ShownList {
    std::vector<Object*> objects;
};

// Where a save document lives: a file natively, browser storage on the page.
class SaveBackend {
public:
    virtual ~SaveBackend() = default;
    // The saved document, or nothing when there is no save.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the save atomically, keeping the previous one as a backup.
    virtual bool Write(const std::string& document) = 0;
    // Keeps an unusable save aside under another name, so that nothing is lost.
    virtual void KeepAside(const std::string& document) = 0;
    // A short plain description of where saves go, for messages.
    virtual std::string Describe() const = 0;

    // The backup the last Write kept, or nothing (also for a backend that keeps none).
    virtual std::optional<std::string> ReadBackup() { return std::nullopt; }
    // The save Read gave could not be used: the next Write replaces it without
    // making it the backup, so that the backup stays the last good save.
    virtual void KeepBackupOnNextWrite() {}
};

// A backend in memory, for tests and for a game whose storage is refused.
class MemorySaveBackend : public SaveBackend {
public:
    std::optional<std::string> Read() override { return document; }
    bool Write(const std::string& d) override {
        if (failWrites) return false;
        if (!keepBackup) backup = document;
        keepBackup = false;
        document = d;
        return true;
    }
    void KeepAside(const std::string& d) override { keptAside.push_back(d); }
    std::string Describe() const override { return "memory"; }
    std::optional<std::string> ReadBackup() override { return backup; }
    void KeepBackupOnNextWrite() override { keepBackup = true; }

    std::optional<std::string> document, backup;
    std::vector<std::string> keptAside;
    bool failWrites = false;
    bool keepBackup = false;  // the next Write leaves `backup` as it is
};

enum class Persist { Yes, No };

// Where a value written through the store lies in memory.
struct WrittenBytes {
    const void* at;
    std::size_t size;
    bool Overlaps(const void* from, std::size_t bytes) const {
        const auto* a = static_cast<const unsigned char*>(at);
        const auto* b = static_cast<const unsigned char*>(from);
        return a < b + bytes && b < a + size;
    }
};  // No: readable by key, but not written to saves

// What a stored value may hold besides its type: a number (each coordinate of a
// position) lies within [min, max] and is whole when `whole` (ints always are); a
// text is at most `maxBytes` long. A save's value outside its sense is brought
// within it (clamped, rounded down, cut after a whole character) and the load
// says so; Set refuses it. Bools have no sense beyond their type.
struct Sense {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool whole = false;
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();

    // Any number from min to max.
    static Sense Between(double min, double max) { return {min, max, false}; }
    // A whole number from 0 to max: a count of things that come one at a time.
    static Sense Count(double max) { return {0, max, true}; }
    // A text of at most maxBytes bytes.
    static Sense Text(std::size_t maxBytes) {
        Sense s;
        s.maxBytes = maxBytes;
        return s;
    }
};

class SaveStore {
public:
    SaveStore();
    ~SaveStore();  // where a value's type is known
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Binds a state key to a long-lived value. The store keeps floats, ints, bools,
    // strings, label texts (a ui::Text, restored through SetText so that the
    // renderer sees it), positions (a Vec3, saved as [x, y, z]), an object's own
    // position (an Object, restored through SetPosition), the colours of images and
    // sprites ([r, g, b, a]), colliders (whether enabled, and a circle's radius),
    // lists of shown states (a ShownList), and lists of floats or strings (JSON
    // arrays). Each type has one codec in SaveStore.cpp; a new type is a codec and
    // one line of the list of registrable types there. `sense` is checked by Load,
    // Import and Set alike.
    template <class T>
    void Register(const std::string& key, T* value, Persist p = Persist::Yes, const Sense& sense = {});
    void RegisterFloat(const std::string& key, float* value, Persist p = Persist::Yes,
                       const Sense& sense = {}) {
        Register(key, value, p, sense);
    }
    void RegisterInt(const std::string& key, int* value, Persist p = Persist::Yes, const Sense& sense = {}) {
        Register(key, value, p, sense);
    }
    void RegisterBool(const std::string& key, bool* value, Persist p = Persist::Yes) {
        Register(key, value, p);
    }
    void RegisterString(const std::string& key, std::string* value, Persist p = Persist::Yes,
                        const Sense& sense = {}) {
        Register(key, value, p, sense);
    }
    // The text of a label, for labels whose text the game sets and never derives again.
    void RegisterText(const std::string& key, ui::Text* label, Persist p = Persist::Yes,
                      const Sense& sense = {}) {
        Register(key, label, p, sense);
    }
    // Where an object stands (its position relative to its parent).
    void RegisterPosition(const std::string& key, Object* object, Persist p = Persist::Yes,
                          const Sense& sense = {}) {
        Register(key, object, p, sense);
    }
    // Gives a registered key its sense after the registration; false for a key
    // that is not registered.
    bool SetSense(const std::string& key, const Sense& sense);
    // Gives every registered key the sense `senseOf` finds for it.
    void SetEverySense(Sense (*senseOf)(std::string_view key));
    // The shown state (activeSelf) of an object, saved under its id.
    void RegisterShown(Object* object);
    // The interactable state of a button, saved under its id.
    void RegisterInteractable(ui::Button* button);

    void SetBackend(std::unique_ptr<SaveBackend> backend);
    SaveBackend* backend() const { return backend_.get(); }
    // Hands the backend to a store built to replace this one, which then has none.
    std::unique_ptr<SaveBackend> TakeBackend() { return std::move(backend_); }

    // Writes every registered value; returns whether the backend took the document.
    bool Save();

    enum class LoadResult { NoSave, Loaded, Broken };
    // Restores a save. A broken save is kept aside and never becomes the backup;
    // its backup is loaded in its place when it can be (Loaded), and otherwise
    // every value is left as it is (Broken: a new game). `message` is empty when
    // all went well, and otherwise says what happened in plain words for the
    // player, also with Loaded.
    LoadResult Load(std::string* message = nullptr);

    // The current state as a save document, and the reverse. Import validates the
    // whole document before it changes anything; a value outside its sense is
    // brought within it, and `note` (empty otherwise) then says so for the player.
    std::string Export() const;
    bool Import(const std::string& document, std::string* error = nullptr, std::string* note = nullptr);

    // Access by state key, for the simulator and tests. Get gives floats as the
    // default float text; Set parses the value for the key's type.
    bool Has(const std::string& key) const;
    std::optional<std::string> Get(const std::string& key) const;
    bool Set(const std::string& key, const std::string& value, std::string* error = nullptr);
    std::vector<std::string> Keys() const;
    // The keys whose value now lies outside its sense (or is not finite): what a
    // save of the game as it stands would not give back as it is.
    std::vector<std::string> OutOfSense() const;
    // How many times values were written through the store (an import, a load, a
    // Set): code that watches state for changes looks here for writes it cannot see.
    std::uint64_t writes() const { return writes_; }
    // What was written since ForgetWritten: the values Set wrote, by where they lie;
    // after an import or a load (or a great many Sets), everything.
    const std::vector<WrittenBytes>& written() const { return written_; }
    bool wroteEverything() const { return wroteEverything_; }
    void ForgetWritten();
    // Every state key and value as one JSON object on one line.
    std::string StateJson() const;

private:
    // A registered value behind its type's codec.
    struct Value;
    template <class T>
    struct Bound;
    std::map<std::string, std::unique_ptr<Value>> values_;
    std::map<std::string, Object*> shown_;
    std::map<std::string, ui::Button*> interactable_;
    std::unique_ptr<SaveBackend> backend_;
    std::uint64_t writes_ = 0;
    static constexpr std::size_t kMostWrittenKept = 32;
    std::vector<WrittenBytes> written_;
    bool wroteEverything_ = false;
};

}  // namespace host
