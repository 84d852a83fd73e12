#include "metrics/code_size.h"

#include "analysis/procedures.h"
#include "common/database.h"
#include "common/date_text.h"

namespace vantrel {
namespace {

struct MeasuredModule {
    std::wstring name;
    std::vector<MeasuredPart> parts;
};

// Leaves out the components that have no code or cannot be read.
std::vector<MeasuredModule> MeasureProject(const ide::VBProject& project) {
    std::vector<MeasuredModule> modules;
    for (const ide::VBComponent& component : project.VBComponents()) {
        Attempt([&] {
            if (const auto module = component.CodeModule())
                modules.push_back({component.Name(), MeasureModule(module)});
        });
    }
    return modules;
}

void Store(const SharedState& state, const std::wstring& project,
           const std::vector<MeasuredModule>& modules) {
    const DateTime now = state.clock.Now();
    const std::wstring time = DateTimeText(now), midnight = DateTimeText({now.year, now.month, now.day});
    const std::wstring insert =
        L"INSERT INTO CodingSize (ProjectName, ModuleName, SubName, AllSize, EffectSize, BlankSize, "
        L"CommentSize,"
        L" RecDate, Designer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";

    Database database(state.gConnStr);
    database.Transaction([&] {
        database.Execute(L"DELETE FROM CodingSize WHERE ProjectName = ?", {project});
        for (const auto& [module, parts] : modules) {
            for (const auto& [name, size] : parts) {
                database.Execute(insert,
                                 {project, module, name, size.iAllSize, size.iEffectSize, size.iBlankSize,
                                  size.iCommentSize, name == kDeclarationsName ? midnight : time,
                                  state.gEnvInfor.sUserName});
            }
        }
    });
}

}  // namespace

void RecordCodeSize(const SharedState& state) {
    // Measuring comes first, so that the database is locked only for the writing.
    if (const auto project = state.VBInst.ActiveVBProject())
        Store(state, project.Name(), MeasureProject(project));
}

void RecCurPrjCodeSize(const SharedState& state) {
    Attempt([&] { RecordCodeSize(state); });
}

}  // namespace vantrel
