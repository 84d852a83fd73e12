// The header comments of procedures and modules.
#include <algorithm>

#include "analysis/fun_analyse.h"
#include "analysis/source_line.h"
#include "common/date_text.h"
#include "common/dialogs.h"
#include "generation/commands.h"
#include "generation/insertion.h"

namespace vantrel {
namespace {

using Lines = std::vector<std::wstring>;

constexpr wchar_t kInputTitle[] = L"请输入";

// The blanks after each title bring the closing stars into one column where Chinese characters are
// twice as wide as others.
constexpr std::pair<const wchar_t*, int> kSections[] = {
    {L"VB环境参量的设置(如：Option Private)", 9},
    {L"使用过的外部变量说明", 26},
    {L"使用过的动态连接库函数声明", 20},
    {L"使用过的外部函数原型说明(如：Module,Class)", 4},
    {L"内部的公共函数原型说明(如：提供给其他模块使用)", 1},
    {L"本系统全局变量", 32},
    {L"本模块变量", 35},
    {L"自定义类型", 35},
    {L"常量定义", 37},
};

std::wstring Stars(size_t count) {
    return std::wstring(count, L'*');
}

void Append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

std::wstring JoinedDeclaration(const ide::CodeModule& module, int line) {
    std::wstring declaration = module.Lines(line);
    for (const int count = module.CountOfLines(); line < count && IsContinued(declaration);) {
        declaration += module.Lines(++line);
    }
    return declaration;
}

Lines ProcedureHeader(const SharedState& state, const std::wstring& name, const std::wstring& description,
                      const CFunAnalyse& declaration) {
    const std::wstring title = L"'/" + Stars(34) + L"函 数 名  : " + name + Stars(21) + L"/";
    Lines lines = {
        L"",
        title,
        L"'功能描述:    " + description,
        L"'输入参数:    ",
    };
    for (const std::wstring& parameter : declaration.strPara) lines.push_back(L"'            " + parameter);
    Append(lines, {
                      L"",
                      L"'输出参数:    无",
                      L"'返 回 值:    " + declaration.strType,
                      L"'调用函数:",
                      L"'被调函数:",
                      L"'",
                      L"'修改历史:",
                      L"'创建日期:    " + DateTimeText(state.clock.Now()),
                      L"'作    者:    " + state.gEnvInfor.sUserName,
                      L"'修改方式:    新生成函数",
                      L"'/" + Stars(title.size()) + L"/",
                  });
    return lines;
}

// Those of our three Option statements whose kind the module lacks: a second one would not compile.
Lines MissingOptions(const ide::CodeModule& module) {
    Lines options = {L"Option Explicit ", L"Option Base 0 ", L"Option Compare Binary "};
    const ModuleText text(module);
    for (const std::wstring_view line : text.Lines(text.DeclarationLines())) {
        for (const std::wstring& statement : Statements(line)) {
            auto words = Split(Trim(statement, L" \t"), L" ");
            std::erase(words, L"");
            if (words.size() < 2 || !EqualsNoCase(words[0], L"Option")) continue;
            std::erase_if(options,
                          [&](auto& option) { return EqualsNoCase(Split(option, L" ")[1], words[1]); });
        }
    }
    return options;
}

Lines ModuleHeader(const SharedState& state, const std::wstring& description) {
    const std::wstring& user = state.gEnvInfor.sUserName;
    const std::wstring today = DateText(state.clock.Now());
    Lines lines = {
        L"'/" + Stars(74),
        L"'版权所有:" + state.gEnvInfor.sCompanyName,
        L"'",
        L"' " + Stars(24) + L"   模 块 名   :" + CFunAnalyse(state).GetCurrentModuleName() + Stars(28),
        L"'版 本 号:V1.0",
        L"'作    者:" + user,
        L"'生成日期:" + today,
        L"'最近修改:",
        L"'功能描述:" + description,
        L"'函数列表:",
        L"'修改历史:",
        L"'日    期:" + today,
        L"'修改人员:" + user,
        L"'修改内容: 生成",
        L"'" + Stars(78) + L"/",
    };
    const std::wstring rule(46, L'-');
    for (const auto& [title, blanks] : kSections) {
        Append(lines, {L"'", L"'/*" + rule + L"*", L"' * " + (title + std::wstring(blanks, L' ')) + L"*"});
        if (title == kSections[0].first) Append(lines, MissingOptions(ActiveModule(state)));
        lines.push_back(L"' *" + rule + L"*/");
    }
    return lines;
}

}  // namespace

void InsertProcedureHeader(const SharedState& state) {
    const auto proc = RequireProcedure(state);
    if (!proc) return;
    const ide::CodeModule module = ActiveModule(state);
    const int line = proc->code.first;
    CFunAnalyse declaration(state);
    if (!declaration.GetFunInfor(JoinedDeclaration(module, line))) return;

    const std::wstring description =
        InputBox(state, L"请输入函数" + proc->name + L"的功能描述：", kInputTitle);
    InsertCode(state, Join(ProcedureHeader(state, proc->name, description, declaration), kCrLf) + kCrLf,
               line);
}

void InsertModuleHeader(const SharedState& state) {
    if (!IsCodeWindowActive(state, true)) return;
    const std::wstring description = InputBox(state, L"请输入该模块功能描述：", kInputTitle);
    InsertCode(state, Join(ModuleHeader(state, description), kCrLf) + kCrLf, 1);
}

}  // namespace vantrel
