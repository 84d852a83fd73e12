// Cuts a text into the pieces between delimiters, one piece a call.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class clsStringAnalyser {
public:
    // The next piece, which can be empty, or nothing when the text is used up. Only the first call
    // after construction or Restart looks at the arguments.
    std::optional<std::wstring> PopWord(std::wstring_view pInputString = {}, bool pbIgnoreCase = true,
                                        const std::vector<std::wstring>* pcolDelimiters = nullptr);
    void Restart();

private:
    bool bFirst = true;
    bool bIgnoreCase = true;
    std::wstring strText;
    std::vector<std::wstring> m_delimiters;
    size_t lStart = 1;  // Where the next piece starts, counted from 1.
    size_t lFound = 1;  // Where the last piece ended.
};

}  // namespace vantrel
