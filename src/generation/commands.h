// The commands that write code and comments into the active code pane.
#pragma once

#include "common/shared_state.h"

namespace vantrel {

enum class Block { If, For, While, Select };
void InsertBlock(const SharedState& state, Block block);
void InsertErrorHandler(const SharedState& state);

void InsertProcedureHeader(const SharedState& state);
void InsertModuleHeader(const SharedState& state);

void MarkBlockDeleted(const SharedState& state);
void MarkBlockModified(const SharedState& state);
void UncommentBlock(const SharedState& state);

void InsertMsgBoxStatement(const SharedState& state);
void InsertCondition(const SharedState& state);

}  // namespace vantrel
