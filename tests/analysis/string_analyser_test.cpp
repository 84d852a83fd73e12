/*
 * Collects the pieces that PopWord hands out between delimiters until it returns nothing, with one
 * analyser restarted for each case.
 */
#include "analysis/string_analyser.h"

#include "support/fixture.h"

namespace vantrel {
namespace {

TEST(StringAnalyserTest, HandsOutThePiecesBetweenDelimiters) {
    // In 1AB2 both a and ab fit at the A. The longer one wins, whatever the case of the letters,
    // so no B is left over.
    const Texts code = {L" ", L",", L"(", L")"}, nested = {L"a", L"ab"};
    // Neighbouring delimiters give an empty piece, as after the 10, but a delimiter at the very
    // end does not.
    const std::tuple<const wchar_t*, const Texts*, Texts> cases[] = {
        {L"a b", nullptr, {L"a", L"b"}},
        {L"Sub S(ByVal s As String)", &code, {L"Sub", L"S", L"ByVal", L"s", L"As", L"String"}},
        {L"Dim a(10) As Long", &code, {L"Dim", L"a", L"10", L"", L"As", L"Long"}},
        {L"", &code, {}},
        {L"x", &code, {}},
        {L"1AB2", &nested, {L"1", L"2"}},
    };
    clsStringAnalyser words;
    for (const auto& [text, delimiters, expected] : cases) {
        words.Restart();
        Texts pieces;
        while (const auto word = words.PopWord(text, true, delimiters)) pieces.push_back(*word);
        EXPECT_EQ(pieces, expected);
        // Once the pieces have run out, a new text is ignored until Restart.
        EXPECT_FALSE(words.PopWord(L"not looked at"));
    }
}

}  // namespace
}  // namespace vantrel
