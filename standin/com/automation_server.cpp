#include "com/automation_server.h"

#include <map>

#include "win32/base/connection_point.h"

namespace standin {
namespace {

using namespace vantrel::win32;

class ForeignObject : public Scriptable {
public:
    explicit ForeignObject(IDispatch* object) : Scriptable(kOpaque), object(object) {}
    const ComPtr<IDispatch> object;

private:
    static inline const Interface kOpaque;
};

Variant VariantOf(const Value& value);

class Enumerator : public ComObject<IEnumVARIANT> {
public:
    explicit Enumerator(std::vector<Object> items) : m_items(std::move(items)) {}

    STDMETHODIMP Next(ULONG wanted, VARIANT* items, ULONG* fetched) override {
        return Guarded([&] {
            ULONG count = 0;
            while (count < wanted && m_next < m_items.size())
                items[count++] = VariantOf(m_items[m_next++]).Detach();
            if (fetched) *fetched = count;
            return count == wanted ? S_OK : S_FALSE;
        });
    }
    STDMETHODIMP Skip(ULONG count) override { return (m_next += count) <= m_items.size() ? S_OK : S_FALSE; }
    STDMETHODIMP Reset() override {
        m_next = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

private:
    std::vector<Object> m_items;
    size_t m_next = 0;
};

// An event source is no IDispatch.
class ComEventSource : public ComObject<ConnectionPointContainer, ConnectionPoint> {
public:
    explicit ComEventSource(std::shared_ptr<EventSource> source)
        : m_source(std::move(source)),
          m_subscription(m_source->Subscribe(vantrel::EventInterface{m_source->interfaceId},
                                             std::bind_front(&ComEventSource::Deliver, this))) {}

private:
    IID EventsId() const override { return {m_source->interfaceId, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }

    void Deliver(int event, Arguments arguments) const {
        std::vector<Variant> variants;
        std::map<bool*, VARIANT_BOOL> flags;
        for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
            bool* const* flag = std::get_if<bool*>(&argument->data);
            Variant& variant = variants.emplace_back(flag ? Variant() : VariantOf(*argument));
            if (!flag) continue;
            variant.vt = VT_BYREF | VT_BOOL;
            variant.pboolVal = &(flags[*flag] = VariantBool(**flag));
        }
        Fire(event, variants);
        for (const auto& [flag, value] : flags) *flag = value;
    }

    std::shared_ptr<EventSource> m_source;
    vantrel::Subscription m_subscription;
};

class ComFace : public ComObject<Untyped<>> {
public:
    static inline std::map<const Scriptable*, ComFace*> byObject;

    explicit ComFace(std::shared_ptr<Scriptable> object) : m_object(std::move(object)) {
        byObject[m_object.get()] = this;
    }
    ~ComFace() override { byObject.erase(m_object.get()); }

    static Object ObjectOf(IDispatch* dispatch) {
        if (!dispatch) return {};
        // Only an object of ours answers for this id.
        ComPtr<IUnknown> own;
        dispatch->QueryInterface(kOwnId, reinterpret_cast<void**>(own.GetAddressOf()));
        return own ? static_cast<ComFace*>(dispatch)->m_object->Self() : Foreign(dispatch);
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        return ComObject::QueryInterface(iid == kOwnId ? IID_IUnknown : iid, result);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        const Member* member = count == 1 ? m_object->table.Find(names[0]) : nullptr;
        ids[0] = member ? static_cast<DISPID>(member - m_object->table.members.data()) + 1 : DISPID_UNKNOWN;
        return member ? S_OK : DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT*) override {
        return Guarded([&] {
            try {
                Variant unwanted;
                return Dispatch(id, flags, Out(parameters), result ? *result : unwanted);
            } catch (const Error& error) {
                if (exception) {
                    *exception = {};
                    exception->scode = HresultOf(error);
                    exception->bstrDescription = MakeBstr(error.description).release();
                }
                return DISP_E_EXCEPTION;
            }
        });
    }

private:
    static constexpr IID kOwnId{0x5F0C7A52, 0x61D3, 0x4B8E, {0x9A, 0x41, 0x7C, 0x2E, 0x10, 0xB6, 0xD5, 0x93}};

    HRESULT Dispatch(DISPID id, WORD flags, const DISPPARAMS& parameters, VARIANT& result) const;

    std::shared_ptr<Scriptable> m_object;
};

Value ValueOf(const VARIANT& variant) {
    switch (variant.vt) {
        case VT_EMPTY:
            return {};
        case VT_ERROR:
            Check(variant.scode == DISP_E_PARAMNOTFOUND ? S_OK : DISP_E_TYPEMISMATCH);
            return vantrel::Missing{};
        case VT_BOOL:
            return variant.boolVal != VARIANT_FALSE;
        case VT_I4:
            return static_cast<int>(variant.lVal);
        case VT_BYREF | VT_I4:
            return static_cast<int*>(variant.byref);
        case VT_BSTR:
            return TextOf(variant.bstrVal);
        case VT_DISPATCH:
            return ComFace::ObjectOf(variant.pdispVal);
        default:
            if (variant.vt & VT_BYREF) return ValueOf(Variant::CopyOf(variant));
            return Variant::Converted(variant, VT_R8).dblVal;
    }
}

Variant UnknownVariant(IUnknown* object) {
    Variant variant;
    variant.punkVal = Query<IUnknown>(object).Detach();
    variant.vt = VT_UNKNOWN;
    return variant;
}

Variant VariantOf(const Value& value) {
    if (const auto* text = std::get_if<std::wstring>(&value.data)) return Variant(*text);
    if (const auto* number = std::get_if<int>(&value.data)) return Variant(*number);
    if (const auto* real = std::get_if<double>(&value.data)) return Variant(*real);
    if (const auto* flag = std::get_if<bool>(&value.data)) return Variant(*flag);
    const auto* object = std::get_if<Object>(&value.data);
    if (!object) return {};
    if (const auto source = std::dynamic_pointer_cast<EventSource>(object->Target())) {
        return UnknownVariant(static_cast<IConnectionPoint*>(Make<ComEventSource>(source).Get()));
    }
    return Variant(DispatchOf(*object).Get());
}

HRESULT ComFace::Dispatch(DISPID id, WORD flags, const DISPPARAMS& parameters, VARIANT& result) const {
    if (id == DISPID_NEWENUM) {
        result = UnknownVariant(Make<Enumerator>(m_object->Items()).Get()).Detach();
        return S_OK;
    }
    if (id < 1 || id > std::ssize(m_object->table.members)) return DISP_E_MEMBERNOTFOUND;
    const Member& member = m_object->table.members[id - 1];

    if (flags & DISPATCH_PROPERTYPUT) {
        const bool named =
            parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        if (!named) return DISP_E_PARAMNOTFOUND;
        m_object->Put(member, ValueOf(parameters.rgvarg[0]));
        return S_OK;
    }
    if (!(flags & (member.isMethod ? DISPATCH_METHOD : DISPATCH_PROPERTYGET))) return DISP_E_MEMBERNOTFOUND;
    if (parameters.cNamedArgs > 0) return DISP_E_NONAMEDARGS;

    std::vector<Value> arguments;
    arguments.reserve(parameters.cArgs);
    std::map<IDispatch**, Object> objectsByRef;
    for (UINT i = parameters.cArgs; i-- > 0;) {
        const VARIANT& variant = parameters.rgvarg[i];
        arguments.push_back(variant.vt == (VT_BYREF | VT_DISPATCH)
                                ? Value(&(objectsByRef[variant.ppdispVal] = ObjectOf(*variant.ppdispVal)))
                                : ValueOf(variant));
    }
    const Value returned = m_object->Call(member, arguments);
    for (const auto& [variable, object] : objectsByRef) {
        ComPtr<IDispatch> previous;
        *previous.GetAddressOf() = std::exchange(*variable, DispatchOf(object).Detach());
    }
    result = VariantOf(returned).Detach();
    return S_OK;
}

}  // namespace

ComPtr<IDispatch> DispatchOf(const Object& object) {
    const auto scriptable = std::static_pointer_cast<Scriptable>(object.Target());
    if (!scriptable) return nullptr;
    if (const auto* foreign = dynamic_cast<ForeignObject*>(scriptable.get())) return foreign->object;
    const auto known = ComFace::byObject.find(scriptable.get());
    if (known != ComFace::byObject.end()) return known->second;
    return Make<ComFace>(scriptable).Get();
}

Object Foreign(IDispatch* object) {
    return std::make_shared<ForeignObject>(object)->Self();
}

}  // namespace standin
