#include "common/date_text.h"

namespace vantrel {
namespace {

std::wstring TwoDigits(int number) {
    return (number < 10 ? L"0" : L"") + std::to_wstring(number);
}

}  // namespace

std::wstring DateText(const DateTime& time) {
    return std::to_wstring(time.year) + L"-" + TwoDigits(time.month) + L"-" + TwoDigits(time.day);
}

std::wstring DateTimeText(const DateTime& time) {
    return DateText(time) + L" " + TwoDigits(time.hour) + L":" + TwoDigits(time.minute) + L":" +
           TwoDigits(time.second);
}

}  // namespace vantrel
