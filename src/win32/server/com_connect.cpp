// CodeVantrel.Connect, the class that the IDE creates.
#include <windows.h>

#include <olectl.h>

#include "host/connect.h"
#include "platform/text.h"
#include "win32/base/extensibility.h"
#include "win32/server/server.h"

namespace vantrel::win32 {
namespace {

enum : DISPID { kOnConnection = 1, kOnDisconnection, kOnAddInsUpdate, kOnStartupComplete, kOnBeginShutdown };
constexpr const wchar_t* kEventNames[] = {L"OnConnection", L"OnDisconnection", L"OnAddInsUpdate",
                                          L"OnStartupComplete", L"OnBeginShutdown"};

Variant Argument(DISPPARAMS* parameters, UINT position, VARTYPE type) {
    Variant argument;
    UINT bad = 0;
    Check(DispGetParam(&Out(parameters), position, type, &argument, &bad));
    return argument;
}

// One IDispatch answers for both interfaces.
class ComConnect : public ComObject<Dual<_Connect>, Untyped<IDTExtensibility2>, RichErrors> {
public:
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        for (DISPID id = kOnConnection; names && count == 1 && id <= kOnBeginShutdown; ++id) {
            if (EqualsNoCase(names[0], kEventNames[id - 1])) return Guarded([&] { Out(ids) = id; });
        }
        return Dual::GetIDsOfNames(iid, names, count, locale, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        switch (id) {
            case kOnConnection:
                return Guarded([&] {
                    return OnConnection(Argument(parameters, 0, VT_DISPATCH).pdispVal,
                                        Argument(parameters, 1, VT_I4).lVal,
                                        Argument(parameters, 2, VT_DISPATCH).pdispVal, nullptr);
                });
            case kOnDisconnection:
                return OnDisconnection(0, nullptr);
            case kOnBeginShutdown:
                return OnBeginShutdown(nullptr);
            case kOnAddInsUpdate:
            case kOnStartupComplete:
                return S_OK;
        }
        return Dual::Invoke(id, iid, locale, flags, parameters, result, exception, badArgument);
    }

    STDMETHODIMP OnConnection(IDispatch* application, int mode, IDispatch* addIn, SAFEARRAY**) override {
        return Guarded([&] {
            m_connect->AddinInstance_OnConnection({Wrap(application)}, static_cast<ide::ConnectMode>(mode),
                                                  Wrap(addIn));
        });
    }
    STDMETHODIMP OnDisconnection(int, SAFEARRAY**) override {
        return Guarded([&] { m_connect->AddinInstance_OnDisconnection(); });
    }
    STDMETHODIMP OnAddInsUpdate(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP OnStartupComplete(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP OnBeginShutdown(SAFEARRAY**) override {
        return Guarded([&] { m_connect->AddinInstance_OnBeginShutdown(); });
    }

    STDMETHODIMP get_FormDisplayed(VARIANT_BOOL* value) override {
        return Guarded([&] { Return(value, m_connect->FormDisplayed); });
    }
    STDMETHODIMP put_FormDisplayed(VARIANT_BOOL value) override {
        m_connect->FormDisplayed = value;
        return S_OK;
    }

#define SINK(name)                                          \
    STDMETHODIMP get_##name(IUnknown** source) override {   \
        return GetSink(L"" #name, source);                  \
    }                                                       \
    STDMETHODIMP putref_##name(IUnknown* source) override { \
        return SetSink(L"" #name, source);                  \
    }
#include "win32/server/sinks.inc"
#undef SINK

    STDMETHODIMP BitmapToPicture(LONG hBmp, LONG hPal, IDispatch** picture) override {
        return Guarded([&] {
            Out(picture) = nullptr;
            PICTDESC description{sizeof description, PICTYPE_BITMAP, {}};
            description.bmp = {static_cast<HBITMAP>(LongToHandle(hBmp)),
                               static_cast<HPALETTE>(LongToHandle(hPal))};
            ComPtr<IPicture> created;
            OleCreatePictureIndirect(&description, IID_IPicture, TRUE,
                                     reinterpret_cast<void**>(created.GetAddressOf()));
            Return(picture, Wrap(created.Get()));
        });
    }

    STDMETHODIMP AddMainMenu(BSTR sCaption, short iMenuType, VARIANT strMenuName, VARIANT_BOOL bHasSeperate,
                             VARIANT* iBefore, IDispatch** popup) override {
        return Guarded([&] {
            const bool hasBefore = iBefore && !IsMissing(*iBefore);
            int before = hasBefore ? Variant::Converted(*iBefore, VT_I2).iVal : 10;
            const std::wstring bar = IsMissing(strMenuName)
                                         ? L"Code Window"
                                         : TextOf(Variant::Converted(strMenuName, VT_BSTR).bstrVal);
            const Object added =
                m_connect->menus.AddMainMenu(TextOf(sCaption), iMenuType, bar, bHasSeperate, before);
            if (hasBefore) Assign(iBefore, Variant(before));
            Return(popup, added);
        });
    }

    STDMETHODIMP AddSubMenu(BSTR sCaption, IDispatch* mnuMain, short iIcon, VARIANT_BOOL bHasSeperate,
                            IDispatch** item) override {
        return Guarded([&] {
            Return(item, m_connect->menus.AddSubMenu(TextOf(sCaption), Wrap(mnuMain), iIcon, bHasSeperate));
        });
    }

    // The add-in has no main window to show.
    STDMETHODIMP Show() override {
        return S_OK;
    }

    STDMETHODIMP ShowTableOrder() override {
        return Guarded([&] { m_connect->ShowTableOrder(); });
    }

    STDMETHODIMP AddToolBar(BSTR sCaption, IDispatch* mnuMain, ::ToolBarIndex iIndex, short iIcon,
                            VARIANT_BOOL bHasSeperate, IDispatch** button) override {
        return Guarded([&] {
            Return(button,
                   m_connect->menus.AddToolBar(TextOf(sCaption), Wrap(mnuMain), iIndex, iIcon, bHasSeperate));
        });
    }

private:
    HRESULT GetSink(const wchar_t* name, IUnknown** source) {
        return Guarded([&] { return Unwrap(m_connect->Sink(name).Source()).CopyTo(&Out(source)); });
    }
    HRESULT SetSink(const wchar_t* name, IUnknown* source) {
        return Guarded([&] { m_connect->Sink(name).SetSource(Wrap(source)); });
    }

    const std::shared_ptr<Connect> m_connect = std::make_shared<Connect>(TheState());
};

}  // namespace

ComPtr<IUnknown> CreateConnect() {
    return CreateInstance<ComConnect>();
}

}  // namespace vantrel::win32
