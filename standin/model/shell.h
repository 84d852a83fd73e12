// What the model needs from the program around it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation.h"

namespace standin {

class IdeWindow;

struct Face {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, from the top row down.
};

// Whatever can fail throws Error.
class Shell {
public:
    virtual ~Shell() = default;

    virtual std::string ReadFile(const std::wstring& path) = 0;
    virtual void WriteFile(const std::wstring& path, const std::string& bytes) = 0;
    // From and to the ANSI code page.
    virtual std::wstring Decode(std::string_view bytes) = 0;
    virtual std::string Encode(std::wstring_view text) = 0;

    virtual Face ClipboardFace() = 0;
    // Creates the object and makes it the content of a tool window.
    virtual vantrel::Object Embed(IdeWindow& window, const std::wstring& progId) = 0;

    // Something that is shown has changed. Called often.
    virtual void Changed() {}
    virtual void Focus(IdeWindow&) {}
};

}  // namespace standin
