// The naming rules: which prefix a variable of some type, or a control of some class, must carry.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace vantrel {

class PrefixRules {
public:
    // Both fail if the table cannot be read.
    static PrefixRules ForVariables(const std::wstring& connectionString);
    static PrefixRules ForControls(const std::wstring& connectionString);

    // The prefix that `name` should have and lacks.
    std::optional<std::wstring> MissingPrefix(std::wstring_view type, std::wstring_view name) const;

private:
    PrefixRules(const std::wstring& connectionString, const wchar_t* query);

    std::map<std::wstring, std::wstring> m_prefixByUpperType;
};

}  // namespace vantrel
