// The one exception type of the add-in, and the helpers for steps that are allowed to fail.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vantrel {

// Visual Basic's run-time error numbers, which are the ones our users know.
enum ErrorNumber {
    kInvalidCall = 5,
    kOverflow = 6,
    kOutOfRange = 9,
    kTypeMismatch = 13,
    kFileAccess = 75,
    kObjectNotSet = 91,
    kNoSuchMember = 438,
};

struct Error : std::exception {
    Error(int number, std::wstring description) : number(number), description(std::move(description)) {}
    const char* what() const noexcept override { return "vantrel::Error"; }

    int number;  // A run-time error number or an HRESULT.
    std::wstring description;
};

// Runs a step and skips it if it fails. Tells whether it ran to its end.
template <class Step>
bool Attempt(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

// What `read` returns, or `fallback` if it fails.
template <class T, class Read>
T ValueOr(T fallback, Read&& read) {
    Attempt([&] { fallback = read(); });
    return fallback;
}

}  // namespace vantrel
