#pragma once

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
