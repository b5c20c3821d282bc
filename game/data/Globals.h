#pragma once

#include <string>

// Session state shared by the play scene and every screen over it. The values start as below
// when the library is loaded and are never reset as a whole; each owner resets its own.

class PlayLayer;

// The live play scene, null between scenes (a restart clears it before building the next one).
extern PlayLayer* _gPlayLayer;

// The next play scene skips the title.
extern bool _gIsRestart;
// The next play scene starts with an urgent character.
extern bool _gIsForceWarning;
// Pool handling at the next queue set-up: 0 keep, 1 rebuild, 2 rebuild with every selectable
// character mixed in, for one scene.
extern int _gHeroResetState;

// Queue formation mode 0, 1 or 2.
extern int _gCurMode;
// Sideways spread of the queue in points per queue place.
extern float _gWideValue;

// Music volume the frame loop fades toward, and the fade step per frame.
extern float _gTargetVolume;
extern float _gTargetVolumeUp;

// Option flags: 0 sound effects, 1 music; 2 and 3 are kept with the user record only.
extern bool _gIsOption[4];

// Device language code as the engine reports it, and whether it is Korean.
extern int _gGameLanguage;
extern bool _gIsKorea;

// Rewarded advertisements: continues granted in this play scene, whether an advertisement is
// ready, and the kind requested (2 for a continue or a boost).
extern int _gADContinueCount;
extern bool _gIsAD;
extern int _gShowADType;

// Reward and ranking service. Play time accumulated toward the next reward, in seconds.
extern float _gDPPlayTime;
// The service can be used on this device; the player is logged in; a complete ranking arrived.
extern bool _gIsDonPushAvail;
extern bool _gIsDonPush;
extern bool _gIsDPRankUsable;
// Texts as the service sent them; empty until the first value arrives. Each new value replaces
// the old one.
extern std::string _gDPNick;
extern std::string _gDPEmail;
extern std::string _gDPMoney;
extern std::string _gDPWorldBest;
extern std::string _gDPMyRank;
extern std::string _gDPMyBest;
// The service's time stamp of the last weekly reset.
extern int _gDPResetTime;
// A score result arrived that the ranking table has not shown yet; a score result (with the
// version numbers) arrived at all.
extern bool _gIsDPScoreChanged;
extern bool _gIsDPVersionGet;
// Version numbers the service recommends and requires.
extern int _gDPOptional;
extern int _gDPMust;
