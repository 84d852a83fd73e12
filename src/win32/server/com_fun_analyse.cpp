// CodeVantrel.CFunAnalyse
#include "analysis/fun_analyse.h"
#include "metrics/code_size.h"
#include "win32/server/server.h"

namespace vantrel::win32 {
namespace {

// Of variants, since scripts can index no other kind.
Variant ArrayOf(const std::vector<std::wstring>& texts) {
    Variant array;
    array.parray = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(texts.size()));
    Check(array.parray ? S_OK : E_OUTOFMEMORY);
    array.vt = VT_ARRAY | VT_VARIANT;
    for (LONG index = 0; index < std::ssize(texts); ++index) {
        Variant text(texts[index]);
        Check(SafeArrayPutElement(array.parray, &index, &text));
    }
    return array;
}

std::vector<std::wstring> TextsOf(const VARIANT& argument) {
    const Variant array = Variant::CopyOf(argument);
    const bool ofVariants = array.vt == (VT_ARRAY | VT_VARIANT);
    if ((!ofVariants && array.vt != (VT_ARRAY | VT_BSTR)) || !array.parray || array.parray->cDims != 1) {
        throw Error(kTypeMismatch, L"Type mismatch");
    }
    std::vector<std::wstring> texts;
    const SAFEARRAYBOUND bounds = array.parray->rgsabound[0];
    for (LONG index = bounds.lLbound; texts.size() < bounds.cElements; ++index) {
        Variant element;
        Check(SafeArrayGetElement(array.parray, &index,
                                  ofVariants ? static_cast<void*>(&element) : &element.bstrVal));
        if (!ofVariants) element.vt = VT_BSTR;
        texts.push_back(TextOf(Variant::Converted(element, VT_BSTR).bstrVal));
    }
    return texts;
}

#define FIELD(Type, name, read)                                     \
    STDMETHODIMP get_##name(Type* value) override {                 \
        return Guarded([&] { Out(value) = read(m_analyse.name); }); \
    }                                                               \
    STDMETHODIMP put_##name(Type value) override {                  \
        m_analyse.name = value;                                     \
        return S_OK;                                                \
    }

// Callers may store anything in the results of a parse, so these are kept as variants.
#define PARSE_RESULT(name)                                                    \
    Variant name;                                                             \
    STDMETHODIMP get_##name(VARIANT* value) override {                        \
        return Guarded([&] { Out(value) = Variant::CopyOf(name).Detach(); }); \
    }                                                                         \
    STDMETHODIMP put_##name(VARIANT value) override {                         \
        return Guarded([&] { name = Variant::CopyOf(value); });               \
    }                                                                         \
    STDMETHODIMP putref_##name(VARIANT value) override {                      \
        return put_##name(value);                                             \
    }

class ComFunAnalyse : public ComObject<Dual<_CFunAnalyse>, RichErrors> {
    FIELD(LONG, iAllSize, LONG)
    FIELD(LONG, iEffectSize, LONG)
    FIELD(LONG, iBlankSize, LONG)
    FIELD(LONG, iCommentSize, LONG)
    FIELD(VARIANT_BOOL, bFindEnd, VariantBool)
    PARSE_RESULT(strPara)
    PARSE_RESULT(strHead)
    PARSE_RESULT(strFunc)
    PARSE_RESULT(strType)

    STDMETHODIMP WordInLine(VARIANT sCode, BSTR sFind, VARIANT_BOOL* found) override {
        return Guarded([&] {
            const std::vector<std::wstring> texts = TextsOf(sCode);
            Return(found, CFunAnalyse::WordInLine(std::vector<std::wstring_view>(texts.begin(), texts.end()),
                                                  TextOf(sFind)));
        });
    }

    STDMETHODIMP GetFunInfor(BSTR sCode, VARIANT_BOOL* parsed) override {
        return Guarded([&] {
            Return(parsed, m_analyse.GetFunInfor(TextOf(sCode)));
            if (!*parsed) return;
            strPara = ArrayOf(m_analyse.strPara);
            strHead = Variant(m_analyse.strHead);
            strFunc = Variant(m_analyse.strFunc);
            strType = Variant(m_analyse.strType);
        });
    }

    STDMETHODIMP IsFunDeclare(BSTR sCode, VARIANT_BOOL* declares) override {
        return Guarded([&] { Return(declares, m_analyse.IsFunDeclare(TextOf(sCode))); });
    }
    STDMETHODIMP GetAllFunName(BSTR sComName, VARIANT_BOOL* found) override {
        return Guarded([&] { Return(found, m_analyse.GetAllFunName(TextOf(sComName))); });
    }
    STDMETHODIMP Bound(short* bound) override {
        return Guarded([&] { Out(bound) = Variant::Converted(Variant(m_analyse.Bound()), VT_I2).iVal; });
    }
    STDMETHODIMP GetFunName(short i, VARIANT* name) override {
        return Guarded([&] { Out(name) = Variant(m_analyse.GetFunName(i)).Detach(); });
    }
    STDMETHODIMP GetFunCodeSize(BSTR sComName, BSTR strProc) override {
        return Guarded([&] { m_analyse.GetFunCodeSize(TextOf(sComName), TextOf(strProc)); });
    }
    STDMETHODIMP GetCurrentModuleName(BSTR* name) override {
        return Guarded([&] { Return(name, m_analyse.GetCurrentModuleName()); });
    }
    STDMETHODIMP RecCurPrjCodeSize() override {
        return Guarded([&] { vantrel::RecCurPrjCodeSize(TheState()); });
    }

    CFunAnalyse m_analyse{TheState()};
};

}  // namespace

ComPtr<IUnknown> CreateFunAnalyse() {
    return CreateInstance<ComFunAnalyse>();
}

}  // namespace vantrel::win32
