#include "analysis/string_analyser.h"

#include "platform/text.h"

namespace vantrel {

std::optional<std::wstring> clsStringAnalyser::PopWord(std::wstring_view pInputString, bool pbIgnoreCase,
                                                       const std::vector<std::wstring>* pcolDelimiters) {
    if (bFirst) {
        bFirst = false;
        strText = pInputString;
        bIgnoreCase = pbIgnoreCase;
        if (pcolDelimiters) {
            m_delimiters = *pcolDelimiters;
        } else {
            m_delimiters.push_back(L" ");
        }
    }
    if (lFound >= strText.size()) return std::nullopt;

    const std::wstring_view rest = std::wstring_view(strText).substr(lStart - 1);
    size_t pieceLength = 0, delimiterLength = 0;
    for (; pieceLength < rest.size(); ++pieceLength) {
        // Among delimiters that start at the same place, the last one wins.
        for (const std::wstring& delimiter : m_delimiters) {
            const auto here = rest.substr(pieceLength, delimiter.size());
            if (bIgnoreCase ? EqualsNoCase(here, delimiter) : here == delimiter)
                delimiterLength = here.size();
        }
        if (delimiterLength > 0) break;
    }
    lFound = lStart + pieceLength;
    lStart = lFound + delimiterLength;
    return std::wstring(rest.substr(0, pieceLength));
}

void clsStringAnalyser::Restart() {
    bFirst = true;
    lStart = lFound = 1;
}

}  // namespace vantrel
