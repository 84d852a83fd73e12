/*
 * Carries out the calls that come in by name: the member is looked up in the object's table, Enter
 * lets the observer refuse and settles which object is meant, and then the accessor runs. A facet
 * has its own table but works on the data, and shares the validity, of the object it came from.
 * Event sources have no members and pass a signal of the model on to their own listeners.
 */
#include "model/scriptable.h"

namespace standin {
namespace {

const Interface kNoMembers;

Error NotSupported() {
    return {vantrel::kNoSuchMember, L"Object doesn't support this property or method"};
}

}  // namespace

Error InvalidCall() {
    return {vantrel::kInvalidCall, L"Invalid procedure call or argument"};
}

Error OutOfRange() {
    return {vantrel::kOutOfRange, L"Subscript out of range"};
}

const Member* Interface::Find(std::wstring_view name) const {
    for (const Member& member : members) {
        if (vantrel::EqualsNoCase(member.name, name)) return &member;
    }
    return nullptr;
}

// The facet owns a share of its subject, which therefore lives at least as long. The object must
// already be held by a shared_ptr, so a constructor cannot call this.
Object Scriptable::Facet(const Interface& facetTable) {
    const auto facet = std::make_shared<Scriptable>(facetTable);
    facet->m_subject = shared_from_this();
    return facet->Self();
}

Value Scriptable::Call(const Member& member, Arguments arguments) {
    // Comes before the count is checked, so a removed object answers 424 even to a call with the
    // wrong number of arguments.
    Scriptable& subject = Enter(member.name);
    if (arguments.size() < member.minArguments || arguments.size() > member.maxArguments) {
        throw Error(450, L"Wrong number of arguments or invalid property assignment");
    }
    return member.read(subject, arguments);
}

void Scriptable::Put(const Member& member, const Value& value) {
    Scriptable& subject = Enter(member.name);
    if (!member.write) throw NotSupported();
    member.write(subject, value);
}

std::vector<Object> Scriptable::Items() {
    Scriptable& subject = Enter(L"_NewEnum");
    if (!table.items) throw NotSupported();
    return table.items(subject);
}

vantrel::Subscription Scriptable::Subscribe(vantrel::EventInterface, vantrel::EventHandler) {
    throw NotSupported();
}

Scriptable& Scriptable::Enter(std::wstring_view member) {
    if (observer) observer(member);
    Scriptable& subject = m_subject ? *m_subject : *this;
    if (!subject.m_valid) throw Error(424, L"The object has been removed");
    return subject;
}

const Member& Scriptable::Require(std::wstring_view name) const {
    const Member* member = table.Find(name);
    if (!member) throw NotSupported();
    return *member;
}

// Events stop when the source is released, however many sinks are still attached to it.
EventSource::EventSource(std::uint32_t interfaceId, EventSignal& signal)
    : Scriptable(kNoMembers),
      interfaceId(interfaceId),
      m_forwarding(
          signal.Subscribe([this](int event, Arguments arguments) { m_listeners.Raise(event, arguments); })) {
}

vantrel::Subscription EventSource::Subscribe(vantrel::EventInterface events, vantrel::EventHandler handler) {
    if (static_cast<std::uint32_t>(events) != interfaceId) throw NotSupported();
    // The lambda's capture keeps this inner subscription, and with it the handler, for as long as
    // the returned one holds the lambda.
    const auto listening = std::make_shared<vantrel::Subscription>(m_listeners.Subscribe(std::move(handler)));
    ++attachedSinks;
    return vantrel::Subscription([listening] { --attachedSinks; });
}

}  // namespace standin
