/*
 * Brings up a title scene with the reward service announced, then feeds that service through host
 * notifications. startAvailable has to come first, because the box helpers walk the children of
 * the scene it starts. logIn then supplies a balance and sendRanking a list of rows, so a test
 * moves the service on one call at a time.
 */
#pragma once

#include <string>
#include <vector>

#include "game/online/PiggyGiveCoin.h"
#include "game/online/PiggyPannel.h"
#include "game/online/RankTable.h"
#include "game/online/RankTableCell.h"
#include "game/screens/MessageBoxBig.h"
#include "tests/game/play/PlayFixture.h"

// A play scene with the reward service available, and helpers to log in and to find the
// message boxes it opened.
class OnlineTest : public PlayTest {
  protected:
    void startAvailable(bool rememberedLogin = false) {
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->enr[kEnrLoginRemembered] = rememberedLogin ? 1 : 0;
        user->updateENR();
        GameHarness::forgetUserStore();
        ASSERT_TRUE(h.notify("SetDPAvail", {"1"}).ok);
        startTitle();
    }
    void logIn(const std::string& money = "1,250") {
        ASSERT_TRUE(h.notify("SetDPLogin", {"Nick", "nick@example.com", money}).ok);
        h.step();
    }
    std::vector<MessageBoxBig*> boxes() const {
        std::vector<MessageBoxBig*> found;
        for (const auto& child : play->children()) {
            if (auto* box = dynamic_cast<MessageBoxBig*>(child.get()))
                found.push_back(box);
        }
        return found;
    }
    std::vector<int> boxRows() const {
        std::vector<int> rows;
        for (MessageBoxBig* box : boxes())
            rows.push_back(box->row);
        return rows;
    }
    void closeBoxes() {
        // boxes() has already copied the pointers into its own vector, so taking a box out of the
        // scene's children cannot disturb this loop.
        for (MessageBoxBig* box : boxes())
            box->removeFromParent(true);
    }
    void sendRanking(const std::vector<std::vector<std::string>>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            // The last two values mark the first and the last row: a single row carries "1" for
            // both, and an empty list sends nothing at all. Each row needs at least four strings.
            ASSERT_TRUE(h.notify("SetDPRanking", {r[0], r[1], r[2], r[3], i == 0 ? "1" : "0",
                                                  i + 1 == rows.size() ? "1" : "0"})
                            .ok);
        }
    }
};
