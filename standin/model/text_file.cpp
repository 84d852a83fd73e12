/*
 * Splits a file into decoded lines, keeping the original bytes beside them so that Save can write
 * unchanged text back exactly, and takes single lines apart for the readers of project and source
 * files.
 */
#include "model/text_file.h"

#include "platform/text.h"

namespace standin {

using vantrel::Trim;

TextFile::TextFile(Shell& shell, const std::wstring& path) : m_shell(shell), m_bytes(shell.ReadFile(path)) {
    if (m_bytes.find('\0') != m_bytes.npos) throw vantrel::Error(321, L"This is not a text file.");
    for (std::string_view rest = m_bytes; !rest.empty();) {
        std::string_view bytes = rest.substr(0, rest.find('\n'));
        // The last line may have no newline, hence the min; a final newline adds no empty line.
        rest.remove_prefix(std::min(bytes.size() + 1, rest.size()));
        if (bytes.ends_with('\r')) bytes.remove_suffix(1);
        const std::wstring& line = m_lines.emplace_back(shell.Decode(bytes));
        if (shell.Encode(line) != bytes) m_foreignLines[line] = bytes;
    }
}

void TextFile::Save(const std::wstring& path, const std::vector<std::wstring>& lines) const {
    // Only this way do bare line feeds or a missing final newline survive: any difference in the
    // lines puts CR LF after each of them.
    if (lines == m_lines) return m_shell.WriteFile(path, m_bytes);
    std::string bytes;
    for (const std::wstring& line : lines) {
        bytes += (m_foreignLines.contains(line) ? m_foreignLines.at(line) : m_shell.Encode(line)) + "\r\n";
    }
    m_shell.WriteFile(path, bytes);
}

// Only a space ends the word, so BeginProperty does not match Begin.
bool StartsWithWord(std::wstring_view line, std::wstring_view word) {
    line = Trim(line, L" \t");
    return vantrel::EqualsNoCase(line.substr(0, line.find(L' ')), word);
}

Assignment::Assignment(std::wstring_view line) {
    const size_t equals = line.find(L'=');
    if (equals == line.npos) return;
    name = Trim(line.substr(0, equals), L" \t");
    const std::wstring_view rest = Trim(line.substr(equals + 1));
    isText = rest.starts_with(L'"');
    if (!isText) value = rest;
    for (size_t at = 1; isText && at < rest.size(); ++at) {
        // A doubled quote stands for one: "a""b" c gives a"b, and what follows the closing quote
        // is dropped.
        if (rest[at] == L'"' && !rest.substr(++at).starts_with(L'"')) break;
        value += rest[at];
    }
}

}  // namespace standin
