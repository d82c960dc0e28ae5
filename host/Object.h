#pragma once
// Scene objects: a tree of named nodes that can be shown and hidden. The scene
// creates them all through World::Create; none is destroyed while the game runs.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/Math.h"

namespace host {

class World;
class Behaviour;
class Collider2D;
class Object;
class Gate;

// One address for each class: how a behaviour tells the class it was made as,
// without run-time type information (the page's module is built without it).
template <class T>
const void* ClassMark() {
    static char mark;
    return &mark;
}
// The behaviour as a T, or null when it was made as another class (Behaviour.h).
template <class T>
T* As(Behaviour* b);

// What World::Create passes to every object's constructor, which takes its
// strings over.
struct ObjectInit {
    World* world;
    std::string name;
    Object* parent;
    std::string id;
};

class Object {
public:
    explicit Object(ObjectInit&& init);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The kind of UI node, for the renderer: "object", "text", "button", ...
    virtual const char* Kind() const { return "object"; }

    const std::string& name() const { return name_; }
    // Stable id used by the renderer, the simulator, tests and saves.
    const std::string& id() const { return id_; }
    World& world() const { return *world_; }
    // Its place in World::objects(), which lists objects in the order they were made.
    std::size_t index() const { return index_; }
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }

    std::string tag;
    // A hint for the renderer, such as a CSS class ("row", "panel", "tab"); the
    // game never reads it.
    std::string style;

    // "Shown" in the game's rules is activeSelf().
    void SetActive(bool active) {
        if (active != active_) ChangeActive(active);
    }
    bool activeSelf() const { return active_; }
    // Shown, and so are all its ancestors. Kept up to date by SetActive, since every
    // behaviour asks for it every frame.
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Local position and scale, relative to the parent.
    const Vec3& position() const { return position_; }
    void SetPosition(const Vec3& p);
    const Vec3& scale() const { return scale_; }
    void SetScale(const Vec3& s);
    // Position in the world: the sum of the local positions up the tree.
    Vec3 worldPosition() const;
    void SetWorldPosition(const Vec3& p);

    // Attaches a behaviour; the world updates behaviours in the order they were added.
    // A behaviour without its own Update or FixedUpdate is left out of those calls.
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->class_ = ClassMark<T>();
        T& ref = *owned;
        Attach(std::move(owned), DeclaresUpdate<T>(), DeclaresFixedUpdate<T>());
        return ref;
    }
    // The first behaviour made as a T.
    template <class T>
    T* GetBehaviour() const {
        for (auto& b : behaviours_)
            if (auto* t = As<T>(b.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // Colliders on this object (owned by it); see Collider2D.h.
    const std::vector<std::unique_ptr<Collider2D>>& colliders() const { return colliders_; }
    Collider2D& AddCollider(std::unique_ptr<Collider2D> collider);

    // Change tracking for the renderer.
    bool changed() const { return changed_; }
    // As the world takes its changes: whether this node, marked changed, now differs
    // from what it was when its change was last taken. One whose only marks were
    // writes that its class can find undone (a label written and written back in the
    // same frame) may not.
    bool TakeChange();

protected:
    void MarkChanged();
    // A mark that ShowsAnew may find undone by the time the change is taken.
    void MarkMaybeChanged();
    // Whether what a MarkMaybeChanged mark stands for differs from what it was at the
    // last take; notes it as taken.
    virtual bool ShowsAnew() { return false; }

private:
    // Whether T (or a class between it and Behaviour) declares the method; when in
    // doubt (a private or overloaded one), it does.
    template <class T>
    static constexpr bool DeclaresUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        else
            return true;
    }
    template <class T>
    static constexpr bool DeclaresFixedUpdate() {
        if constexpr (requires { &T::FixedUpdate; })
            return !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
        else
            return true;
    }

    void Attach(std::unique_ptr<Behaviour> b, bool updates, bool fixedUpdates);
    // Gates that read this object hear of each of its changes; those that read it
    // only while a flag of theirs is set, only then.
    void AddWatcher(Gate* gate, const bool* onlyWhile = nullptr);
    void AddShownWatcher(Gate* gate);
    void TellWatchers();
    void ChangeActive(bool active);
    // Recomputes activeInHierarchy below a parent whose own value is parentActive;
    // returns whether this object became active in the hierarchy.
    bool RefreshActiveInHierarchy(bool parentActive);

    World* world_;
    std::string name_;
    std::string id_;
    Object* parent_;
    std::size_t index_ = 0;
    std::vector<Object*> children_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool changed_ = false;
    bool markedSure_ = true;  // a new node differs from what was taken: nothing
    Vec3 position_{};
    Vec3 scale_{1, 1, 1};
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<std::unique_ptr<Collider2D>> colliders_;
    struct Watcher {
        Gate* gate;
        const bool* onlyWhile;  // null: always told
    };
    std::vector<Watcher> watchers_;
    std::vector<Gate*> shownWatchers_;  // told only when activeSelf changes

    friend class World;
    friend class Gate;
};

// Shows or hides every object of a group, in order; empty slots are skipped.
inline void SetActiveAll(const std::vector<Object*>& group, bool active) {
    for (Object* o : group)
        if (o) o->SetActive(active);
}

// The object as a T, or null when it is not one: a UI node is told by its kind (a
// UI class's kKind, whose address its Kind gives), and every object is an Object.
template <class T>
T* As(Object* o) {
    if constexpr (std::is_same_v<T, Object>)
        return o;
    else
        return o && o->Kind() == T::kKind ? static_cast<T*>(o) : nullptr;
}
template <class T>
const T* As(const Object* o) {
    return As<T>(const_cast<Object*>(o));
}

}  // namespace host
