// Writes a report grid to a delimited text file.
#pragma once

#include <string>

#include "platform/grid.h"
#include "platform/services.h"

namespace vantrel {

// Writes every cell, fixed ones included, and leaves the last one current. Reports a failure to the user.
void ExportGridToFile(const Services& services, Grid& grid, const std::wstring& file,
                      const std::wstring& delimiter = L"\t", const std::wstring& quote = L"");

// Asks for a file name and, unless the user cancels, exports the grid as CSV.
void ExportGridAsCsv(const Services& services, Grid& grid, const std::wstring& dialogTitle);

}  // namespace vantrel
