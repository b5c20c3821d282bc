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
    EXPECT_EQ(__sm_source[0][8], 1);
    EXPECT_EQ(__fz_source[3][9], 1);
}

TEST(SelectTableTest, EntriesAreCharactersAndOnlyLineAHasAnEmptyPlace) {
    for (int line = 0; line < 2; ++line) {
        int empty = 0;
        for (int i = 0; i < kSelWhoRowsPerLine; ++i) {
            const int* entry = _gSelWho[line * kSelWhoRowsPerLine + i];
            if (entry[0] == -1) {
                ++empty;
                EXPECT_EQ(entry[1], -1);
            } else {
                EXPECT_TRUE(entry[0] >= 0 && entry[0] <= 2);
                EXPECT_TRUE(entry[1] >= 0 && entry[1] <= 16);
            }
        }
        EXPECT_EQ(empty, line == 0 ? 1 : 0) << "line " << line;
    }
    EXPECT_EQ(_gSelWho[7][0], 1);  // line B starts with the plain woman
}

TEST(MovementNameTablesTest, NamesFitTheirRows) {
    EXPECT_STREQ(__hatName[4], "Move_Right");
    EXPECT_STREQ(__matName[4], "Right");
    EXPECT_STREQ(__satName[6], "Attack");
    for (const auto& name : __hatName)
        EXPECT_LT(std::strlen(name), size_t(kMoveNameLength));
}

class MessageTablesTest : public ::testing::Test {
  protected:
    void TearDown() override { _gIsKorea = savedIsKorea; }
    bool savedIsKorea = _gIsKorea;
};

TEST_F(MessageTablesTest, TheDeviceLanguagePicksTheTable) {
    _gIsKorea = false;
    EXPECT_EQ(std::string(messageBoxText(22)),
              "Thank you for your hard work.\n\nThe scores for whole users will be initialized."
              "\n\nLet's cheer up again! ");
    // The login invitation has no English text.
    EXPECT_STREQ(messageBoxText(14), __msgb_kr[14]);
    _gIsKorea = true;
    EXPECT_EQ(std::string(messageBoxText(22)),
              "수고 많으셨습니다.\n\n전세계 모든 사용자의 점수를 초기화 합니다.\n\n다시 열심히 해 "
              "봅시다.");
    EXPECT_EQ(std::string(messageBoxText(14)),
              "돈푸시 로그인하면 적립금을 지급받을수도 있습니다,\n로그인 하시겠습니까? ");
}

TEST_F(MessageTablesTest, RowsNoScreenShowsAndRowsOutsideTheTableAreEmpty) {
    for (bool korean : {false, true}) {
        _gIsKorea = korean;
        for (int row : {-1, 0, 13, 15, 16, 18, kMessageRows, 1000}) {
            EXPECT_STREQ(messageBoxText(row), "") << row;
        }
        for (int row : {14, 17, 19, 20, 21, 22, 23})
            EXPECT_STRNE(messageBoxText(row), "") << row;
    }
}

}  // namespace
