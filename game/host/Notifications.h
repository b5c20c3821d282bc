#pragma once

#include <string>

// Notifications the host delivers to the game on the engine's thread. Each is safe to receive
// while no play scene exists.

// A rewarded advertisement is ready to show.
void ADEnable();
// The rewarded advertisement was watched to its end / was not.
void ADWatchFinish();
void ADWatchFailed();

// The host sends the application to the background (a running game pauses) / brings it back.
void PauseNative();
void ResumeNative();
// The phone's back key: closes the top overlay, pauses a run, or lets the host end the game.
void BackKeyPushed();

// The host's game-play recording service is available / can record.
void EveryPlaySupport();
void EveryPlayRecordSupport();
// The height of the host's advertisement banner, times 10.
void SetADHeight(int height);
// The host asks for a screenshot; the game takes none.
void TakeSnapShot();
// Results of the host's cloud loading and saving.
void CloudLoadFinished(int result);
void CloudSaveFinished(int result);

// The reward and ranking service. Texts arrive as UTF-8; any content is accepted.
// The full-screen advertisement after a run closed.
void ADPopupFinish();
// The service can (1) or cannot be used on this device.
void SetDPAvail(int avail);
void SetDPLogin(const std::string& nick, const std::string& email, const std::string& money);
void SetDPError(int code);
void SetDPScoreResult(int must, int optional, int resetTime, const std::string& myBest,
                      const std::string& myRank, const std::string& worldBest, int reset);
void SetDPGiveBonus(int nextRequired, int amount, const std::string& money);
void SetDPRanking(const std::string& rank, const std::string& score, const std::string& countryCode,
                  const std::string& nick, int first, int last);
