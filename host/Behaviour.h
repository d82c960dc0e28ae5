#pragma once
// Game code attached to a scene object. The world calls Start once, then Update
// every frame and FixedUpdate every fixed step, while the object is active in the
// hierarchy; a hidden object's behaviours do nothing.
#include <functional>

#include "host/Object.h"
#include "host/Routine.h"

namespace host {

class Object;
class World;
class Collider2D;
class Gate;

class Behaviour {
public:
    virtual ~Behaviour() = default;

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    // Runs when this object's collider starts overlapping `other`.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

    Object& gameObject() const { return *object_; }
    World& world() const;
    bool started() const { return started_; }

    // Runs the routine at once up to its first wait; it then belongs to this object.
    void StartCoroutine(Routine routine);
    // Calls fn after `first` seconds and then every `period` seconds.
    void InvokeRepeating(std::function<void()> fn, double first, double period);
    void CancelInvoke();
    // Leaves this behaviour out of every later frame's Update, for good: for work
    // that has finished and would never do anything again. Start, FixedUpdate,
    // routines and triggers go on as before.
    void StopUpdating();
    bool updating() const { return updates_; }

    // Seconds since the last frame.
    float deltaTime() const;
    // The class it was made as (ClassMark in Object.h).
    const void* madeAs() const { return class_; }

private:
    friend class Object;
    friend class World;
    // Called whenever one of the flags below changes.
    void RefreshRuns() {
        runsUpdate_ = updates_ && started_ && objectActive_;
        runsFixedUpdate_ = fixedUpdates_ && started_ && objectActive_;
        if (updaterSlot_ >= 0) TellWorldWhetherItUpdates();
    }
    void TellWorldWhetherItUpdates();

    Object* object_ = nullptr;
    const void* class_ = nullptr;
    bool started_ = false;
    bool updates_ = true;        // has an Update of its own and has not stopped
    bool fixedUpdates_ = true;   // has a FixedUpdate of its own
    bool objectActive_ = false;  // the object's activeInHierarchy
    // Whether the frame calls Update and FixedUpdate: one flag each, as the frame
    // loop asks it of every behaviour.
    bool runsUpdate_ = false;
    bool runsFixedUpdate_ = false;
    // Its place in the world's list of behaviours with an Update, if it has one.
    int updaterSlot_ = -1;
    Gate* gate_ = nullptr;  // see World::GateOf
};

template <class T>
T* As(Behaviour* b) {
    return b && b->madeAs() == ClassMark<T>() ? static_cast<T*>(b) : nullptr;
}

}  // namespace host
