#include "win32/server/server.h"

namespace vantrel::win32 {

ComPtr<ITypeLib> LoadOwnTypeLib() {
    ComPtr<ITypeLib> library;
    Check(LoadTypeLibEx(ThisModulePath().c_str(), REGKIND_NONE, library.GetAddressOf()));
    return library;
}

ComPtr<ITypeInfo> LoadOwnTypeInfo(REFGUID id) {
    ComPtr<ITypeInfo> info;
    Check(LoadOwnTypeLib()->GetTypeInfoOfGuid(id, info.GetAddressOf()));
    return info;
}

void Assign(VARIANT* variable, Variant value) {
    VARIANT& target = Out(variable);
    if (!(target.vt & VT_BYREF)) return std::swap<VARIANT>(target, value);
    const VARTYPE type = target.vt & ~VT_BYREF;
    if (type == VT_VARIANT) return Assign(target.pvarVal, std::move(value));

    value = Variant::Converted(value, type);
    switch (type) {
        case VT_BOOL:
        case VT_I2:
            return std::swap(*target.piVal, value.iVal);
        case VT_I4:
            return std::swap(*target.plVal, value.lVal);
        case VT_BSTR:
            return std::swap(*target.pbstrVal, value.bstrVal);
        default:
            Check(DISP_E_TYPEMISMATCH);
    }
}

}  // namespace vantrel::win32
