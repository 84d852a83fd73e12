// The indentation engine: a keyword scanner that sees one line at a time and keeps one counter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class CodeFormat {
public:
    // The line with the indentation it should have. Nothing changes but leading and trailing blanks
    // and the gap after a label. The result is good until the next call.
    const std::wstring& FormatLine(std::wstring_view sCode);

private:
    // The column for the line whose words are in m_words; moves the level for the lines after it.
    int PlaceLine();
    int Open();

    int iIndent = 0;

    // Only kept so that their memory serves the next line too.
    std::wstring m_line;
    std::vector<std::wstring_view> m_words;
};

}  // namespace vantrel
