#include "win32/base/com.h"

#include <new>

namespace vantrel::win32 {

Bstr MakeBstr(std::wstring_view text) {
    Bstr result(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    if (!result) throw std::bad_alloc();
    return result;
}

Variant::Variant(const std::wstring& text) {
    bstrVal = MakeBstr(text).release();
    vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) {
    vt = VT_DISPATCH;
    pdispVal = ComPtr<IDispatch>(object).Detach();
}

Variant Variant::CopyOf(const VARIANT& source) {
    Variant copy;
    Check(VariantCopyInd(&copy, const_cast<VARIANT*>(&source)));
    return copy;
}

Variant Variant::Converted(const VARIANT& source, VARTYPE type) {
    Variant converted = CopyOf(source);
    Check(VariantChangeType(&converted, &converted, 0, type));
    return converted;
}

HRESULT HresultOf(const Error& error) {
    return error.number < 0 ? error.number : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, error.number);
}

HRESULT ReportCurrentException() noexcept {
    SetErrorInfo(0, nullptr);
    try {
        throw;
    } catch (const Error& error) {
        Attempt([&] {
            ComPtr<ICreateErrorInfo> info;
            Check(CreateErrorInfo(info.GetAddressOf()));
            info->SetDescription(const_cast<wchar_t*>(error.description.c_str()));
            SetErrorInfo(0, Query<IErrorInfo>(info.Get()).Get());
        });
        return HresultOf(error);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace vantrel::win32
