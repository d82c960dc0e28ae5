#pragma once
// The save-game store. The scene registers every long-lived value under a state
// key (`goods.woodNumber`, `SlectButtonClick.fireCount`, ...) and the shown or
// interactable state of objects under their ids; Save() writes them all as one
// checksummed JSON document, Load() restores them. The same registry gives the
// simulator and tests read and write access to state by key.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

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
};

// A backend in memory, for tests and for a game whose storage is refused.
class MemorySaveBackend : public SaveBackend {
public:
    std::optional<std::string> Read() override { return document; }
    bool Write(const std::string& d) override {
        if (failWrites) return false;
        backup = document;
        document = d;
        return true;
    }
    void KeepAside(const std::string& d) override { keptAside.push_back(d); }
    std::string Describe() const override { return "memory"; }

    std::optional<std::string> document, backup;
    std::vector<std::string> keptAside;
    bool failWrites = false;
};

enum class Persist { Yes, No };  // No: readable by key, but not written to saves

class SaveStore {
public:
    // Binds a state key to a long-lived value. The store keeps floats, ints, bools,
    // strings, label texts (a ui::Text, restored through SetText so that the
    // renderer sees it), positions (a Vec3, saved as [x, y, z]), an object's own
    // position (an Object, restored through SetPosition), the colours of images and
    // sprites ([r, g, b, a]), colliders (whether enabled, and a circle's radius),
    // lists of shown states (a ShownList), and lists of floats or strings (JSON arrays). Each type has one
    // codec in SaveStore.cpp; a new type is a codec and one line of the list of registrable types there.
    template <class T>
    void Register(const std::string& key, T* value, Persist p = Persist::Yes);
    void RegisterFloat(const std::string& key, float* value, Persist p = Persist::Yes) {
        Register(key, value, p);
    }
    void RegisterInt(const std::string& key, int* value, Persist p = Persist::Yes) {
        Register(key, value, p);
    }
    void RegisterBool(const std::string& key, bool* value, Persist p = Persist::Yes) {
        Register(key, value, p);
    }
    void RegisterString(const std::string& key, std::string* value, Persist p = Persist::Yes) {
        Register(key, value, p);
    }
    // The text of a label, for labels whose text the game sets and never derives again.
    void RegisterText(const std::string& key, ui::Text* label, Persist p = Persist::Yes) {
        Register(key, label, p);
    }
    // Where an object stands (its position relative to its parent).
    void RegisterPosition(const std::string& key, Object* object, Persist p = Persist::Yes) {
        Register(key, object, p);
    }
    // The shown state (activeSelf) of an object, saved under its id.
    void RegisterShown(Object* object);
    // The interactable state of a button, saved under its id.
    void RegisterInteractable(ui::Button* button);

    void SetBackend(std::unique_ptr<SaveBackend> backend);
    SaveBackend* backend() const { return backend_.get(); }

    // Writes every registered value; returns whether the backend took the document.
    bool Save();

    enum class LoadResult { NoSave, Loaded, Broken };
    // Restores a save. A broken save is kept aside and leaves every value as it is;
    // `message` then says so in plain words for the player.
    LoadResult Load(std::string* message = nullptr);

    // The current state as a save document, and the reverse. Import validates the
    // whole document before it changes anything.
    std::string Export() const;
    bool Import(const std::string& document, std::string* error = nullptr);

    // Access by state key, for the simulator and tests. Get gives floats as the
    // default float text; Set parses the value for the key's type.
    bool Has(const std::string& key) const;
    std::optional<std::string> Get(const std::string& key) const;
    bool Set(const std::string& key, const std::string& value, std::string* error = nullptr);
    std::vector<std::string> Keys() const;
    // Every state key and value as one JSON object on one line.
    std::string StateJson() const;

private:
    // A registered value behind its type's codec.
    struct Value;
    template <class T>
    struct Bound;
    std::map<std::string, std::shared_ptr<Value>> values_;
    std::map<std::string, Object*> shown_;
    std::map<std::string, ui::Button*> interactable_;
    std::unique_ptr<SaveBackend> backend_;
};

}  // namespace host
