/*
 * Feeds random lines made of VB fragments to the formatter, the declaration parser, the tokenizer
 * and the module splitter. No exact output is known for such input, so the tests check properties
 * that must hold for whatever comes in, such as text that survives formatting or lines that belong
 * to exactly one procedure. Each test seeds its own generator with a constant, so a failure comes
 * back on the next run.
 */
#include <random>

#include "analysis/code_format.h"
#include "analysis/fun_analyse.h"
#include "analysis/string_analyser.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

std::wstring RandomLine(std::mt19937& random) {
    // The single blank is listed three times, which makes it more likely than the other pieces.
    static const auto kPieces = Split(
        L" | | |   "
        L"|\t|\"|\"|'|:|:=|(|)|,|_|#|If|Then|Else|End|For|Next|Do|Loop|With|Case|Sub|Static|Property|Get|"
        L"Type|"
        L"Enum|As|Rem|#If|x|L1|100|-1.5e3|变量",
        L"|");
    std::wstring line;
    // A line gets 0 to 11 pieces, so empty lines occur too.
    for (unsigned count = random() % 12; count > 0; --count) line += kPieces[random() % kPieces.size()];
    return line;
}

// An unfinished string ends where the line's text does.
std::wstring WithoutBlanksOutsideStrings(std::wstring_view line) {
    std::wstring kept;
    bool inString = false;
    for (const wchar_t c : Trim(line)) {
        // A doubled quote inside a string toggles twice and leaves the state as it was.
        inString ^= c == L'"';
        if (c != L' ' || inString) kept += c;
    }
    return kept;
}

using RandomTextTest = AddInTest;

TEST_F(RandomTextTest, FormattingChangesOnlyBlanksAndSettlesAtOnce) {
    std::mt19937 random(1);
    for (int module = 0; module < 500; ++module) {
        // Both formatters live through the 60 lines of a module, so what they keep from line to
        // line takes part. The second is given the first one's output and must return it
        // unchanged.
        CodeFormat first, second;
        for (int i = 0; i < 60; ++i) {
            const std::wstring line = RandomLine(random), formatted = first.FormatLine(line);
            ASSERT_EQ(WithoutBlanksOutsideStrings(formatted), WithoutBlanksOutsideStrings(line));
            ASSERT_EQ(second.FormatLine(formatted), formatted);
        }
    }
}

TEST_F(RandomTextTest, TheParserAndTheTokenizerTakeAnything) {
    std::mt19937 random(2);
    const Texts delimiters = {L" ", L",", L"(", L")"};
    for (int i = 0; i < 20000; ++i) {
        const std::wstring line = RandomLine(random);
        CFunAnalyse analyse(state);
        analyse.IsFunDeclare(line);
        try {
            analyse.GetFunInfor(line);
        } catch (const Error&) {
            // The parser may throw only for a line with a closing parenthesis.
            ASSERT_NE(line.find(L')'), line.npos);
        }
        // Joined by commas again, the parameters must be one unbroken stretch of the line. With no
        // parameters the empty text is found at once.
        ASSERT_NE(line.find(Join(analyse.strPara, L",")), line.npos);

        clsStringAnalyser words;
        // The tokenizer hands out nothing for a line of one character, so nothing is expected
        // then.
        std::wstring joined, expected = line.size() > 1 ? line : L"";
        for (auto word = words.PopWord(line, true, &delimiters); word; word = words.PopWord())
            joined += *word;
        std::erase_if(expected, [](wchar_t c) { return c == L' ' || c == L',' || c == L'(' || c == L')'; });
        ASSERT_EQ(joined, expected);
    }
}

TEST_F(RandomTextTest, TheProceduresShareOutEveryLineOfAnyModule) {
    std::mt19937 random(3);
    const Texts shapes = {L"Sub A()", L"Sub B(): ", L"End Sub", L"#If X Then", L"#Else", L"#End If",
                          L"x _",     L" _",        L""};
    auto& component = AddModule(L"");
    for (int i = 0; i < 2000; ++i) {
        Texts lines(random() % 16);
        // About one line in three gets a random tail after its shape.
        for (auto& line : lines)
            line = shapes[random() % shapes.size()] + (random() % 3 ? L"" : RandomLine(random));
        component.module->SetText(Join(lines, kCrLf));
        const ModuleText text({component.module->Self()});
        // The first line not yet given to a procedure. An end is exclusive, so the declarations'
        // end is where the first procedure must start.
        int next = text.DeclarationLines().end;
        for (const Procedure& proc : text.Procedures()) {
            const LineRange body = proc.body.value_or(proc.code);
            ASSERT_TRUE(std::ranges::is_sorted(
                std::vector{next, proc.code.first, body.first, body.end, proc.code.end, proc.lines.end}));
            // The old value must equal this procedure's first line, which rules out both gaps and
            // overlaps.
            ASSERT_EQ(std::exchange(next, proc.lines.end), proc.lines.first);
            // The result is not looked at; the call only has to get through broken continuations
            // and conditional blocks.
            text.StatementLines(proc);
        }
        // Lines count from 1 and the end is exclusive, so 15 lines must end at 16.
        ASSERT_EQ(next, component.module->CountOfLines() + 1);
    }
}

}  // namespace
}  // namespace vantrel
