// The names that go into comments and database rows.
#pragma once

#include <string>

#include "platform/services.h"

namespace vantrel {

struct EnvInfor {
    // Fills both names from the settings, untrimmed.
    void GetInfor(const Services& services);

    std::wstring sUserName;
    std::wstring sCompanyName;
};

}  // namespace vantrel
