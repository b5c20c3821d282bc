#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/data/Globals.h"
#include "game/data/MessageTables.h"
#include "game/data/MovementNameTables.h"
#include "game/data/SelectTable.h"
#include "game/data/StepTables.h"

namespace {

TEST(SessionGlobalsTest, StartWithTheirInitialValues) {
    EXPECT_EQ(_gPlayLayer, nullptr);
    EXPECT_FALSE(_gIsRestart);
    EXPECT_EQ(_gHeroResetState, 1);
    EXPECT_FLOAT_EQ(_gWideValue, 20.0f);
    EXPECT_FLOAT_EQ(_gTargetVolume, 1.0f);
    EXPECT_FLOAT_EQ(_gTargetVolumeUp, 0.008333334f);
    EXPECT_TRUE(_gIsOption[0] && _gIsOption[1] && _gIsOption[2] && !_gIsOption[3]);
    EXPECT_TRUE(_gIsKorea);
    EXPECT_FALSE(_gIsAD);
    EXPECT_TRUE(_gDPNick.empty() && _gDPMoney.empty() && _gDPMyBest.empty());
}

// Each table row is a pose sequence that may end early with -1 and never resumes after it.
void expectPatternRows(const int (&table)[kStepRows][kStepColumns], int maxPose, const char* name) {
    for (int row = 0; row < kStepRows; ++row) {
        bool ended = false;
        for (int i = 0; i < kStepColumns; ++i) {
            int pose = table[row][i];
            if (ended) {
                EXPECT_EQ(pose, -1) << name << " row " << row << " entry " << i;
            } else if (pose == -1) {
                ended = true;
                EXPECT_GT(i, 0) << name << " row " << row << " is empty";
            } else {
                EXPECT_TRUE(pose >= 0 && pose <= maxPose) << name << " row " << row;
            }
        }
    }
}

TEST(PatternTablesTest, RowsHoldPosesTheFreezerHas) {
    expectPatternRows(__sm_source, 5, "__sm_source");  // "Step%d_%d", pose 0..5
    expectPatternRows(__fz_source, 9, "__fz_source");  // "Freeze_%d", pose 0..9
}

// The queue set-up falls back to index 0 of both lines for an out-of-range choice, and the mixed
// pool takes line A's first six entries and all of line B's, so the one empty place must be line
// A's last.
TEST(SelectTableTest, EntriesAreCharactersAndOnlyLineAsLastPlaceIsEmpty) {
    for (int line = 0; line < 2; ++line) {
        for (int i = 0; i < kSelWhoRowsPerLine; ++i) {
            const int* entry = _gSelWho[line * kSelWhoRowsPerLine + i];
            if (line == 0 && i == kSelWhoRowsPerLine - 1) {
                EXPECT_TRUE(entry[0] == -1 && entry[1] == -1);
            } else {
                EXPECT_TRUE(entry[0] >= 0 && entry[0] <= 2) << "line " << line << " entry " << i;
                EXPECT_TRUE(entry[1] >= 0 && entry[1] <= 16) << "line " << line << " entry " << i;
            }
        }
    }
}

TEST(MovementNameTablesTest, EveryMovementNumberHasAName) {
    for (const auto* table : {__hatName, __matName})
        for (int n = 0; n < kHeroMoveCount; ++n)
            EXPECT_GT(std::strlen(table[n]), 0u) << n;
    for (const auto& name : __satName)
        EXPECT_GT(std::strlen(name), 0u);
}

// Callers pass a decision type (3 left, 4 right, 5 down) as the movement number to either role,
// so both roles must hold the same direction and failing movements under the same numbers.
TEST(MovementNameTablesTest, BothRolesAgreeOnDirectionsAndFailing) {
    for (int n : {3, 4, 5})
        EXPECT_EQ(std::string(__hatName[n]), "Move_" + std::string(__matName[n])) << n;
    for (int n : {6, 7})
        EXPECT_STREQ(__hatName[n], __matName[n]) << n;
}

class MessageTablesTest : public ::testing::Test {
  protected:
    void TearDown() override { _gIsKorea = savedIsKorea; }
    bool savedIsKorea = _gIsKorea;
};

const int kShownRows[] = {14, 17, 19, 20, 21, 22, 23};

TEST_F(MessageTablesTest, TheDeviceLanguagePicksTheTable) {
    for (int row = 0; row < kMessageRows; ++row) {
        _gIsKorea = false;
        EXPECT_EQ(messageBoxText(row), __msgb_en[row]) << row;
        _gIsKorea = true;
        EXPECT_EQ(messageBoxText(row), __msgb_kr[row]) << row;
    }
}

// Only the weekly reset is translated; every other box shows the Korean text in both tables.
TEST_F(MessageTablesTest, ShownRowsHaveTextAndOnlyTheWeeklyResetIsTranslated) {
    for (int row : kShownRows) {
        EXPECT_STRNE(__msgb_en[row], "") << row;
        EXPECT_STRNE(__msgb_kr[row], "") << row;
        if (row == 22)
            EXPECT_STRNE(__msgb_en[row], __msgb_kr[row]);
        else
            EXPECT_STREQ(__msgb_en[row], __msgb_kr[row]) << row;
    }
}

TEST_F(MessageTablesTest, RowsOutsideTheTablesAreEmpty) {
    for (bool korean : {false, true}) {
        _gIsKorea = korean;
        for (int row : {-1, kMessageRows, 1000})
            EXPECT_STREQ(messageBoxText(row), "") << row;
    }
}

}  // namespace
