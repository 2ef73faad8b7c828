#pragma once

// Step routines. `scene.start(routine())` runs one at once, up to its first wait;
// `co_await routine()` runs it as a part of the routine that waits for it.
//
// g++ 12 miscompiles a co_await whose operand holds temporaries, or that stands in a condition.
// So await only a named variable or a call with plain numbers, as a statement or an initialiser:
//
//     auto request = service.send("login", text);
//     const Answer answer = co_await request;
//
// A routine outlives the call that made it, so it takes its parameters by value.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/Scheduler.h"

namespace tresk {
namespace detail {

struct PromiseBase {
    struct HandOver : std::suspend_always {
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            PromiseBase& promise = self.promise();
            if (promise.caller) return promise.caller;
            promise.scheduler->retire(self);
            return std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    HandOver final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { std::terminate(); }

    Scheduler* scheduler = nullptr;
    std::coroutine_handle<> caller;
};

template <typename T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() const {}
    void take() const {}
};

}  // namespace detail

// A routine with a result. It does nothing until it is started or awaited.
template <typename T>
class [[nodiscard]] Task {
  public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // Refers to the task, because g++ 12 may copy whatever it is given to await.
    struct Awaiter : std::suspend_always {
        template <typename Promise>
        Handle await_suspend(std::coroutine_handle<Promise> caller) const {
            task.promise().scheduler = caller.promise().scheduler;
            task.promise().caller = caller;
            return task;
        }
        T await_resume() const { return task.promise().take(); }

        Handle task;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    Awaiter operator co_await() const { return {{}, handle_}; }

    void start_on(Scheduler& scheduler) && {
        handle_.promise().scheduler = &scheduler;
        scheduler.start(std::exchange(handle_, {}));
    }

  private:
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

using Routine = Task<void>;

struct [[nodiscard]] Wait : std::suspend_always {
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> self) const {
        self.promise().scheduler->resume_after(duration, self);
    }

    Micros duration = 0;
};

inline Wait wait(double seconds) {
    return {{}, micros(seconds)};
}

}  // namespace tresk
