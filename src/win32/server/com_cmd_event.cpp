// CodeVantrel.clsCmdEvent
#include "host/cmd_event.h"
#include "win32/base/connection_point.h"
#include "win32/server/server.h"

namespace vantrel::win32 {
namespace {

bool FlagOf(const VARIANT& variant) {
    return Variant::Converted(variant, VT_BOOL).boolVal;
}

// Scripts find the event interface through IProvideClassInfo.
class ComCmdEvent : public ComObject<Dual<_clsCmdEvent>, RichErrors, IProvideClassInfo,
                                     ConnectionPointContainer, ConnectionPoint> {
public:
    ComCmdEvent() { m_hook.Click = std::bind_front(&ComCmdEvent::FireClick, this); }

private:
    STDMETHODIMP get_BarControl(IDispatch** control) override {
        return Guarded([&] { Return(control, m_hook.BarControl); });
    }
    STDMETHODIMP putref_BarControl(IDispatch* control) override {
        return Guarded([&] { m_hook.BarControl = {Wrap(control)}; });
    }
    STDMETHODIMP SetEvents(IDispatch* VBApp, VARIANT_BOOL OnlyActiveBar) override {
        return Guarded([&] { m_hook.SetEvents({Wrap(VBApp)}, OnlyActiveBar); });
    }

    STDMETHODIMP SetBarControl(IDispatch* nm_Parent, IDispatch* VBApp,
                               IDispatch* CommandBarControl) override {
        return Guarded([&] {
            clsCmdEvent::ClickHandler parent;
            if (nm_Parent) parent = std::bind_front(PassToParent, Query<_clsCmdEvent>(nm_Parent));
            m_hook.SetBarControl(parent, {Wrap(VBApp)}, {Wrap(CommandBarControl)});
        });
    }

    STDMETHODIMP CmdClick(IDispatch* CommandBarControl, VARIANT* Handled, VARIANT* CancelDefault) override {
        return Guarded([&] {
            bool handled = FlagOf(Out(Handled)), cancelDefault = FlagOf(Out(CancelDefault));
            m_hook.CmdClick({Wrap(CommandBarControl)}, handled, cancelDefault);
            Assign(Handled, Variant(handled));
            Assign(CancelDefault, Variant(cancelDefault));
        });
    }

    STDMETHODIMP GetClassInfo(ITypeInfo** info) override {
        return Guarded([&] { return LoadOwnTypeInfo(CLSID_clsCmdEvent).CopyTo(&Out(info)); });
    }

    IID EventsId() const override { return __uuidof(__clsCmdEvent); }

    static void PassToParent(const ComPtr<_clsCmdEvent>& parent, const Object& control, bool& handled,
                             bool& cancelDefault) {
        Variant flags[] = {Variant(handled), Variant(cancelDefault)};
        Check(parent->CmdClick(UnwrapDispatch(control).Get(), &flags[0], &flags[1]));
        handled = FlagOf(flags[0]);
        cancelDefault = FlagOf(flags[1]);
    }

    void FireClick(const Object& control, bool& handled, bool& cancelDefault) const {
        constexpr DISPID kClick = 1;
        VARIANT_BOOL flags[] = {VariantBool(cancelDefault), VariantBool(handled)};
        Variant arguments[] = {{}, {}, Variant(UnwrapDispatch(control).Get())};
        for (int i = 0; i < 2; ++i) {
            arguments[i].vt = VT_BYREF | VT_BOOL;
            arguments[i].pboolVal = &flags[i];
        }
        Fire(kClick, arguments);
        cancelDefault = flags[0];
        handled = flags[1];
    }

    clsCmdEvent m_hook{TheState().screen};
};

}  // namespace

ComPtr<IUnknown> CreateCmdEvent() {
    return CreateInstance<ComCmdEvent>();
}

}  // namespace vantrel::win32
