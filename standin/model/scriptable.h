// The base of everything in the model that an add-in can reach: a table of members, called by name.
#pragma once

#include <functional>
#include <string_view>

#include "platform/automation.h"
#include "platform/signal.h"
#include "platform/text.h"

namespace standin {

using vantrel::Arguments;
using vantrel::Error;
using vantrel::Object;
using vantrel::Value;

using EventSignal = vantrel::Signal<int, Arguments>;

class Scriptable;

struct Member {
    std::wstring_view name;
    bool isMethod = false;
    size_t minArguments = 0, maxArguments = 0;
    std::function<Value(Scriptable&, Arguments)> read;
    std::function<void(Scriptable&, const Value&)> write;
};

struct Interface {
    std::vector<Member> members;
    std::function<std::vector<Object>(Scriptable&)> items;  // Of a collection.

    const Member* Find(std::wstring_view name) const;
};

// Builds the table of a class. The accessors are whatever std::invoke takes.
template <class Class>
struct InterfaceOf : Interface {
    template <class Get>
    InterfaceOf& Property(std::wstring_view name, Get get) {
        return Indexed(name, 0, [get](Class& self, Arguments) { return std::invoke(get, self); });
    }
    template <class Get, class Put>
    InterfaceOf& Property(std::wstring_view name, Get get, Put put) {
        Property(name, get).members.back().write = [put](Scriptable& self, const Value& value) {
            put(static_cast<Class&>(self), value);
        };
        return *this;
    }
    // A property with arguments.
    template <class Get>
    InterfaceOf& Indexed(std::wstring_view name, size_t arguments, Get get) {
        Method(name, arguments, arguments, get).members.back().isMethod = false;
        return *this;
    }
    template <class Body>
    InterfaceOf& Method(std::wstring_view name, size_t minArguments, size_t maxArguments, Body body) {
        const auto read = [body](Scriptable& self, Arguments arguments) -> Value {
            if constexpr (std::is_void_v<decltype(body(static_cast<Class&>(self), arguments))>) {
                body(static_cast<Class&>(self), arguments);
                return {};
            } else {
                return body(static_cast<Class&>(self), arguments);
            }
        };
        members.push_back({name, true, minArguments, maxArguments, read, nullptr});
        return *this;
    }
    template <class Body>
    InterfaceOf& Method(std::wstring_view name, Body body) {
        return Method(name, 0, 0, [body](Class& self, Arguments) { return std::invoke(body, self); });
    }
    // Makes it a collection of what `list` gives, with Count.
    template <class List>
    InterfaceOf& Items(List list) {
        items = [list](Scriptable& self) {
            std::vector<Object> objects;
            for (const auto& item : std::invoke(list, static_cast<Class&>(self)))
                objects.push_back(item->Self());
            return objects;
        };
        return Property(L"Count",
                        [list](Class& self) { return static_cast<int>(std::invoke(list, self).size()); });
    }
};

class Scriptable : public vantrel::Dispatcher, public std::enable_shared_from_this<Scriptable> {
public:
    // Hears of every call from outside before it is made, and may refuse it by throwing.
    static inline std::function<void(std::wstring_view member)> observer;

    explicit Scriptable(const Interface& table) : table(table) {}

    Object Self() { return {shared_from_this()}; }
    // Another face of this object, such as one of its collections.
    Object Facet(const Interface& facetTable);
    // From now on the object refuses every call, as one that has been deleted in the IDE does.
    virtual void Invalidate() { m_valid = false; }

    Value Call(const Member& member, Arguments arguments);
    void Put(const Member& member, const Value& value);

    Value Call(vantrel::MemberName name, Arguments arguments) final {
        return Call(Require(name.text), arguments);
    }
    void Put(vantrel::MemberName name, const Value& value) final { Put(Require(name.text), value); }
    std::vector<Object> Items() final;
    vantrel::Subscription Subscribe(vantrel::EventInterface, vantrel::EventHandler) override;
    const void* Identity() const final { return this; }

    const Interface& table;

protected:
    Scriptable& Enter(std::wstring_view member);

private:
    const Member& Require(std::wstring_view name) const;

    std::shared_ptr<Scriptable> m_subject;  // Of a facet.
    bool m_valid = true;
};

// What a property of VBE.Events returns: it has no members, only events.
class EventSource : public Scriptable {
public:
    EventSource(std::uint32_t interfaceId, EventSignal& signal);
    vantrel::Subscription Subscribe(vantrel::EventInterface events, vantrel::EventHandler handler) override;

    static inline int attachedSinks = 0;  // Of all sources.
    const std::uint32_t interfaceId;      // The IID's first field.

private:
    EventSignal m_listeners;
    vantrel::Subscription m_forwarding;
};

inline Object ObjectOf(Scriptable* object) {
    return object ? object->Self() : Object();
}

// An optional argument that is there.
inline bool IsGiven(Arguments arguments, size_t index) {
    return index < arguments.size() && !std::holds_alternative<vantrel::Missing>(arguments[index].data);
}

// An argument that must be passed by reference.
template <class T>
T& ByRef(const Value& argument) {
    if (auto* variable = std::get_if<T*>(&argument.data)) return **variable;
    throw Error(vantrel::kTypeMismatch, L"Type mismatch");
}

Error InvalidCall();
Error OutOfRange();

// The item at a position counted from 1, or the one whose `name` is the given text.
template <class Item, class Name>
Object Lookup(const std::vector<std::shared_ptr<Item>>& items, const Value& key, Name name) {
    const auto* text = std::get_if<std::wstring>(&key.data);
    for (int position = 1; const auto& item : items) {
        if (text ? vantrel::EqualsNoCase(std::invoke(name, *item), *text) : position++ == key.Number())
            return item->Self();
    }
    throw OutOfRange();
}

}  // namespace standin
