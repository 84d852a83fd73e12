// Dates as comments and database rows have them, whatever the user's locale.
#pragma once

#include <string>

#include "platform/services.h"

namespace vantrel {

std::wstring DateText(const DateTime& time);      // 2010-05-17
std::wstring DateTimeText(const DateTime& time);  // 2010-05-17 14:03:09

}  // namespace vantrel
