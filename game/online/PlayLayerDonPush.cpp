/*
 * Links the play scene to the online service: some methods send requests through hostCall, others
 * take the answers and store them in globals, saved user records and the ranking lists. Login
 * comes first, because posting play time, sending a score and asking for the ranking do nothing
 * until _gIsDonPush is set. Ranking rows arrive one per call, bracketed by `first` and `last`, and
 * the last one can open the RankTable. Delayed steps share one timer node on the play layer.
 */
#include <algorithm>
#include <functional>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/host/Host.h"
#include "game/online/HostText.h"
#include "game/online/PiggyGiveCoin.h"
#include "game/online/PiggyPannel.h"
#include "game/online/RankTable.h"
#include "game/play/PlayLayer.h"
#include "game/screens/MessageBoxBig.h"

namespace {

using namespace eng::act;

// The application's own version number, compared with the service's required and recommended
// versions.
constexpr int kAppVersion = 101;
// The ranking the service sends is a top list; rows beyond this are not kept.
constexpr size_t kMaxRankRows = 500;
constexpr float kLoginTimeout = 8;

}  // namespace

namespace {

// Runs `fn` on the play scene's online timer `seconds` from now.
void later(PlayLayer* play, float seconds, std::function<void()> fn) {
    if (!play->onlineTimer) {
        eng::Ref<eng::Node> timer = eng::Node::create();
        play->addChild(timer);
        play->onlineTimer = timer.get();
    }
    play->onlineTimer->run(sequence({delay(seconds), call(std::move(fn))}));
}

}  // namespace

void PlayLayer::initOnlineService() {
    PiggyPannel::showOrCreate(true, this);
    if (userInfo->enr[kEnrLoginRemembered] == 1)
        DP_loginUserAction();
    else
        later(this, 0.1f, [this] { DP_loginUserAction(); });
}

void PlayLayer::DP_loginUserAction() {
    if (userInfo->enr[kEnrLoginRemembered] != 1 || _gIsDonPush)
        return;
    eng::log("DonPush Connected user");
    DP_login();
}

// Only asks the host to log in; the four-argument overload records success. If _gIsDonPush is
// still false after kLoginTimeout seconds, DP_LOGIN_CHECK ends the attempt with DP_logout.
void PlayLayer::DP_login() {
    hostCall("loginDonPush", "()V");
    later(this, kLoginTimeout, [this] { DP_LOGIN_CHECK(); });
}

void PlayLayer::DP_LOGIN_CHECK() {
    if (!_gIsDonPush)
        DP_logout();
}

void PlayLayer::DP_login(bool, const std::string& email, const std::string& nick,
                         const std::string& money) {
    // This saved mark makes initOnlineService log in by itself in later play scenes; DP_logout
    // leaves it set.
    userInfo->enr[kEnrLoginRemembered] = 1;
    userInfo->updateENR();
    _gIsDonPush = true;
    _gDPEmail = hostText(email);
    _gDPNick = hostText(nick);
    _gDPMoney = hostText(money);
    PiggyPannel::showOrCreate(true);
    later(this, 0.3f, [this] { DP_loginUserAction(); });
}

void PlayLayer::DP_logout() {
    _gIsDonPush = false;
    PiggyPannel::showOrCreate(true);
    hostCall("logOutDonPush", "()V");
}

// With a stored requirement of 300, a play time of 299.5 sends nothing and 300 does. A stored 0 is
// met at once.
void PlayLayer::DP_GoPost() {
    if (_gIsDonPush && float(userInfo->enr[kEnrNextRewardTime]) <= _gDPPlayTime)
        hostCall("postDonPush", "()V");
}

void PlayLayer::DP_GoPostResult(int nextRequired, int amount, const std::string& money) {
    if (amount >= 1) {
        // Both copies are cleared because PlayLayer::init reloads a zero _gDPPlayTime from this
        // record; clearing the global alone would bring the rewarded time back in the next scene.
        userInfo->enr[kEnrPlayTime] = 0;
        _gDPPlayTime = 0;
        userInfo->updateENR();
    }
    // A required time below zero means none.
    userInfo->enr[kEnrNextRewardTime] = std::max(nextRequired, 0);
    userInfo->updateENR();
    _gDPMoney = hostText(money);
    if (amount < 1)
        return;
    if (!piggyGiveCoin && _gIsDonPush) {
        if (eng::Ref<PiggyGiveCoin> coin = PiggyGiveCoin::create()) {
            coin->setPosition({0, 0});
            addChild(coin, PiggyGiveCoin::kZOrder);
            piggyGiveCoin = coin.get();
        }
    }
    if (piggyGiveCoin) {
        piggyGiveCoin.get()->rewardAction(amount);
        later(this, 1.5f, [this] { MakeTouchable(); });
    }
}

void PlayLayer::DP_sendScore(int runScore, int weeklyBest) {
    if (_gIsDonPush)
        hostCall("sendScoreDonPush", "(II)V", {runScore, weeklyBest});
}

void PlayLayer::DP_getRanking() {
    if (_gIsDonPush)
        hostCall("getRankingDonPush", "()V");
}

void PlayLayer::DP_ScoreResult(int must, int optional, int resetTime, const std::string& myBest,
                               const std::string& myRank, const std::string& worldBest) {
    _gIsDPVersionGet = true;
    // RankTable::myScoreChangeCheck polls this flag and then reads the best and rank texts stored
    // below.
    _gIsDPScoreChanged = true;
    _gDPMust = must;
    _gDPOptional = optional;
    _gDPResetTime = resetTime;
    _gDPMyBest = hostText(myBest);
    _gDPMyRank = hostText(myRank);
    _gDPWorldBest = hostText(worldBest);
    DP_VersioinCheck();
}

void PlayLayer::DP_VersioinCheck() {
    if (!_gIsDonPush || !_gIsDPVersionGet)
        return;
    // The required version takes precedence. Against 101, a must of 102 opens box 21, a must of
    // 101 with an optional of 102 opens box 20, and 101 for both opens nothing.
    if (_gDPMust > kAppVersion)
        MessageBoxBig::open(this, 21);
    else if (_gDPOptional > kAppVersion)
        MessageBoxBig::open(this, 20);
}

void PlayLayer::DP_scoreResetAction() {
    if (userInfo->enr[kEnrLoginRemembered] != 1)
        return;
    userInfo->env[kEnvWeeklyBest] = 0;
    userInfo->env[kEnvWeeklyResetMark] = 0;
    userInfo->updateENV();
    userInfo->enr[kEnrWeeklyResetTime] = _gDPResetTime;
    userInfo->updateENR();
    MessageBoxBig::open(this, 22);
}

void PlayLayer::DP_VersionUp() {
    hostCall("VersionThisApp", "()V");
}

void PlayLayer::DP_Install() {
    eng::log("DP_INSTALL CALLED");
    hostCall("DPInstall", "()V");
}

void PlayLayer::DP_ErrorHandling(int code) {
    switch (code) {
        case 1000:
            DP_Install();
            break;
        case 1001:
            MessageBoxBig::open(this, 19);
            break;
        case 1111:
            MessageBoxBig::open(this, 17);
            break;
        case 9000:
            MessageBoxBig::open(this, 23);
            break;
        default:
            break;
    }
}

// Only the first two characters count, so "ko-KR" gives 0 and "en-GB" gives 1. Unlisted spellings
// give 4, but a text shorter than two characters gives 3, the same index as "CN".
int PlayLayer::DP_getCCode(const std::string& code) {
    if (code.size() < 2)
        return 3;
    const std::string two = code.substr(0, 2);
    for (const char* kr : {"KR", "Kr", "kr", "ko", "Ko", "KO"}) {
        if (two == kr)
            return 0;
    }
    for (const char* en : {"US", "Us", "us", "en", "En", "EN"}) {
        if (two == en)
            return 1;
    }
    for (const char* jp : {"JP", "Jp", "jp"}) {
        if (two == jp)
            return 2;
    }
    for (const char* cn : {"CN", "Cn", "cn"}) {
        if (two == cn)
            return 3;
    }
    return 4;
}

void PlayLayer::DP_clearRankData() {
    // Saves the previous list for display before it is cleared. An empty list does not replace
    // rankShown, and an open table keeps the rows it is showing.
    if (!gameInfo->rankReceiving.empty() && !rankTable)
        gameInfo->rankShown = gameInfo->rankReceiving;
    gameInfo->rankReceiving.clear();
}

void PlayLayer::DP_receiveRanking(const std::string& rank, const std::string& rankScore,
                                  const std::string& countryCode, const std::string& nick,
                                  bool first, bool last) {
    if (first) {
        DP_clearRankData();
        // Stays false until the last row, so a table created meanwhile does not take over a
        // half-filled list.
        _gIsDPRankUsable = false;
        gameInfo->isRankReceivingFull = false;
    }
    std::vector<RankData>& rows = gameInfo->rankReceiving;
    RankData row{DP_getCCode(countryCode), hostText(rankScore), hostTextOr(rank, "100"),
                 hostTextOr(nick, "-")};
    // With 501 ranked rows followed by the player's own, the first 500 are stored, the 501st is
    // dropped, and the own row then replaces the 500th. Only the first drop is logged.
    if (rows.size() < kMaxRankRows) {
        rows.push_back(std::move(row));
    } else {
        // The row sent last is the player's own: it takes the place of the lowest row kept.
        std::string dropped = last ? rows.back().rank : row.rank;
        if (last)
            rows.back() = std::move(row);
        if (!gameInfo->isRankReceivingFull)
            eng::log("RANKING FULL : row %s dropped", hostText(dropped, 16).c_str());
        gameInfo->isRankReceivingFull = true;
    }
    if (!last)
        return;
    // Rows come top first but the table wants the lowest at entry 0, so "1", "2", "3" becomes "3",
    // "2", "1". Reversing and setting the flag must precede openRankTable, because RankTable::init
    // copies the list only when it is marked usable.
    std::reverse(rows.begin(), rows.end());
    _gIsDPRankUsable = true;
    if (finishLayer && !rankTable)
        openRankTable();
}

// Returns true only when this call opened a table. The table is added to the play layer before
// showHidePannel, which checks the parent before raising it above the piggy panel.
bool PlayLayer::openRankTable() {
    if (rankTable)
        return false;
    eng::Ref<RankTable> table = RankTable::create();
    if (!table)
        return false;
    table->setPosition(gameInfo->center);
    addChild(table, RankTable::kZOrder);
    rankTable = table.get();
    table->showHidePannel(true);
    overlayList.push_back(table);
    return true;
}
