#pragma once

#include <string>

// What the running play scene does with the host's notifications meant for it. The play scene
// registers itself while it is the running one (registerPlayScene); a notification that arrives
// while none is registered is dropped, or logged where the game logs it.
class PlaySceneNotifications {
  public:
    // The rewarded advertisement was watched to its end / was not.
    virtual void advertWatched() = 0;
    virtual void advertFailed() = 0;
    // The application went to the background / came back.
    virtual void pauseNative() = 0;
    virtual void resumeNative() = 0;
    // The phone's back key.
    virtual void popScene() = 0;
    // The reward and ranking service's answers.
    virtual void DP_GoPost() = 0;
    virtual void DP_login(bool ok, const std::string& email, const std::string& nick,
                          const std::string& money) = 0;
    virtual void DP_ErrorHandling(int code) = 0;
    virtual void DP_ScoreResult(int must, int optional, int resetTime, const std::string& myBest,
                                const std::string& myRank, const std::string& worldBest) = 0;
    virtual void DP_scoreResetAction() = 0;
    virtual void DP_GoPostResult(int nextRequired, int amount, const std::string& money) = 0;
    virtual void DP_receiveRanking(const std::string& rank, const std::string& rankScore,
                                   const std::string& countryCode, const std::string& nick,
                                   bool first, bool last) = 0;

  protected:
    ~PlaySceneNotifications() = default;
};

// The play scene that receives the notifications; null for none.
void registerPlayScene(PlaySceneNotifications* scene);
PlaySceneNotifications* registeredPlayScene();
