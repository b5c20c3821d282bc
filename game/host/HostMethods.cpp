/*
 * Holds the name and signature of host methods in a constant table and hands it out as a view that
 * stays valid for the whole run.
 */
#include "game/host/HostMethods.h"

namespace {

// The signatures use just the shapes parseHostSignature accepts. hostCall does not look anything
// up here, so a signature changed in this table must also be changed where the call is made.
constexpr HostMethod kMethods[] = {
    {"SetHighScore", "(Ljava/lang/String;J)V"},
    {"JavaCanADShow", "()V"},
    {"JavaADShow", "()V"},
    {"showAdmobPopup", "()V"},
    {"JavaShareReady", "()V"},
    {"JavaShareGame", "(II)V"},
    {"RateThisApp", "()V"},
    {"GetAllGame", "()V"},
    {"OpenUrl", "(Ljava/lang/String;)V"},
    {"ShowGameCenter", "(I)V"},
    {"JavaSendGoogleAnalystics", "(I)V"},
    {"JavaCloseGame", "()V"},
    {"loginDonPush", "()V"},
    {"logOutDonPush", "()V"},
    {"postDonPush", "()V"},
    {"getRankingDonPush", "()V"},
    {"VersionThisApp", "()V"},
    {"DPInstall", "()V"},
    {"sendScoreDonPush", "(II)V"},
    {"DPStartApplication", "()V"},
};

}  // namespace

std::span<const HostMethod> hostMethods() {
    return kMethods;
}
