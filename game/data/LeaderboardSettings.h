#pragma once

// The host-side identities the results screen reports to: the game-service leaderboards (the
// run's score, the number of runs played) and the maker's social page. They belong to the
// game's registration with those services, so they live here, in one place, and nowhere else.
namespace LeaderboardSettings {

inline constexpr const char* kScoreBoard = "CgkIquorvl0AEAIQAQ";
inline constexpr const char* kRunsBoard = "CgkIquorvl0AEAIQAg";
inline constexpr const char* kSocialPage = "https://social.example/quorvel";

}  // namespace LeaderboardSettings
