// What the DLL's COM classes share.
#pragma once

#include "common/shared_state.h"
#include "win32/base/com.h"
#include "win32/system/dispatch.h"

// Made from resources/code_vantrel.idl.
#include "code_vantrel.h"

namespace vantrel::win32 {

// The one instance in the process.
SharedState& TheState();

ComPtr<ITypeLib> LoadOwnTypeLib();
ComPtr<ITypeInfo> LoadOwnTypeInfo(REFGUID id);

// Lets the type library serve the IDispatch side of a dual interface.
template <class DualInterface>
class Dual : public DualInterface {
public:
    using Interface = DualInterface;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return Guarded([&] { Out(count) = 1; });
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        return Guarded([&] { return index == 0 ? Info().CopyTo(&Out(info)) : DISP_E_BADINDEX; });
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return Guarded([&] { return Info()->GetIDsOfNames(names, count, ids); });
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return Guarded([&] {
            return Info()->Invoke(static_cast<Interface*>(this), id, flags, parameters, result, exception,
                                  badArgument);
        });
    }

private:
    const ComPtr<ITypeInfo>& Info() {
        if (!m_info) m_info = LoadOwnTypeInfo(__uuidof(Interface));
        return m_info;
    }

    ComPtr<ITypeInfo> m_info;
};

// Tells callers that a failure comes with a description.
struct RichErrors : ISupportErrorInfo {
    using Interface = ISupportErrorInfo;
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
};

// Hands a result to a COM caller.
inline void Return(BSTR* result, std::wstring_view text) {
    BSTR& target = Out(result);
    target = MakeBstr(text).release();
}
inline void Return(VARIANT_BOOL* result, bool flag) {
    Out(result) = VariantBool(flag);
}
inline void Return(IDispatch** result, const Object& object) {
    Check(UnwrapDispatch(object).CopyTo(&Out(result)));
}

// Arguments by reference are variants, which is what scripts can pass. A compiled caller's variable
// comes wrapped in one, and keeps its type.
void Assign(VARIANT* variable, Variant value);

inline bool IsMissing(const VARIANT& argument) {
    return argument.vt == VT_ERROR;
}

ComPtr<IUnknown> CreateConnect();
ComPtr<IUnknown> CreateCodeFormat();
ComPtr<IUnknown> CreateEnvInfor();
ComPtr<IUnknown> CreateFunAnalyse();
ComPtr<IUnknown> CreateCmdEvent();
ComPtr<IUnknown> CreateCodeRuleDocument();
ComPtr<IUnknown> CreateTabOrderDocument();

template <class Class>
ComPtr<IUnknown> CreateInstance() {
    ComPtr<IUnknown> object;
    Check(Make<Class>()->QueryInterface(IID_PPV_ARGS(object.GetAddressOf())));
    return object;
}

}  // namespace vantrel::win32
