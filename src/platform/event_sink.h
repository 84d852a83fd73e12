// A handler that follows whichever event source it is given, like a WithEvents variable.
#pragma once

#include "platform/automation.h"

namespace vantrel {

class EventSink {
public:
    EventSink(EventInterface events, EventHandler handler)
        : m_events(events), m_handler(std::move(handler)) {}
    EventSink(const EventSink&) = delete;

    const Object& Source() const { return m_source; }

    // Nothing disconnects the handler.
    void SetSource(const Object& source) {
        m_subscription = source ? source.Subscribe(m_events, m_handler) : Subscription();
        m_source = source;
    }

private:
    EventInterface m_events;
    EventHandler m_handler;
    Object m_source;  // The IDE needs it held until the subscription has ended.
    Subscription m_subscription;
};

}  // namespace vantrel
