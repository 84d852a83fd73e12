// CodeVantrel.EnvInfor
#include "win32/server/server.h"

namespace vantrel::win32 {
namespace {

class ComEnvInfor : public ComObject<Dual<_EnvInfor>, RichErrors> {
    STDMETHODIMP get_sUserName(BSTR* value) override {
        return Guarded([&] { Return(value, m_names.sUserName); });
    }
    STDMETHODIMP put_sUserName(BSTR value) override {
        return Guarded([&] { m_names.sUserName = TextOf(value); });
    }
    STDMETHODIMP get_sCompanyName(BSTR* value) override {
        return Guarded([&] { Return(value, m_names.sCompanyName); });
    }
    STDMETHODIMP put_sCompanyName(BSTR value) override {
        return Guarded([&] { m_names.sCompanyName = TextOf(value); });
    }
    STDMETHODIMP GetInfor() override {
        return Guarded([&] { m_names.GetInfor(TheState()); });
    }

    EnvInfor m_names;
};

}  // namespace

ComPtr<IUnknown> CreateEnvInfor() {
    return CreateInstance<ComEnvInfor>();
}

}  // namespace vantrel::win32
