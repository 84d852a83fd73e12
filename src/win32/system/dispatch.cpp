#include "win32/system/dispatch.h"

namespace vantrel::win32 {
namespace {

constexpr size_t kMaxArguments = 5;

Value ValueOf(const VARIANT& variant) {
    if (variant.vt & VT_BYREF) return ValueOf(Variant::CopyOf(variant));
    switch (variant.vt) {
        case VT_EMPTY:
        case VT_NULL:
            return {};
        case VT_BOOL:
            return variant.boolVal != VARIANT_FALSE;
        case VT_I2:
            return int{variant.iVal};
        case VT_I4:
            return static_cast<int>(variant.lVal);
        case VT_BSTR:
            return TextOf(variant.bstrVal);
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return Wrap(variant.punkVal);
        default:
            return Variant::Converted(variant, VT_R8).dblVal;
    }
}

// The arguments of one call, last first as IDispatch has them.
class Parameters {
public:
    explicit Parameters(Arguments arguments) : m_count(static_cast<UINT>(arguments.size())) {
        for (size_t i = 0; i < m_count; ++i) {
            std::visit([&](const auto& value) { Set(m_variants.at(m_count - 1 - i), value); },
                       arguments[i].data);
        }
    }

    DISPPARAMS Positional() { return {m_variants.data(), nullptr, m_count, 0}; }

    void ReturnObject() const {
        if (m_objectByRef) *m_objectByRef = Wrap(m_returnedObject.Get());
    }

private:
    // The variant is empty. Numbers and texts are written in place: re-indenting passes some for each line.
    template <class T>
    void Set(Variant& variant, const T& value) {
        if constexpr (std::is_same_v<T, Missing>) {
            variant.vt = VT_ERROR;
            variant.scode = DISP_E_PARAMNOTFOUND;
        } else if constexpr (std::is_same_v<T, int>) {
            variant.vt = VT_I4;
            variant.lVal = value;
        } else if constexpr (std::is_same_v<T, Object>) {
            variant = Variant(UnwrapDispatch(value).Get());
        } else if constexpr (std::is_same_v<T, int*>) {
            variant.vt = VT_BYREF | VT_I4;
            variant.byref = value;
        } else if constexpr (std::is_same_v<T, Object*>) {
            variant.vt = VT_BYREF | VT_DISPATCH;
            variant.ppdispVal = m_returnedObject.GetAddressOf();
            m_objectByRef = value;
        } else if constexpr (std::is_same_v<T, const std::wstring*>) {
            variant.bstrVal = MakeBstr(*value).release();
            variant.vt = VT_BSTR;
        } else if constexpr (std::is_same_v<T, bool*>) {
            Check(E_NOTIMPL);  // Only events have these.
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
            variant = Variant(value);
        }
    }

    UINT m_count;
    std::array<Variant, kMaxArguments> m_variants;
    Object* m_objectByRef = nullptr;  // No member of the IDE has more than one.
    ComPtr<IDispatch> m_returnedObject;
};

[[noreturn]] void ThrowException(EXCEPINFO& exception) {
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    const Bstr source(exception.bstrSource), description(exception.bstrDescription),
        help(exception.bstrHelpFile);
    Error error = SystemError(exception.scode ? exception.scode : exception.wCode);
    if (HRESULT_FACILITY(exception.scode) == FACILITY_CONTROL) error.number = HRESULT_CODE(exception.scode);
    if (description) error.description = TextOf(description.get());
    throw error;
}

class Sink : public ComObject<Untyped<>> {
public:
    Sink(const IID& events, EventHandler handler) : m_events(events), m_handler(std::move(handler)) {}

    // The source may hold on to us for longer than the handler is good.
    void Silence() { m_handler = nullptr; }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        return ComObject::QueryInterface(iid == m_events ? IID_IDispatch : iid, result);
    }

    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return Guarded([&] {
            // The handler may end its own subscription. While this object lives, the DLL stays loaded.
            const ComPtr<Sink> self(this);
            if (const EventHandler handler = m_handler) Deliver(handler, event, Out(parameters));
        });
    }

private:
    static void Deliver(const EventHandler& handler, DISPID event, const DISPPARAMS& parameters) {
        constexpr VARTYPE kFlagByRef = VT_BYREF | VT_BOOL;
        const std::span variants(parameters.rgvarg, parameters.cArgs);
        const auto flags = std::make_unique<bool[]>(variants.size());
        std::vector<Value> arguments;
        for (size_t i = variants.size(); i-- > 0;) {
            const bool isFlag = variants[i].vt == kFlagByRef;
            if (isFlag) flags[i] = *variants[i].pboolVal;
            arguments.push_back(isFlag ? Value(&flags[i]) : ValueOf(variants[i]));
        }
        handler(event, arguments);
        for (size_t i = 0; i < variants.size(); ++i) {
            if (variants[i].vt == kFlagByRef) *variants[i].pboolVal = VariantBool(flags[i]);
        }
    }

    IID m_events;
    EventHandler m_handler;
};

class ComDispatcher : public Dispatcher {
public:
    explicit ComDispatcher(IUnknown* object) : unknown(Query<IUnknown>(object)) {
        object->QueryInterface(IID_PPV_ARGS(dispatch.GetAddressOf()));
    }

    Value Call(MemberName name, Arguments arguments) override {
        Parameters parameters(arguments);
        const Variant result = Invoke(IdOf(name), kRead, parameters.Positional());
        parameters.ReturnObject();
        return ValueOf(result);
    }

    void Put(MemberName name, const Value& value) override {
        Parameters parameters({&value, 1});
        DISPID named = DISPID_PROPERTYPUT;
        const bool isObject = std::holds_alternative<Object>(value.data);
        Invoke(IdOf(name), isObject ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT,
               {parameters.Positional().rgvarg, &named, 1, 1});
    }

    // Through the enumerator, since the first index of a collection is not always 1.
    std::vector<Object> Items() override {
        const auto enumerator =
            Query<IEnumVARIANT>(Unwrap(ValueOf(Invoke(DISPID_NEWENUM, kRead, {})).AsObject()).Get());
        std::vector<Object> items;
        for (;;) {
            Variant item;
            ULONG fetched = 0;
            Check(enumerator->Next(1, &item, &fetched));
            if (fetched == 0) return items;
            items.push_back(ValueOf(item).AsObject());
        }
    }

    Subscription Subscribe(EventInterface events, EventHandler handler) override {
        const IID iid{static_cast<DWORD>(events), 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
        ComPtr<IConnectionPoint> point;
        Check(
            Query<IConnectionPointContainer>(unknown.Get())->FindConnectionPoint(iid, point.GetAddressOf()));
        const auto sink = Make<Sink>(iid, std::move(handler));
        DWORD cookie = 0;
        Check(point->Advise(sink.Get(), &cookie));
        return Subscription([source = unknown, point, sink, cookie] {
            sink->Silence();
            point->Unadvise(cookie);
        });
    }

    const void* Identity() const override { return unknown.Get(); }

    ComPtr<IUnknown> unknown;
    ComPtr<IDispatch> dispatch;  // Null for an event source.

private:
    // Some members with arguments are methods and others properties.
    static constexpr WORD kRead = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

    IDispatch& Callable() const {
        Check(dispatch ? S_OK : E_NOINTERFACE);
        return *dispatch.Get();
    }

    DISPID IdOf(MemberName name) {
        for (const auto& [known, id] : m_ids) {
            if (known == name.text) return id;
        }
        auto* text = const_cast<wchar_t*>(name.text);
        DISPID id = DISPID_UNKNOWN;
        Check(Callable().GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id));
        m_ids.emplace_back(name.text, id);
        return id;
    }

    Variant Invoke(DISPID id, WORD flags, DISPPARAMS parameters) const {
        Variant result;
        EXCEPINFO exception{};
        const HRESULT outcome = Callable().Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                                  flags == kRead ? &result : nullptr, &exception, nullptr);
        if (outcome == DISP_E_EXCEPTION) ThrowException(exception);
        Check(outcome);
        return result;
    }

    std::vector<std::pair<const wchar_t*, DISPID>> m_ids;
};

}  // namespace

Object Wrap(IUnknown* object) {
    return object ? Object(std::make_shared<ComDispatcher>(object)) : Object();
}

ComPtr<IUnknown> Unwrap(const Object& object) {
    return object ? dynamic_cast<ComDispatcher&>(*object.Target()).unknown : nullptr;
}

ComPtr<IDispatch> UnwrapDispatch(const Object& object) {
    return object ? dynamic_cast<ComDispatcher&>(*object.Target()).dispatch : nullptr;
}

}  // namespace vantrel::win32
