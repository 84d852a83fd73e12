#include "inspection/prefix_rules.h"

#include "common/database.h"
#include "platform/text.h"

namespace vantrel {

PrefixRules PrefixRules::ForVariables(const std::wstring& connectionString) {
    return {connectionString, L"SELECT VarName, iif([Check], VarPrefix, '') FROM VarNameStandard"};
}

PrefixRules PrefixRules::ForControls(const std::wstring& connectionString) {
    return {connectionString, L"SELECT ClassName, iif([Check], NamePrefix, '') FROM ControlNameStandard"};
}

// The first row for a type decides. One that is not in force comes with the empty prefix, which every name
// has.
PrefixRules::PrefixRules(const std::wstring& connectionString, const wchar_t* query) {
    for (const auto& row : Database(connectionString).Query(query)) {
        m_prefixByUpperType.emplace(ToUpper(row[0]), Trim(row[1]));
    }
}

std::optional<std::wstring> PrefixRules::MissingPrefix(std::wstring_view type, std::wstring_view name) const {
    const auto rule = m_prefixByUpperType.find(ToUpper(type));
    if (rule == m_prefixByUpperType.end() || Trim(name).starts_with(rule->second)) return std::nullopt;
    return rule->second;
}

}  // namespace vantrel
