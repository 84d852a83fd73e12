// A workbench with the add-in connected.
#pragma once

#include <gtest/gtest.h>

#include "driver/workbench.h"
#include "win32/base/files.h"

namespace driver {

using namespace vantrel::win32;

inline constexpr wchar_t kCodeRuleCaption[] = L"Coding Vantrel - 变量命名规范检查";
inline constexpr wchar_t kTabOrderCaption[] = L"Coding Vantrel - TabOrder";
inline constexpr wchar_t kMessageTitle[] = L"Coding Vantrel V1.10";
inline constexpr wchar_t kGridClass[] = L"CodeVantrel.Window";

struct IdeTest : testing::Test, Workbench {
    IdeTest() { Connect(); }
    ~IdeTest() override { standin::Scriptable::observer = nullptr; }
};

inline testing::AssertionResult Holds(const std::wstring& text, const std::wstring& part) {
    if (text.find(part) != text.npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << vantrel::ToUtf8(part) << " is not in:\n" << vantrel::ToUtf8(text);
}

// The body of a process that a test starts in order to kill it.
[[noreturn]] void RecordForever();

}  // namespace driver
