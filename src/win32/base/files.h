// Whole files, and the ANSI code page in which text leaves the program.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel::win32 {

std::string ReadBytes(const std::wstring& file, size_t maxBytes = SIZE_MAX);
// Writes beside the file and then renames, so that a failure leaves an existing file as it was.
void WriteBytes(const std::wstring& file, std::string_view bytes);

std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view bytes);

}  // namespace vantrel::win32
