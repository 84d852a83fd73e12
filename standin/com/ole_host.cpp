#include "com/ole_host.h"

#include "com/add_in_manager.h"
#include "win32/base/window.h"

namespace standin {
namespace {

using namespace vantrel::win32;

template <class Base>
class OleWindow : public Base {
public:
    using Interface = Base;
    STDMETHODIMP GetWindow(HWND* result) override {
        return Guarded([&] { Out(result) = window; });
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    HWND window = nullptr;
};

class Frame : public ComObject<OleWindow<IOleInPlaceFrame>> {
public:
    explicit Frame(HWND frame) { window = frame; }

    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
};

// Offers no container and no document window.
class Site : public ComObject<IOleClientSite, OleWindow<IOleInPlaceSite>> {
public:
    explicit Site(HWND parent) { window = parent; }

    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** container) override {
        *container = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT place,
                                  LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
        return Guarded([&] {
            const HWND root = GetAncestor(window, GA_ROOT);
            Out(info) = {sizeof *info, FALSE, root, nullptr, 0};
            Out(place) = Out(clip) = ClientRect(window);
            Out(document) = nullptr;
            Out(frame) = Make<Frame>(root).Detach();
        });
    }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
};

}  // namespace

OleHost::OleHost(const std::wstring& progId, HWND parent)
    : m_object(Query<IOleObject>(CreateByProgId(progId).Get())) {
    Query<IOleInPlaceObject>(m_object.Get());
    const auto site = Make<Site>(parent);
    const RECT place = ClientRect(parent);
    Check(m_object->SetClientSite(site.Get()));
    Check(m_object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, parent, &place));
}

OleHost::~OleHost() {
    m_object->Close(OLECLOSE_NOSAVE);
    m_object->SetClientSite(nullptr);
}

ComPtr<IDispatch> OleHost::Document() const {
    return Query<IDispatch>(m_object.Get());
}

}  // namespace standin
