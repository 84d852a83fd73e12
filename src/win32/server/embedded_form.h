// Lets the IDE embed a form in one of its tool windows, as a plain in-place ActiveX control.
#pragma once

#include <optional>

#include "win32/base/com.h"
#include "win32/ui/form_window.h"

namespace vantrel::win32 {

// Never calls the IDE's object model: Close can come after the add-in has been disconnected.
class EmbeddedForm : public IOleObject, public IOleInPlaceObject {
public:
    // ComObject offers this one; the class itself has to offer IOleInPlaceObject.
    using Interface = IOleObject;

    static constexpr DWORD kMiscStatus =
        OLEMISC_RECOMPOSEONRESIZE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_CANTLINKINSIDE;

    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP Close(DWORD) override { return InPlaceDeactivate(); }
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT) override;
    STDMETHODIMP SetExtent(DWORD, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD, SIZEL* extent) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return OLEOBJ_E_NOVERBS; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return OLE_S_USEREG; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT, LPCRECT) override { return S_OK; }  // We follow the parent window.
    STDMETHODIMP UIDeactivate() override { return S_OK; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

protected:
    virtual Form& Content() = 0;
    // For the destructor of the class that owns the form, which the window must not outlive.
    void DestroyWindows();

private:
    // The IDE does not resize the control, so this watches the window around it.
    class ParentWatcher : public Window {
    public:
        ParentWatcher(HWND parent, const Window& child);

    private:
        LRESULT OnMessage(const Message& message) override;
        void FitChild() const;

        const Window& m_child;
    };

    void Activate();

    ComPtr<IOleClientSite> m_site;
    ComPtr<IOleInPlaceSite> m_activeSite;
    ComPtr<IOleAdviseHolder> m_adviseHolder;
    SIZEL m_extent{};
    std::optional<FormWindow> m_window;
    std::optional<ParentWatcher> m_parent;
};

}  // namespace vantrel::win32
