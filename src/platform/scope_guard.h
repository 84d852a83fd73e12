// Undoes something when its owner goes away.
#pragma once

#include <functional>
#include <utility>

#include "platform/error.h"

namespace vantrel {

class [[nodiscard]] ScopeGuard {
public:
    ScopeGuard() = default;
    explicit ScopeGuard(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ScopeGuard(ScopeGuard&& other) noexcept : m_undo(std::exchange(other.m_undo, nullptr)) {}
    ScopeGuard& operator=(ScopeGuard other) noexcept {
        m_undo.swap(other.m_undo);
        return *this;
    }
    ~ScopeGuard() {
        if (m_undo) Attempt(m_undo);
    }

private:
    std::function<void()> m_undo;
};

// Keeps a handler connected to an event or a timer.
using Subscription = ScopeGuard;

}  // namespace vantrel
