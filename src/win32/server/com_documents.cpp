// CodeVantrel.docCodeRule and CodeVantrel.docTabOrder, the contents of the two tool windows.
#include "formdesign/doc_tab_order.h"
#include "inspection/doc_code_rule.h"
#include "win32/server/embedded_form.h"
#include "win32/server/server.h"

namespace vantrel::win32 {
namespace {

template <class Document, class Members, const CLSID& kClassId>
class ComDocument : public ComObject<Dual<Members>, RichErrors, EmbeddedForm> {
public:
    ~ComDocument() override { this->DestroyWindows(); }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        if (!result || (iid != IID_IOleInPlaceObject && iid != IID_IOleWindow)) {
            return ComDocument::ComObject::QueryInterface(iid, result);
        }
        *result = ComPtr<IOleInPlaceObject>(this).Detach();
        return S_OK;
    }

    STDMETHODIMP GetUserClassID(CLSID* id) override {
        return Guarded([&] { Out(id) = kClassId; });
    }

protected:
    Form& Content() override { return m_document; }

    Document m_document{TheState()};
};

class ComCodeRule : public ComDocument<docCodeRule, _docCodeRule, CLSID_docCodeRule> {
    STDMETHODIMP get_oVBCom(IDispatch** component) override {
        return Guarded([&] { Return(component, m_document.oVBCom); });
    }
    STDMETHODIMP putref_oVBCom(IDispatch* component) override {
        return Guarded([&] { m_document.oVBCom = {Wrap(component)}; });
    }
    STDMETHODIMP AddItem(BSTR module, BSTR proc, LONG line, BSTR variable, BSTR type) override {
        return Guarded(
            [&] { m_document.AddItem(TextOf(module), TextOf(proc), line, TextOf(variable), TextOf(type)); });
    }
    STDMETHODIMP Restart() override {
        return Guarded([&] { m_document.Restart(); });
    }
};

class ComTabOrder : public ComDocument<docTabOrder, _docTabOrder, CLSID_docTabOrder> {
    STDMETHODIMP lstTabIndex_MouseMove(short button, short, float, float) override {
        return Guarded([&] { m_document.lstTabIndex_MouseMove(button); });
    }
    STDMETHODIMP ControlName(IDispatch* ctl, BSTR* entry) override {
        return Guarded([&] { Return(entry, docTabOrder::ControlName({Wrap(ctl)})); });
    }
    STDMETHODIMP RefreshList(short nType) override {
        return Guarded([&] { m_document.RefreshList(nType); });
    }
    STDMETHODIMP ControlRemoved(IDispatch* ctl) override {
        return Guarded([&] { m_document.ControlRemoved({Wrap(ctl)}); });
    }
    STDMETHODIMP ControlAdded(IDispatch* ctl) override {
        return Guarded([&] { m_document.ControlAdded({Wrap(ctl)}); });
    }
    STDMETHODIMP ControlRenamed(IDispatch* ctl, BSTR sOldName, LONG lOldIndex) override {
        return Guarded([&] { m_document.ControlRenamed({Wrap(ctl)}, TextOf(sOldName), lOldIndex); });
    }
    STDMETHODIMP GetNameAndIndex(BSTR sListItem, VARIANT* sName, VARIANT* nIndex) override {
        return Guarded([&] {
            std::wstring name;
            int index = -1;
            docTabOrder::GetNameAndIndex(TextOf(sListItem), name, index);
            Assign(sName, Variant(name));
            Assign(nIndex, Variant::Converted(Variant(index), VT_I2));
        });
    }
};

}  // namespace

ComPtr<IUnknown> CreateCodeRuleDocument() {
    return CreateInstance<ComCodeRule>();
}

ComPtr<IUnknown> CreateTabOrderDocument() {
    return CreateInstance<ComTabOrder>();
}

}  // namespace vantrel::win32
