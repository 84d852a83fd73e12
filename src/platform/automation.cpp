#include "platform/automation.h"

#include <cmath>
#include <limits>

#include "platform/text.h"

namespace vantrel {
namespace {

Error TypeMismatch() {
    return {kTypeMismatch, L"Type mismatch"};
}

}  // namespace

bool Object::Is(const Object& other) const {
    if (!*this || !other) return !*this && !other;
    return m_dispatcher->Identity() == other.m_dispatcher->Identity();
}

void Object::Put(MemberName name, const Value& value) const {
    Require()->Put(name, value);
}

Subscription Object::Subscribe(EventInterface events, EventHandler handler) const {
    return Require()->Subscribe(events, std::move(handler));
}

std::shared_ptr<Dispatcher> Object::Require() const {
    if (!m_dispatcher) throw Error(kObjectNotSet, L"Object variable or With block variable not set");
    return m_dispatcher;
}

bool Value::Flag() const {
    return Real() != 0;
}

int Value::Number() const {
    if (const auto* number = std::get_if<int>(&data)) return *number;
    const double rounded = std::nearbyint(Real());
    if (!(std::abs(rounded) <= std::numeric_limits<int>::max())) throw Error(kOverflow, L"Overflow");
    return static_cast<int>(rounded);
}

double Value::Real() const {
    if (const auto* real = std::get_if<double>(&data)) return *real;
    if (const auto* number = std::get_if<int>(&data)) return *number;
    if (const auto* number = std::get_if<int*>(&data)) return **number;
    if (const auto* flag = std::get_if<bool>(&data)) return *flag ? -1 : 0;
    if (const auto* flag = std::get_if<bool*>(&data)) return **flag ? -1 : 0;
    if (const auto* text = std::get_if<std::wstring>(&data)) {
        if (const auto number = ParseNumber(Trim(*text))) return *number;
    }
    throw TypeMismatch();
}

std::wstring Value::Text() const& {
    if (const auto* text = std::get_if<std::wstring>(&data)) return *text;
    if (const auto* text = std::get_if<const std::wstring*>(&data)) return **text;
    if (const auto* number = std::get_if<int>(&data)) return std::to_wstring(*number);
    if (std::holds_alternative<std::monostate>(data)) return {};
    throw TypeMismatch();
}

std::wstring Value::Text() && {
    if (auto* text = std::get_if<std::wstring>(&data)) return std::move(*text);
    return std::as_const(*this).Text();
}

Object Value::AsObject() const {
    if (const auto* object = std::get_if<Object>(&data)) return *object;
    if (const auto* object = std::get_if<Object*>(&data)) return **object;
    if (std::holds_alternative<std::monostate>(data)) return {};
    throw TypeMismatch();
}

}  // namespace vantrel
