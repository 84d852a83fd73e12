#include "win32/server/embedded_form.h"

#include <algorithm>

namespace vantrel::win32 {

STDMETHODIMP EmbeddedForm::SetClientSite(IOleClientSite* site) {
    m_site = site;
    return S_OK;
}

STDMETHODIMP EmbeddedForm::GetClientSite(IOleClientSite** site) {
    return Guarded([&] { return m_site.CopyTo(&Out(site)); });
}

STDMETHODIMP EmbeddedForm::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT) {
    return Guarded([&] {
        if (verb == OLEIVERB_HIDE) return InPlaceDeactivate();
        if (verb != OLEIVERB_PRIMARY && verb != OLEIVERB_SHOW && verb != OLEIVERB_INPLACEACTIVATE &&
            verb != OLEIVERB_UIACTIVATE) {
            return E_NOTIMPL;
        }
        if (!m_site) m_site = site;
        if (!m_activeSite) Activate();
        return S_OK;
    });
}

void EmbeddedForm::Activate() {
    const auto site = Query<IOleInPlaceSite>(m_site.Get());
    HWND parent = nullptr;
    Check(site->CanInPlaceActivate() == S_OK ? site->GetWindow(&parent) : E_FAIL);
    DestroyWindows();
    m_window.emplace(Content()).Embed(parent);
    m_parent.emplace(parent, *m_window);
    m_activeSite = site;
    site->OnInPlaceActivate();
}

STDMETHODIMP EmbeddedForm::InPlaceDeactivate() {
    return Guarded([&] {
        DestroyWindows();
        if (const auto site = std::exchange(m_activeSite, nullptr)) site->OnInPlaceDeactivate();
    });
}

void EmbeddedForm::DestroyWindows() {
    m_parent.reset();
    m_window.reset();
}

STDMETHODIMP EmbeddedForm::SetExtent(DWORD, SIZEL* extent) {
    return Guarded([&] { m_extent = Out(extent); });
}

STDMETHODIMP EmbeddedForm::GetExtent(DWORD, SIZEL* extent) {
    return Guarded([&] { Out(extent) = m_extent; });
}

STDMETHODIMP EmbeddedForm::GetMiscStatus(DWORD, DWORD* status) {
    return Guarded([&] { Out(status) = kMiscStatus; });
}

STDMETHODIMP EmbeddedForm::Advise(IAdviseSink* sink, DWORD* cookie) {
    return Guarded([&] {
        if (!m_adviseHolder) Check(CreateOleAdviseHolder(m_adviseHolder.GetAddressOf()));
        return m_adviseHolder->Advise(sink, cookie);
    });
}

STDMETHODIMP EmbeddedForm::Unadvise(DWORD cookie) {
    return m_adviseHolder ? m_adviseHolder->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP EmbeddedForm::GetWindow(HWND* window) {
    return Guarded([&] { return (Out(window) = m_window ? m_window->Handle() : nullptr) ? S_OK : E_FAIL; });
}

EmbeddedForm::ParentWatcher::ParentWatcher(HWND parent, const Window& child) : m_child(child) {
    Attach(parent);
    FitChild();
}

LRESULT EmbeddedForm::ParentWatcher::OnMessage(const Message& message) {
    const LRESULT result = Window::OnMessage(message);
    if (message.id == WM_SIZE) FitChild();
    if (message.id == WM_SETFOCUS) SetFocus(m_child.Handle());
    return result;
}

// A docked window that is squeezed can report a negative height.
void EmbeddedForm::ParentWatcher::FitChild() const {
    const RECT client = ClientRect(Handle());
    MoveWindow(m_child.Handle(), 0, 0, std::max(client.right, 0L), std::max(client.bottom, 0L), TRUE);
}

}  // namespace vantrel::win32
