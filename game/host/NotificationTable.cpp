/*
 * Maps notification names to small functions that unpack the arguments and call the matching
 * notification. The lambdas capture nothing, so they convert to plain function pointers and the
 * table can be constant.
 */
#include "game/host/NotificationTable.h"

#include "game/host/Notifications.h"

namespace {

using A = const NotificationArgs&;

// The letters must match the getters and their indexes in each row. The dispatcher builds the
// values from the letters, and a getter of the wrong kind silently gives 0 or "". In
// SetDPScoreResult, "IIISSSI" puts strings at 3 to 5 and the last int at 6.
constexpr NotificationRow kRows[] = {
    {"ADEnable", "", [](A) { ADEnable(); }},
    {"ADWatchFinish", "", [](A) { ADWatchFinish(); }},
    {"ADWatchFailed", "", [](A) { ADWatchFailed(); }},
    {"PauseNative", "", [](A) { PauseNative(); }},
    {"ResumeNative", "", [](A) { ResumeNative(); }},
    {"BackKeyPushed", "", [](A) { BackKeyPushed(); }},
    {"EveryPlaySupport", "", [](A) { EveryPlaySupport(); }},
    {"EveryPlayRecordSupport", "", [](A) { EveryPlayRecordSupport(); }},
    {"SetADHeight", "I", [](A a) { SetADHeight(a.i(0)); }},
    {"TakeSnapShot", "", [](A) { TakeSnapShot(); }},
    {"CloudLoadFinished", "I", [](A a) { CloudLoadFinished(a.i(0)); }},
    {"CloudSaveFinished", "I", [](A a) { CloudSaveFinished(a.i(0)); }},
    {"ADPopupFinish", "", [](A) { ADPopupFinish(); }},
    {"SetDPAvail", "I", [](A a) { SetDPAvail(a.i(0)); }},
    {"SetDPLogin", "SSS", [](A a) { SetDPLogin(a.s(0), a.s(1), a.s(2)); }},
    {"SetDPError", "I", [](A a) { SetDPError(a.i(0)); }},
    {"SetDPScoreResult", "IIISSSI",
     [](A a) { SetDPScoreResult(a.i(0), a.i(1), a.i(2), a.s(3), a.s(4), a.s(5), a.i(6)); }},
    {"SetDPGiveBonus", "IIS", [](A a) { SetDPGiveBonus(a.i(0), a.i(1), a.s(2)); }},
    {"SetDPRanking", "SSSSII",
     [](A a) { SetDPRanking(a.s(0), a.s(1), a.s(2), a.s(3), a.i(4), a.i(5)); }},
};

}  // namespace

std::span<const NotificationRow> notificationTable() {
    return kRows;
}
