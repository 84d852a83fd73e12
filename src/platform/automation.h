// Objects that are called by member name, as the IDE's are. On Windows a Dispatcher is an IDispatch.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/scope_guard.h"

namespace vantrel {

class Object;
class Value;

using Arguments = std::span<const Value>;
using EventHandler = std::function<void(int event, Arguments)>;

// Always a literal, so that what was looked up for a name can be cached by its address.
struct MemberName {
    consteval MemberName(const wchar_t* text) : text(text) {}
    const wchar_t* text;
};

// The first field of an event interface's IID; the rest is always -0000-0000-C000-000000000046.
enum class EventInterface : std::uint32_t {};

// Every operation throws Error when the object refuses it.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;

    // Calls a method or reads a property.
    virtual Value Call(MemberName name, Arguments arguments) = 0;
    virtual void Put(MemberName name, const Value& value) = 0;
    // The members of a collection as they are now.
    virtual std::vector<Object> Items() = 0;
    virtual Subscription Subscribe(EventInterface events, EventHandler handler) = 0;
    // Equal for two dispatchers of the same object.
    virtual const void* Identity() const = 0;
};

// A reference to an object, or Nothing. Using Nothing fails like any other refused call.
class Object {
public:
    Object() = default;
    Object(std::shared_ptr<Dispatcher> dispatcher) : m_dispatcher(std::move(dispatcher)) {}

    explicit operator bool() const { return m_dispatcher != nullptr; }
    bool Is(const Object& other) const;
    const std::shared_ptr<Dispatcher>& Target() const { return m_dispatcher; }

    template <class... Args>
    Value Call(MemberName name, Args&&... arguments) const;
    void Put(MemberName name, const Value& value) const;
    Subscription Subscribe(EventInterface events, EventHandler handler) const;

    template <class Item>
    std::vector<Item> Items() const {
        std::vector<Item> items;
        for (Object& item : Require()->Items()) items.push_back(Item{std::move(item)});
        return items;
    }

private:
    // By value: a call can raise an event whose handler drops the reference it was made through.
    std::shared_ptr<Dispatcher> Require() const;

    std::shared_ptr<Dispatcher> m_dispatcher;
};

// An optional argument that is left out.
struct Missing {};

// An argument or a result. The pointers are arguments passed by reference; the one to a text only saves a
// copy.
class Value {
public:
    using Data = std::variant<std::monostate, Missing, bool, int, double, std::wstring, Object, bool*, int*,
                              Object*, const std::wstring*>;

    Value() = default;
    template <class T>
    requires std::is_constructible_v<Data, T> Value(T&& value) : data(std::forward<T>(value)) {}

    // Each converts as Visual Basic would, and fails with a type mismatch where it would.
    bool Flag() const;
    int Number() const;
    double Real() const;
    std::wstring Text() const&;
    std::wstring Text() &&;
    Object AsObject() const;

    Data data;
};

template <class... Args>
Value Object::Call(MemberName name, Args&&... arguments) const {
    const std::array<Value, sizeof...(Args)> values{Value(std::forward<Args>(arguments))...};
    return Require()->Call(name, values);
}

}  // namespace vantrel
