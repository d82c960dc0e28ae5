#include <algorithm>
#include <limits>

#include "host/Object.h"
#include "host/World.h"

namespace host {

void Wait::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->Park(h, seconds);
}

namespace {
bool IsUnder(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}
}  // namespace

Scheduler::~Scheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

void Scheduler::Start(Routine routine, Object* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    // A hidden object cannot run routines; starting one there does nothing.
    if (owner && !owner->activeInHierarchy()) {
        h.destroy();
        return;
    }
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    entries_[slot] = Entry{};
    entries_[slot].handle = h;
    entries_[slot].owner = owner;
    h.promise().scheduler = this;
    h.promise().entry = slot;
    Resume(slot);
}

void Scheduler::Park(Routine::Handle h, double seconds) {
    Entry& e = entries_[h.promise().entry];
    e.waiting = true;
    e.begin = now_;
    // A negative or NaN wait would otherwise never end (NaN compares false forever).
    e.waitTicks = seconds >= 0 ? seconds * kTicksPerSecond : 0;
    e.seq = ++seq_;
    nextWake_ = std::min(nextWake_, static_cast<double>(e.begin) + e.waitTicks - 1);
}

void Scheduler::Resume(int slot) {
    entries_[slot].running = true;
    Routine::Handle h = entries_[slot].handle;
    h.resume();
    // entries_ may have grown during the resume: index again.
    entries_[slot].running = false;
    if (h.done() || entries_[slot].ended) Finish(slot);
}

void Scheduler::Finish(int slot) {
    Entry& e = entries_[slot];
    if (e.handle) e.handle.destroy();
    e = Entry{};
    freeSlots_.push_back(slot);
}

void Scheduler::EndRoutinesUnder(const Object* root) {
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot) {
        Entry& e = entries_[slot];
        if (!e.handle || e.ended || !IsUnder(e.owner, root)) continue;
        e.ended = true;
        // A routine that hides its own object is ended once it suspends.
        if (!e.running) Finish(slot);
    }
}

void Scheduler::RunDue(std::int64_t now) {
    now_ = now;
    if (static_cast<double>(now) >= nextWake_) ResumeDue(now);
    if (static_cast<double>(now) >= nextRepeat_) RunDueRepeats(now);
}

void Scheduler::ResumeDue(std::int64_t now) {
    std::vector<std::pair<std::uint64_t, int>> due;
    nextWake_ = std::numeric_limits<double>::infinity();
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot) {
        const Entry& e = entries_[slot];
        if (!e.handle || !e.waiting || e.ended) continue;
        if (static_cast<double>(now - e.begin) >= e.waitTicks - 1e-6)
            due.emplace_back(e.seq, slot);
        else
            nextWake_ = std::min(nextWake_, static_cast<double>(e.begin) + e.waitTicks - 1);
    }
    // Resumed in the order they began to wait. (A heap sort: a few at a time, and
    // the page's module has less code for it than for a general sort.)
    std::make_heap(due.begin(), due.end());
    std::sort_heap(due.begin(), due.end());
    for (auto [seq, slot] : due) {
        Entry& e = entries_[slot];
        if (!e.handle || e.ended || !e.waiting || e.seq != seq) continue;
        e.waiting = false;
        if (e.owner && !e.owner->activeInHierarchy()) {
            Finish(slot);
            continue;
        }
        Resume(slot);
    }
}

void Scheduler::RunDueRepeats(std::int64_t now) {
    for (std::size_t i = 0; i < repeats_.size(); ++i) {
        while (!repeats_[i].cancelled && repeats_[i].next <= static_cast<double>(now) + 1e-6) {
            repeats_[i].next += repeats_[i].period;
            // Called in place (a mutable callable keeps its state); the call may add
            // repeats, which the deque takes without moving this one.
            if (repeats_[i].owner->gameObject().activeInHierarchy()) repeats_[i].fn();
        }
    }
    std::erase_if(repeats_, [](const Repeat& r) { return r.cancelled; });
    nextRepeat_ = std::numeric_limits<double>::infinity();
    for (const Repeat& r : repeats_) nextRepeat_ = std::min(nextRepeat_, r.next - 1);
}

void Scheduler::InvokeRepeating(Behaviour* owner, std::function<void()> fn, double first, double period) {
    double p = std::max(period, 1.0 / 60.0) * kTicksPerSecond;
    repeats_.push_back({owner, std::move(fn), static_cast<double>(now_) + first * kTicksPerSecond, p});
    nextRepeat_ = std::min(nextRepeat_, repeats_.back().next - 1);
}

void Scheduler::CancelInvoke(Behaviour* owner) {
    for (auto& r : repeats_)
        if (r.owner == owner) r.cancelled = true;
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.handle); }));
}

}  // namespace host
