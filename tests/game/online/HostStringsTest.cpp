/*
 * Sends awkward texts through the host notifications and checks that what is stored and drawn
 * stays valid UTF-8, within its length limit and inside its place on screen. The same samples go
 * first to hostText directly, then through login, score, bonus and ranking notifications into the
 * globals, the balance label and the ranking table. The remaining tests cover the limit on ranking
 * rows and the parsing of ranks, countries and scores for a table row.
 */
#include "game/host/TextEncoding.h"
#include "game/online/HostText.h"
#include "game/online/RankTableCell.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using HostStringsTest = OnlineTest;

bool isValidUtf8(const std::string& text) {
    // Valid text survives the trip to UTF-16 and back byte for byte; malformed bytes, such as a
    // character cut short, do not come back the same.
    return utf16ToUtf8(utf8ToUtf16(text)) == text;
}

// Texts a host may send: empty, huge, not UTF-8, digits among other characters, a long name.
struct Sample {
    const char* what;
    // A std::string rather than a C string, because one sample contains a zero byte.
    std::string text;
};
std::vector<Sample> samples() {
    return {
        {"empty", ""},
        {"1 MB", std::string(1 << 20, '7')},
        {"1 MB of Hangul",
         [] {
             // Each of these characters takes three bytes, so a cut at a byte limit can fall
             // inside one, which the plain digits cannot show.
             std::string s;
             while (s.size() < (1u << 20))
                 s += "돈";
             return s;
         }()},
        {"invalid UTF-8", "\xff\xfe\xc3(\xe2\x82"},
        {"cut character", "abc\xed\x95"},
        {"digits with text", "1,234 pts"},
        {"long name", "Bartholomew-Maximilian von Quorvelheim the Third"},
        {"control characters", std::string("a\0b\n\tc", 7)},
    };
}

TEST_F(HostStringsTest, StoredTextsAreValidAndBounded) {
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.what);
        const std::string kept = hostText(s.text);
        EXPECT_LE(kept.size(), kHostTextLimit);
        EXPECT_TRUE(isValidUtf8(kept));
        // Text that is short enough and valid must pass unchanged; other text only has to end up
        // bounded and valid.
        if (s.text.size() <= kHostTextLimit && isValidUtf8(s.text)) {
            EXPECT_EQ(kept, s.text);
        }
    }
    EXPECT_EQ(hostTextOr("", "100"), "100");
    EXPECT_EQ(hostTextOr("7", "100"), "7");
    // The length counts characters, not bytes: three of five are kept and two dots added. Text of
    // exactly three stays whole, without dots.
    EXPECT_EQ(shortenText("가나다라마", 3), "가나다..");
    EXPECT_EQ(shortenText("abc", 3), "abc");
}

TEST_F(HostStringsTest, AnyTextThroughEveryNotificationIsShownOrReducedSafely) {
    startAvailable();
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(h.notify("SetDPLogin", {s.text, s.text, s.text}).ok);
        ASSERT_TRUE(
            h.notify("SetDPScoreResult", {"101", "101", "1", s.text, s.text, s.text, "0"}).ok);
        ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "0", s.text}).ok);
        for (const std::string* text :
             {&_gDPNick, &_gDPEmail, &_gDPMoney, &_gDPMyBest, &_gDPMyRank, &_gDPWorldBest}) {
            EXPECT_LE(text->size(), kHostTextLimit);
            EXPECT_TRUE(isValidUtf8(*text));
        }
        // The balance shows only what its font can draw, squeezed into its place.
        ASSERT_NE(play->piggyPannel.get(), nullptr);
        const eng::AtlasLabel* balance = play->piggyPannel.get()->balance.get();
        ASSERT_NE(balance, nullptr);
        // The range from '+' to '9' holds the digits and the signs + , - . /
        for (char c : balance->string())
            EXPECT_TRUE(c >= '+' && c <= '9') << int(c);
        // Width times scale is the width as drawn; the 0.01 allows for rounding.
        EXPECT_LE(balance->contentSize().width * balance->scaleX(),
                  PiggyPannel::kBalanceWidth + 0.01f);

        sendRanking({{s.text, s.text, s.text, s.text}, {"2", s.text, "US", s.text}});
        const std::vector<RankData>& rows = play->gameInfo->rankReceiving;
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].rank, s.text.empty() ? "100" : hostText(s.text));
        EXPECT_EQ(rows[1].nick, s.text.empty() ? "-" : hostText(s.text));
        ASSERT_TRUE(play->openRankTable());
        h.stepSeconds(1.1f);
        RankTable* table = play->rankTable.get();
        ASSERT_NE(table, nullptr);
        for (size_t i : table->table->visibleRows()) {
            auto* cell = dynamic_cast<RankTableCell*>(table->table->cellForRow(i));
            ASSERT_NE(cell, nullptr);
            for (char c : cell->scoreLabel->string())
                EXPECT_TRUE(c >= '0' && c <= '9');
            EXPECT_LE(cell->scoreLabel->string().size(), 19u);
            EXPECT_TRUE(isValidUtf8(cell->nameLabel->string()));
            // A name never runs past its place in the row: cut, then squeezed.
            EXPECT_LE(cell->nameLabel->contentSize().width * cell->nameLabel->scaleX(),
                      RankTableCell::kNameRoom + 0.01f);
        }
        for (const eng::AtlasLabel* label : {table->rankLabel.get(), table->bestLabel.get()}) {
            EXPECT_LE(label->string().size(), 19u);
        }
        // Closes the table and waits out its slide, so that the next sample opens a new one.
        table->menuCallBack(table->backButton.get());
        h.stepSeconds(0.6f);
        ASSERT_EQ(play->rankTable.get(), nullptr);
    }
}

TEST_F(HostStringsTest, TheRankingKeepsABoundedNumberOfRows) {
    startAvailable();
    // The fifth field is 1 on the first row of a ranking and the sixth is 1 on its last, here row
    // 2000. The ranking is usable once that last row has come, even though most rows were dropped.
    ASSERT_TRUE(h.notify("SetDPRanking", {"1", "10", "KR", "first", "1", "0"}).ok);
    for (int i = 2; i <= 2000; ++i)
        h.notify("SetDPRanking", {std::to_string(i), "10", "KR", "n", "0", i == 2000 ? "1" : "0"});
    EXPECT_LE(play->gameInfo->rankReceiving.size(), 500u);
    EXPECT_EQ(play->gameInfo->rankReceiving.back().nick, "first");
    EXPECT_TRUE(_gIsDPRankUsable);
}

TEST_F(HostStringsTest, RowPicturesByRankAndCountry) {
    // Only ranks 1 to 3 have a picture of their own; others give 0. Leading spaces and zeros are
    // skipped and trailing letters ignored, so "2nd" gives 2, while a number too long to hold
    // gives 0.
    const std::pair<const char*, int> ranks[] = {
        {"1", 1},   {"2", 2}, {"3", 3},   {"0", 0},   {"15", 0},
        {"", 0},    {"-", 0}, {"2nd", 2}, {"  3", 3}, {"99999999999999999999", 0},
        {"002", 2},
    };
    for (const auto& [rank, index] : ranks)
        EXPECT_EQ(RankTableCell::getRankIndex(rank), index) << '"' << rank << '"';
    // Indexes outside 0 to 3, negative ones included, share flag 4.
    const std::pair<int, int> flags[] = {{0, 0}, {3, 3}, {4, 4}, {7, 4}, {-1, 4}};
    for (const auto& [country, flag] : flags)
        EXPECT_EQ(RankTableCell::getCCode(country), flag) << country;
    EXPECT_EQ(RankTableCell::removeFromString("1,234 pts"), "1234");
    EXPECT_EQ(RankTableCell::removeFromString("no digits"), "");
    // Of 40 digits 19 are kept, the same bound the table's labels are held to above.
    EXPECT_EQ(RankTableCell::removeFromString(std::string(40, '9')).size(), 19u);
}

}  // namespace
