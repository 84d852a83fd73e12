#include "common/env_infor.h"

#include "common/settings.h"

namespace vantrel {
namespace {

std::wstring GetLogonUserName(const Services& services) {
    return services.environment.LogonName().value_or(L"<unknown>");
}

}  // namespace

void EnvInfor::GetInfor(const Services& services) {
    sUserName = setting::kProgrammer.Read(services, GetLogonUserName(services));
    sCompanyName = setting::kCompany.Read(services);
}

}  // namespace vantrel
