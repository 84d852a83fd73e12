/*
 * Checks the two records the add-in keeps: code sizes per procedure in CodingSize and working time
 * in CodingTime. RecCurPrjCodeSize counts the whole project and replaces its rows in one go. Time
 * is recorded in segments: a tick opens one, and it is written when a later tick finds another
 * component or run mode, when recording is switched, or at shutdown. The tests move the clock by
 * hand, so the lengths are exact.
 */
#include "metrics/code_size.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using RecordingTest = AddInTest;

TEST_F(RecordingTest, EachAccessorIsARowAndTheRowsAddUpToTheModule) {
    AddModule(L"Dim n\n\n' get\nProperty Get P()\nEnd Property\nProperty Let P(v)\nn = v\nEnd Property\n\n");
    AddModule(L"", L"Empty");
    AddModule(L"Sub A()\n" + std::wstring(40000, L'\n') + L"End Sub", L"Long");
    // A resource file has no code and must not yield a row.
    ide->project->components.push_back(
        std::make_shared<standin::Component>(*ide, standin::ComponentType::ResourceFile, L"r"));
    RecCurPrjCodeSize(state);
    EXPECT_EQ(Query(L"SELECT * FROM CodingSize"),
              (Texts{
                  L"Project1|Module1|P|4|2|1|1|2010-05-17 14:03:09|Li",
                  L"Project1|Module1|P|4|3|1|0|2010-05-17 14:03:09|Li",
                  L"Project1|Module1|声明部分|1|1|0|0|2010-05-17 00:00:00|Li",
                  L"Project1|Empty|声明部分|0|0|0|0|2010-05-17 00:00:00|Li",
                  L"Project1|Long|A|40002|2|40000|0|2010-05-17 14:03:09|Li",
                  L"Project1|Long|声明部分|0|0|0|0|2010-05-17 00:00:00|Li",
              }));
}

TEST_F(RecordingTest, EachProcedureUnderIfHasItsOwnRow) {
    // Full of false heads and ends: a field called sUB, a Declare, an End Function inside a
    // string, and a Sub in a comment continued by an underscore.
    AddModule(
        LR"(Private Type T
   sUB As Long
End Type
Private Declare Sub Sleep Lib "k" ()
#If A Then
Sub Twice()
End Sub
Private Static Function Between$()
   x = ": End Function" ' Sub NoProcedure() _
Sub StillTheComment()
End Function
#Else
Sub Twice()
End Sub
#End If

' Two heads
#If VBA7 Then
Friend Property Get One(p As LongPtr)
#Else
Friend Property _
   Get One(p As Long)
#End If
End Property)");
    RecCurPrjCodeSize(state);
    EXPECT_EQ(Query(L"SELECT SubName, AllSize FROM CodingSize"),
              (Texts{L"Twice|2", L"Between|4", L"Twice|4", L"One|9", L"声明部分|5"}));
}

TEST_F(RecordingTest, AProjectsRowsAreReplacedWholeOrNotAtAll) {
    const auto rows = [&] { return Query(L"SELECT ProjectName, ModuleName FROM CodingSize"); };
    AddModule(L"Dim n");
    RecCurPrjCodeSize(state);
    ide->project->name = L"it's";
    RecCurPrjCodeSize(state);

    AddModule(L"Dim n", L"Second");
    ide->project->name = L"IT'S";
    Query(
        L"CREATE TRIGGER Full BEFORE INSERT ON CodingSize WHEN new.ModuleName = 'Second' BEGIN SELECT "
        L"raise(ABORT, ''); END");
    RecCurPrjCodeSize(state);
    // Module1 was already rewritten when Second failed, so the old row under the old spelling
    // shows that the whole change was rolled back.
    EXPECT_EQ(rows(), (Texts{L"Project1|Module1", L"it's|Module1"}));

    // Second can no longer be read and is skipped, so its trigger does not fire. Module1 is
    // recorded, and IT'S replaces it's because case does not separate projects.
    Refuse(L"CodeModule", 1);
    RecCurPrjCodeSize(state);
    ide->RemoveProject();
    RecCurPrjCodeSize(state);
    EXPECT_EQ(rows(), (Texts{L"Project1|Module1", L"IT'S|Module1"}));
}

TEST_F(RecordingTest, ADatabaseThatStaysLockedIsGivenUpQuietly) {
    AddModule(L"Dim n");
    // The outer transaction holds the database on another connection while the recording tries to
    // write.
    Database(state.gConnStr).Transaction([&] { RecCurPrjCodeSize(state); });
    EXPECT_EQ(Query(L"SELECT * FROM CodingSize"), Texts{});
    EXPECT_TRUE(screen.messages.empty());
}

struct TimeRecordingTest : AddInTest {
    TimeRecordingTest() { AddModule(L"", L"A"); }
    Texts Segments() const { return Query(L"SELECT ModuleName, TimeType, Time FROM CodingTime"); }
};

TEST_F(TimeRecordingTest, ASegmentEndsWhenComponentOrRunModeChange) {
    // A tick without an argument advances 2 seconds, so this start lands on 0, which must not pass
    // for "no segment". A then runs 10 + 0.5 + 2 = 12.5 seconds.
    clock.ticks = 0xFFFFFFFF - 1999;  // The segment opens at tick 0 exactly.
    TimeRecordTick();
    TimeRecordTick(10);
    clock.ticks += 500;
    auto& other = AddModule(L"", L"B");
    TimeRecordTick();
    ide->bars->ShowRunMode(true);
    TimeRecordTick(3);
    ide->Select(nullptr);
    TimeRecordTick(4);
    clock.ticks = 0xFFFFFFFF - 2999;  // The next one spans the wrap.
    ide->bars->ShowRunMode(false);
    ide->Select(&other);
    TimeRecordTick();
    // A change of case alone ends the segment, and its row keeps the name it was opened under.
    other.name = L"b";
    TimeRecordTick(5);
    EXPECT_EQ(Segments(),
              (Texts{L"A|设计时间|12.5", L"B|设计时间|3", L"B|运行/调试时间|4", L"B|设计时间|5"}));
    EXPECT_EQ(Query(L"SELECT DISTINCT ProjectName, RecDate, Designer, Comments FROM CodingTime"),
              Texts{L"Project1|2010-05-17 14:03:09|Li|自动记录"});
}

TEST_F(TimeRecordingTest, TheTimeWhileSwitchedOffIsIdleTime) {
    TimeRecordTick();
    screen.answer = Answer::No;
    Click(i_TimeRecPlay);
    EXPECT_EQ(screen.messages.at(0).style, 292);
    TimeRecordTick(8);
    screen.answer = Answer::Yes;
    Click(i_TimeRecPlay);
    EXPECT_EQ(Item(i_TimeRecPlay).caption, L"当前时间记录状态为关闭态[&P]...");
    EXPECT_EQ(Item(i_TimeRecPlay).face.pixels.at(0), 109u);
    // A new component does not split idle time: the 600 seconds stay with A, which was selected
    // when recording was switched off.
    AddModule(L"", L"B");
    TimeRecordTick(600);
    Click(i_TimeRecPlay);
    // Switching on asks nothing; the two messages come from the two attempts to switch off.
    EXPECT_EQ(screen.messages.size(), 2u);

    Click(i_TimeRecPlay);
    TimeRecordTick(7);
    connect.AddinInstance_OnBeginShutdown();
    EXPECT_EQ(Segments(), (Texts{L"A|设计时间|8", L"A|空闲时间|600", L"B|设计时间|0", L"B|空闲时间|7"}));
}

TEST_F(TimeRecordingTest, OnlyShutdownWritesTheOpenSegmentAndOnlyOnce) {
    TimeRecordTick();
    TimeRecordTick(50);
    // Disconnecting without a shutdown drops the open 50 seconds and records no sizes.
    Reconnect();
    EXPECT_TRUE(Query(L"SELECT * FROM CodingSize").empty());
    TimeRecordTick();
    TimeRecordTick(3);
    connect.AddinInstance_OnBeginShutdown();
    TimeRecordTick();
    ide->RemoveProject();
    TimeRecordTick();
    EXPECT_EQ(Segments(), Texts{L"A|设计时间|3"});
    EXPECT_EQ(Query(L"SELECT ModuleName FROM CodingSize"), Texts{L"A"});
}

}  // namespace
}  // namespace vantrel
