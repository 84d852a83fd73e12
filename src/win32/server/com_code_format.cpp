// CodeVantrel.CodeFormat
#include "analysis/code_format.h"
#include "win32/server/server.h"

namespace vantrel::win32 {
namespace {

class ComCodeFormat : public ComObject<Dual<_CodeFormat>, RichErrors> {
    STDMETHODIMP FormatLine(BSTR sCode, BSTR* line) override {
        return Guarded([&] { Return(line, m_engine.FormatLine(TextOf(sCode))); });
    }

    CodeFormat m_engine;
};

}  // namespace

ComPtr<IUnknown> CreateCodeFormat() {
    return CreateInstance<ComCodeFormat>();
}

}  // namespace vantrel::win32
