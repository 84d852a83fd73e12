// Owning types for COM, the base of our COM objects, and the guard that keeps exceptions from leaving them.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <atomic>
#include <string>

#include "win32/base/handles.h"

namespace vantrel::win32 {

using Microsoft::WRL::ComPtr;

inline void Check(HRESULT result) {
    if (FAILED(result)) throw SystemError(result);
}

template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> result;
    Check(object ? object->QueryInterface(IID_PPV_ARGS(result.GetAddressOf())) : E_POINTER);
    return result;
}

// Where a COM method puts a result.
template <class T>
T& Out(T* pointer) {
    if (!pointer) throw SystemError(E_POINTER);
    return *pointer;
}

using Bstr = Unique<BSTR, SysFreeString>;
Bstr MakeBstr(std::wstring_view text);

inline std::wstring TextOf(BSTR text) {
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

constexpr VARIANT_BOOL VariantBool(bool flag) {
    return flag ? VARIANT_TRUE : VARIANT_FALSE;
}

// Adds no data, so an array of these is an array of VARIANTs.
struct Variant : VARIANT {
    Variant() { vt = VT_EMPTY; }
    explicit Variant(bool flag) : Variant(VT_BOOL) { boolVal = VariantBool(flag); }
    explicit Variant(int number) : Variant(VT_I4) { lVal = number; }
    explicit Variant(double number) : Variant(VT_R8) { dblVal = number; }
    explicit Variant(const std::wstring& text);
    explicit Variant(IDispatch* object);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }
    ~Variant() {
        if (vt != VT_EMPTY && vt != VT_I4) VariantClear(this);
    }

    // Both read through a reference.
    static Variant CopyOf(const VARIANT& source);
    static Variant Converted(const VARIANT& source, VARTYPE type);

    VARIANT Detach() {
        const VARIANT value = *this;
        vt = VT_EMPTY;
        return value;
    }

private:
    explicit Variant(VARENUM type) : Variant() { vt = type; }
};

HRESULT HresultOf(const Error& error);
// Turns the exception being handled into an HRESULT and the thread's error information.
HRESULT ReportCurrentException() noexcept;

// The body of a COM method. It may return an HRESULT, or nothing for S_OK.
template <class Body>
HRESULT Guarded(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return ReportCurrentException();
    }
}

// Our COM objects that are alive, and the locks on the server. The DLL must stay while there are any.
inline std::atomic<long> gModuleLocks = 0;

// Implements IUnknown. A base is an interface, or a class that implements the one it names `Interface`.
template <class... Bases>
class ComObject : public Bases... {
public:
    ComObject() { ++gModuleLocks; }
    ComObject(const ComObject&) = delete;
    virtual ~ComObject() { --gModuleLocks; }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (!(Offer<Bases>(iid, *result) || ...)) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() final { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() final {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

private:
    template <class Base>
    bool Offer(REFIID iid, void*& result) {
        if constexpr (requires { typename Base::Interface; }) {
            return Offer<typename Base::Interface>(iid, result);
        } else {
            const bool offered = iid == IID_IUnknown || iid == __uuidof(Base) ||
                                 (std::is_base_of_v<IDispatch, Base> && iid == IID_IDispatch) ||
                                 (std::is_base_of_v<IOleWindow, Base> && iid == IID_IOleWindow);
            if (offered) result = static_cast<Base*>(this);
            return offered;
        }
    }

    std::atomic<ULONG> m_references = 1;
};

template <class Class, class... Args>
ComPtr<Class> Make(Args&&... arguments) {
    ComPtr<Class> object;
    *object.GetAddressOf() = new Class(std::forward<Args>(arguments)...);
    return object;
}

// The part of IDispatch that an object without type information has no use for.
template <class Base = IDispatch>
struct Untyped : Base {
    using Interface = Base;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return Guarded([&] { Out(count) = 0; });
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
};

}  // namespace vantrel::win32
