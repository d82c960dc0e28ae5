#pragma once
// Timed routines: C++20 coroutines that the world resumes after a wait of game time.
//
//   host::Routine Tick() { for (;;) { co_await host::Wait(5); Produce(); } }
//   StartCoroutine(Tick());
//
// A routine belongs to the object of the behaviour that started it; hiding that
// object (or an ancestor) ends the routine for good.
#include <exception>
#include <utility>

#include "host/Coroutine.h"

namespace host {

class Scheduler;

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        int entry = -1;  // slot in the scheduler while started
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over (to the scheduler); this Routine is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }
    bool empty() const { return !handle_; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// co_await Wait(seconds): resumes on the first frame at which `seconds` of game
// time have passed since the wait began. Only valid inside a started Routine.
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace host
