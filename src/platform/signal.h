// An event with any number of listeners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scope_guard.h"

namespace vantrel {

// Listeners may come and go, and the signal itself may be destroyed, while it is being raised.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        std::erase_if(m_listeners, [](const auto& listener) { return listener.expired(); });
        auto listener = std::make_shared<Handler>(std::move(handler));
        m_listeners.push_back(listener);
        return Subscription([listener] {});
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(m_listeners)) {
            if (const auto handler = listener.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> m_listeners;
};

}  // namespace vantrel
