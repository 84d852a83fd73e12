/*
 * Holds the wrapper methods that need complete types or more than one step, while the rest stay
 * inline in the header.
 */
#include "platform/ide.h"

namespace vantrel::ide {

CodePane CodeModule::CodePane() const {
    return {Call(L"CodePane").AsObject()};
}

Selection CodePane::GetSelection() const {
    Selection selection;
    // The IDE writes the four numbers through these pointers, in this order.
    Call(L"GetSelection", &selection.startLine, &selection.startColumn, &selection.endLine,
         &selection.endColumn);
    return selection;
}

void CodePane::SetSelection(const Selection& selection) const {
    Call(L"SetSelection", selection.startLine, selection.startColumn, selection.endLine, selection.endColumn);
}

bool VBComponent::IsFormLike() const {
    using enum ComponentType;
    // Other component types match none of the enumerators and give false.
    const auto type = static_cast<ComponentType>(Call(L"Type").Number());
    return type == Form || type == UserControl || type == UserDocument || type == PropertyPage;
}

}  // namespace vantrel::ide
