// The one way to connect a handler that can raise: the exception is caught at our own boundary,
// before it can cross Qt's frames, and handed to the process's failure handler.
#pragma once

#include <QObject>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

using FailureHandler = void (*)(std::exception_ptr);

// Installed once by the program; without one a failure is dropped after being caught.
void setFailureHandler(FailureHandler handler);
// Hands a caught exception to the installed handler.
void reportFailure(std::exception_ptr failure);

// Runs f; an exception ends it and goes to the failure handler. True when f ran to its end.
template <typename F> bool runGuarded(F&& f)
{
    try {
        std::invoke(std::forward<F>(f));
        return true;
    } catch (...) {
        reportFailure(std::current_exception());
        return false;
    }
}

// A slot wrapper: the handler gets as many of the signal's arguments as it takes, inside the
// guard (the constraint lets Qt find that number, as for a plain lambda).
template <typename F> auto guarded(F f)
{
    // clang-format 14 splits a lambda's requires clause through its parameter list.
    // clang-format off
    return [f = std::move(f)]<typename... Args>(Args&&... args)
        requires std::invocable<const F&, Args...>
    {
        runGuarded([&] { std::invoke(f, std::forward<Args>(args)...); });
    };
    // clang-format on
}

// connect() for a handler that can raise; context owns the connection as in QObject::connect.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       F handler)
{
    return QObject::connect(sender, signal, context, guarded(std::move(handler)));
}
