#include "host/World.h"

#include <algorithm>
#include <cmath>

#include "host/Collider2D.h"
#include "host/TriggerSystem.h"

namespace host {

World::World()
    : textMetrics_(std::make_unique<TextMetrics>()), triggers_(std::make_unique<TriggerSystem>()) {}

World::~World() = default;

std::string World::MakeId(const std::string& name, Object* parent, const std::string& id) {
    std::string base = !id.empty() ? id : (parent ? parent->id() + "/" + name : name);
    const Object* first = Find(base);
    if (!first) return base;
    // Only generated ids may repeat (copies of one template); number them. Numbers
    // below the last one given are all taken, as no object goes away: a map of
    // thousands of tiles need not try them all again for every tile. The count is
    // kept under the id of the object that has the id unnumbered.
    int& last = lastNumber_[first->id()];
    for (int n = std::max(last + 1, 2);; ++n) {
        std::string numbered = base + "#" + std::to_string(n);
        if (!Find(numbered)) {
            last = n;
            return numbered;
        }
    }
}

void World::Adopt(std::unique_ptr<Object> o) {
    Object* raw = o.get();
    raw->index_ = order_.size();
    byId_[raw->id()] = raw;
    order_.push_back(raw);
    owned_.push_back(std::move(o));
    MarkChanged(raw);
}

Object* World::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void World::Register(Behaviour* b) {
    registered_.push_back(b);
    if (b->updates_) {
        b->updaterSlot_ = static_cast<int>(updaters_.size());
        updaters_.push_back(b);
        updaterRuns_.push_back(b->runsUpdate_);
        runningChanged_ = true;
    }
    if (b->fixedUpdates_) fixedUpdaters_.push_back(b);
    unstarted_.push_back(b);
    startsDue_ = true;
}

void World::MarkChanged(Object* o) {
    ++edits_;
    if (o->changed_) return;
    o->changed_ = true;
    changes_.push_back(o);
}

void World::OnHidden(Object* o) {
    scheduler_.EndRoutinesUnder(o);
}

void World::OnColliderAdded(Collider2D* c) {
    triggers_->Add(c);
}

void World::OnColliderChanged(Collider2D* c) {
    triggers_->MarkChanged(c);
    ++edits_;
    c->gameObject().TellWatchers();
}

void World::OnPlacementChanged(Object* o) {
    triggers_->MarkMoved(o);
}

std::vector<Object*> World::TakeChanges() {
    std::vector<Object*> out;
    TakeChanges(&out);
    return out;
}

void World::TakeChanges(std::vector<Object*>* taken) {
    taken->clear();
    taken->swap(changes_);
    std::erase_if(*taken, [](Object* o) { return !o->TakeChange(); });
}

void World::RunStarts() {
    // Start may show objects or add behaviours: repeat until nothing more is due.
    while (startsDue_) {
        startsDue_ = false;
        std::vector<Behaviour*> due;
        std::erase_if(unstarted_, [&](Behaviour* b) {
            if (!b->gameObject().activeInHierarchy()) return false;
            due.push_back(b);
            return true;
        });
        for (Behaviour* b : due) {
            b->started_ = true;
            b->RefreshRuns();
            b->Start();
            ++stamp_;
        }
    }
}

// Behaviours added during these loops have not started yet and would not run in
// this frame anyway: the loops run over those there were when they began. They index,
// as an addition may move the list.
void World::RunFixedUpdates() {
    const std::size_t n = fixedUpdaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = fixedUpdaters_[i];
        if (b->runsFixedUpdate_) Run(b, &Behaviour::FixedUpdate);
    }
}

void World::GatherRunning() {
    running_.clear();
    for (Gate& gate : gates_) gate.SetListed(false);
    for (std::size_t i = 0; i < updaterRuns_.size(); ++i) {
        Gate* gate = changeDriven_ ? updaters_[i]->gate_ : nullptr;
        if (updaterRuns_[i] && !(gate && gate->asleep())) {
            running_.push_back({updaters_[i], gate, static_cast<std::uint32_t>(i)});
            if (gate) gate->SetListed(true);
        }
    }
    runningChanged_ = false;
    auto joins = [this](std::size_t k) {
        const Gate* gate = running_[k].gate;
        return gate && gate->readsFields() && !gate->Busy();
    };
    for (std::size_t k = 0; k < running_.size(); ++k) {
        std::size_t end = k;
        while (end < running_.size() && joins(end)) ++end;
        if (end - k < 2) continue;
        Gate& lead = *running_[k].gate;
        lead.LeadRun();
        for (std::size_t m = k; m < end; ++m) running_[m].gate->JoinRun(lead);
        running_[k].runEnd = static_cast<std::uint32_t>(end);
        k = end - 1;
    }
}

// Most frames no behaviour starts or stops running: the frame goes through the
// gathered list. Once one does, the rest of the frame looks at every flag again, so
// that a behaviour shown by an earlier one in the frame runs in it as before.
void World::RunUpdates() {
    const std::size_t n = updaters_.size();
    HearStoreWrites();
    if (runningChanged_) GatherRunning();
    std::size_t next = n;  // where the look at every flag begins, if it must
    // The run of gates being looked at one by one: its first gate, its end, and the
    // count of pieces of game code run when it began.
    Gate* run = nullptr;
    std::size_t runEnd = 0;
    std::uint64_t stampAtRun = 0;
    for (std::size_t k = 0; k < running_.size(); ++k) {
        const Running& r = running_[k];
        if (Gate* gate = r.gate) {
            if (r.runEnd != 0) {
                if (gate->RunQuiet(stamp_)) {
                    k = r.runEnd - 1;
                    continue;
                }
                run = gate;
                runEnd = r.runEnd;
                stampAtRun = stamp_;
            }
            if (!gate->Due()) {
                if (gate->CanSleep() && !gate->asleep() && gate->FallAsleep()) fellAsleep_ = true;
                // None of the run's gates was due: the next frames may pass it whole.
                if (k + 1 == runEnd && stamp_ == stampAtRun) run->RunSettled();
                continue;
            }
            gate->BeforeRun();
            r.behaviour->Update();
            ++stamp_;
            gate->AfterRun();
        } else {
            r.behaviour->Update();
            ++stamp_;
        }
        if (runningChanged_) {
            next = r.slot + 1;
            break;
        }
    }
    for (std::size_t i = next; i < n; ++i)
        if (updaterRuns_[i]) Run(updaters_[i], &Behaviour::Update, true);
    // Those that fell asleep are left out from the next frame on.
    if (fellAsleep_) {
        fellAsleep_ = false;
        runningChanged_ = true;
    }
    if (updatersStopped_) {
        updatersStopped_ = false;
        for (Behaviour* b : updaters_)
            if (!b->updates_) b->updaterSlot_ = -1;
        std::erase_if(updaters_, [](const Behaviour* b) { return !b->updates_; });
        updaterRuns_.resize(updaters_.size());
        for (std::size_t i = 0; i < updaters_.size(); ++i) {
            updaters_[i]->updaterSlot_ = static_cast<int>(i);
            updaterRuns_[i] = updaters_[i]->runsUpdate_;
        }
        runningChanged_ = true;
    }
}

// A gate compares what it reads, so a written value it reads is seen as any change
// is; what it owns it does not compare, and is told. A load wrote everything.
void World::HearStoreWrites() {
    if (saveStore_.writes() == storeWritesSeen_) return;
    storeWritesSeen_ = saveStore_.writes();
    const bool everything = saveStore_.wroteEverything();
    for (Gate& gate : gates_)
        if (everything || gate.Owns(saveStore_.written())) gate.MarkDue();
    saveStore_.ForgetWritten();
}

void World::StartScene() {
    scheduler_.SetNow(ticks_);
    RunStarts();
}

void World::Frame(double dt) {
    // 1. Time. Anything may have been written since the last frame.
    ++stamp_;
    std::int64_t step = dt == kFrameSeconds ? kFrameTicks : std::llround(dt * Scheduler::kTicksPerSecond);
    if (step < 0) step = 0;
    ticks_ += step;
    ++frames_;
    deltaTime_ = static_cast<float>(static_cast<double>(step) / Scheduler::kTicksPerSecond);
    scheduler_.SetNow(ticks_);
    HearStoreWrites();

    // 2. Fixed steps (a behaviour is started before its first fixed step).
    while (fixedTicks_ + kFixedStepTicks <= ticks_) {
        fixedTicks_ += kFixedStepTicks;
        RunStarts();
        RunFixedUpdates();
    }

    // 3. Input of this frame.
    input_.BeginFrame();

    // 4. Start, then Update.
    RunStarts();
    RunUpdates();

    // 5. Routines and repeating calls.
    scheduler_.RunDue(ticks_);
    ++stamp_;

    // 6. Trigger contacts.
    triggers_->Check();
    ++stamp_;
}

void World::SetChangeDriven(bool on) {
    if (on && !changeDriven_)
        for (Gate& gate : gates_) gate.MarkDue();
    changeDriven_ = on;
    runningChanged_ = true;
}

Gate& World::GateOf(Behaviour& b) {
    if (!b.gate_) b.gate_ = &gates_.emplace_back(*this);
    return *b.gate_;
}

namespace {

// The watch of these fields made already, or a new one: two rules that read the same
// fields share one, compared once a frame.
template <class... Fields>
FieldWatch& SharedWatch(std::vector<std::unique_ptr<FieldWatch>>& watches, const Fields&... fields) {
    for (auto& watch : watches)
        if (watch->Watches(fields...)) return *watch;
    watches.push_back(std::make_unique<FieldWatch>(fields...));
    return *watches.back();
}

}  // namespace

FieldWatch& World::WatchFields(const void* at, std::size_t bytes) {
    return SharedWatch(fieldWatches_, at, bytes);
}

FieldWatch& World::WatchFields(const std::vector<FieldWatch::Bytes>& ranges) {
    return SharedWatch(fieldWatches_, ranges);
}

FieldWatch& World::WatchFields(const std::vector<const float*>& aboveZero) {
    return SharedWatch(fieldWatches_, aboveZero);
}

}  // namespace host
