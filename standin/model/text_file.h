// A file of a VB6 project as lines, which gives back the very bytes of whatever has not changed.
#pragma once

#include <map>

#include "model/shell.h"

namespace standin {

class TextFile {
public:
    // Fails for a file that is missing or is not text.
    TextFile(Shell& shell, const std::wstring& path);

    const std::vector<std::wstring>& Lines() const { return m_lines; }
    void Save(const std::wstring& path, const std::vector<std::wstring>& lines) const;

private:
    Shell& m_shell;
    std::string m_bytes;
    std::vector<std::wstring> m_lines;
    std::map<std::wstring, std::string> m_foreignLines;  // Those that the code page cannot round-trip.
};

// Whether the line begins with that word, after any indentation.
bool StartsWithWord(std::wstring_view line, std::wstring_view word);

// A line of the form Name = Value, with the quotes around a text taken off.
struct Assignment {
    explicit Assignment(std::wstring_view line);
    std::wstring name, value;
    bool isText = false;
};

}  // namespace standin
