#include "game/host/NotificationTable.h"

#include "game/host/Notifications.h"

namespace {

using A = const NotificationArgs&;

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
};

}  // namespace

std::span<const NotificationRow> notificationTable() {
    return kRows;
}
