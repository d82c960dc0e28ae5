#pragma once
// The world: owns every scene object, runs frames, fixed steps, routines,
// repeating calls and trigger contacts, and collects the UI changes of a frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/Behaviour.h"
#include "host/DevLog.h"
#include "host/Gate.h"
#include "host/Input.h"
#include "host/Object.h"
#include "host/Random.h"
#include "host/Routine.h"
#include "host/SaveStore.h"
#include "host/TextMetrics.h"

namespace host {

class TriggerSystem;

// Started routines and repeating calls. Time is counted in ticks of 1/3000 s, so
// frames of 1/60 s and fixed steps of 0.02 s add up without drift.
class Scheduler {
public:
    static constexpr std::int64_t kTicksPerSecond = 3000;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Start(Routine routine, Object* owner);
    void Park(Routine::Handle h, double seconds);  // called by Wait
    void InvokeRepeating(Behaviour* owner, std::function<void()> fn, double first, double period);
    void CancelInvoke(Behaviour* owner);
    // Ends, for good, every routine owned by `root` or one of its descendants.
    void EndRoutinesUnder(const Object* root);
    // Resumes the routines whose wait is over, in the order they began waiting, and
    // runs due repeating calls.
    void RunDue(std::int64_t now);
    std::size_t routineCount() const;
    void SetNow(std::int64_t now) { now_ = now; }

private:
    struct Entry {
        Routine::Handle handle{};
        Object* owner = nullptr;
        std::int64_t begin = 0;
        double waitTicks = 0;
        std::uint64_t seq = 0;  // order in which the current wait began
        bool waiting = false;
        bool ended = false;
        bool running = false;
    };
    struct Repeat {
        Behaviour* owner;
        std::function<void()> fn;
        double next, period;  // in ticks
        bool cancelled = false;
    };
    void Resume(int slot);
    void Finish(int slot);
    void ResumeDue(std::int64_t now);
    void RunDueRepeats(std::int64_t now);

    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    std::deque<Repeat> repeats_;
    std::uint64_t seq_ = 0;
    std::int64_t now_ = 0;
    // Before these ticks no wait ends and no repeating call is due, so most frames
    // need not look at any of them. Kept a tick early, on the safe side of rounding.
    double nextWake_ = 0;
    double nextRepeat_ = 0;
};

class World {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kFixedStepSeconds = 0.02;
    // The same in ticks, rounded to the nearest (as std::llround would, at run time).
    static constexpr std::int64_t kFrameTicks =
        static_cast<std::int64_t>(kFrameSeconds * Scheduler::kTicksPerSecond + 0.5);
    static constexpr std::int64_t kFixedStepTicks =
        static_cast<std::int64_t>(kFixedStepSeconds * Scheduler::kTicksPerSecond + 0.5);

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates a scene object (or UI node) of type T. An empty id becomes the
    // parent's id + "/" + name. Ids must be unique.
    template <class T = Object>
    T& Create(const std::string& name, Object* parent = nullptr, const std::string& id = "") {
        auto owned = std::make_unique<T>(ObjectInit{this, name, parent, MakeId(name, parent, id)});
        T& ref = *owned;
        Adopt(std::move(owned));
        return ref;
    }
    Object* Find(const std::string& id) const;
    template <class T>
    T* FindAs(const std::string& id) const {
        return As<T>(Find(id));
    }
    const std::vector<Object*>& objects() const { return order_; }
    // Every behaviour, in the order it was registered: the order of every frame.
    const std::vector<Behaviour*>& behaviours() const { return registered_; }

    // Runs Start of every behaviour whose object is active, at the current time.
    // The scene calls it once after building (and after loading a save).
    void StartScene();
    // One frame of dt seconds (1/60 s in play).
    void Frame(double dt = kFrameSeconds);
    void Frames(std::int64_t n) {
        for (std::int64_t i = 0; i < n; ++i) Frame();
    }

    double time() const { return static_cast<double>(ticks_) / Scheduler::kTicksPerSecond; }
    std::int64_t ticks() const { return ticks_; }
    std::int64_t frameCount() const { return frames_; }
    float deltaTime() const { return deltaTime_; }

    // Changed UI nodes since the last call, in the order they first changed; a node
    // that came back to what it was at the last call is left out (Object::TakeChange).
    std::vector<Object*> TakeChanges();
    // The same into `taken`, whose room the next frame's changes take over: a
    // frame's list costs no allocation.
    void TakeChanges(std::vector<Object*>* taken);

    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    Random& random() { return random_; }
    DevLog& devLog() { return devLog_; }
    SaveStore& saveStore() { return saveStore_; }
    const TextMetrics& textMetrics() const { return *textMetrics_; }
    void SetTextMetrics(std::unique_ptr<TextMetrics> m) { textMetrics_ = std::move(m); }
    // Hands the metrics to a world built to replace this one; this one measures by
    // the native rule from then on.
    std::unique_ptr<TextMetrics> TakeTextMetrics() {
        return std::exchange(textMetrics_, std::make_unique<TextMetrics>());
    }
    TriggerSystem& triggers() { return *triggers_; }

    // Change-driven frames: gated behaviours run only when what they read has
    // changed (see Gate.h). Off, every gate stands open and every behaviour runs
    // every frame, as the rules are written; turning it on again makes every gate
    // due, so that nothing is left stale.
    void SetChangeDriven(bool on);
    bool changeDriven() const { return changeDriven_; }
    // The gate in front of a behaviour's Update and FixedUpdate, made on first use.
    // Given the behaviour's own type, the gate owns its fields (Gate::OwnsBytes): a
    // value the save store writes there makes it due.
    Gate& GateOf(Behaviour& b);
    template <class B>
    requires(std::is_base_of_v<Behaviour, B> && !std::is_same_v<B, Behaviour>) Gate& GateOf(B& b) {
        return GateOf(static_cast<Behaviour&>(b)).OwnsBytes(&b, sizeof b);
    }
    // The shared watch of some plain fields, made on first use.
    FieldWatch& WatchFields(const void* at, std::size_t bytes);
    FieldWatch& WatchFields(const std::vector<FieldWatch::Bytes>& ranges);
    FieldWatch& WatchFields(const std::vector<const float*>& aboveZero);
    // How many pieces of game code the world has run (a Start, an Update, the
    // routines of a frame...): fields cannot change while it stays the same.
    std::uint64_t stamp() const { return stamp_; }
    // A sleeping gate was told something changed: its behaviour is looked at again.
    void OnGateWoken() { runningChanged_ = true; }
    // A gate in a run has become busy (Gate::Busy): the runs are formed again.
    void OnGateBusy() { runningChanged_ = true; }
    // How many changes scene objects have had: UI changes and collider changes.
    std::uint64_t edits() const { return edits_; }

    // Target frame rate as the game asked for it; the loop always steps 1/60 s.
    int targetFrameRate = 60;
    // The game asked to quit; the simulator ends, the page shows the closed screen.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Used by Object and Behaviour.
    void Register(Behaviour* b);
    void MarkChanged(Object* o);
    void OnHidden(Object* o);
    // An object became active in the hierarchy: behaviours under it may be due to start.
    void OnShown() { startsDue_ = true; }
    void OnUpdatingStopped() { updatersStopped_ = true; }
    void SetUpdaterRuns(int slot, bool runs) {
        std::uint8_t& flag = updaterRuns_[static_cast<std::size_t>(slot)];
        if (flag == runs) return;
        flag = runs;
        runningChanged_ = true;
    }
    // The object moved, or was shown or hidden: its colliders (and those under it)
    // need a fresh look at the next trigger check.
    void OnPlacementChanged(Object* o);
    void OnColliderAdded(Collider2D* c);
    void OnColliderChanged(Collider2D* c);

private:
    std::string MakeId(const std::string& name, Object* parent, const std::string& id);
    void Adopt(std::unique_ptr<Object> o);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void GatherRunning();
    // Tells the gates of the values written through the save store since the last look.
    void HearStoreWrites();
    // Runs one behaviour's Update or FixedUpdate, through its gate if it has one.
    // A gate found not due that can sleep does so, when `sleeps`: the next frames
    // leave its behaviour out until it is woken.
    void Run(Behaviour* b, void (Behaviour::*work)(), bool sleeps = false) {
        Gate* gate = changeDriven_ ? b->gate_ : nullptr;
        if (!gate) {
            (b->*work)();
            ++stamp_;
            return;
        }
        if (!gate->Due()) {
            if (sleeps && gate->CanSleep() && !gate->asleep() && gate->FallAsleep()) fellAsleep_ = true;
            return;
        }
        gate->BeforeRun();
        (b->*work)();
        ++stamp_;
        gate->AfterRun();
    }

    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> order_;
    // Keyed by a view of each object's own id: objects keep their ids and live as
    // long as the world, and the index makes no copy of thousands of ids.
    std::unordered_map<std::string_view, Object*> byId_;
    std::unordered_map<std::string_view, int> lastNumber_;  // of each repeated id, by MakeId
    std::vector<Behaviour*> registered_;
    // In registration order: those with an Update, those with a FixedUpdate.
    std::vector<Behaviour*> updaters_;
    // Beside updaters_, whether each runs its Update now: most of the game's
    // behaviours wait on hidden screens, and a frame looks through this list rather
    // than at every one of them.
    std::vector<std::uint8_t> updaterRuns_;
    // The behaviours of updaters_ that run, with their slots, in order, as they were
    // when last gathered: a frame visits these rather than every flag. Gathered
    // again once a flag changed, or a gate in a run became busy.
    struct Running {
        Behaviour* behaviour;
        Gate* gate;  // its gate while frames are change-driven: a skip looks at the gate alone
        std::uint32_t slot;
        // On the first of a run of gates that read fields (Gate::LeadRun): where the
        // run ends in this list; 0 elsewhere.
        std::uint32_t runEnd = 0;
    };
    std::vector<Running> running_;
    bool runningChanged_ = true;
    bool fellAsleep_ = false;
    std::uint64_t storeWritesSeen_ = 0;  // by the gates
    std::vector<Behaviour*> fixedUpdaters_;
    std::vector<Behaviour*> unstarted_;  // waiting for their object to be active
    // Nothing can start until a behaviour is added or an object shown: until then
    // RunStarts has nothing to look at.
    bool startsDue_ = false;
    bool updatersStopped_ = false;
    std::vector<Object*> changes_;
    Scheduler scheduler_;
    Input input_;
    Camera camera_;
    Random random_;
    DevLog devLog_;
    SaveStore saveStore_;
    std::unique_ptr<TextMetrics> textMetrics_;
    std::unique_ptr<TriggerSystem> triggers_;
    std::deque<Gate> gates_;  // kept together: a frame looks at most of them
    std::vector<std::unique_ptr<FieldWatch>> fieldWatches_;
    bool changeDriven_ = true;
    std::uint64_t stamp_ = 0, edits_ = 0;
    std::int64_t ticks_ = 0, fixedTicks_ = 0, frames_ = 0;
    float deltaTime_ = 0;
    bool quitRequested_ = false;
};

}  // namespace host
