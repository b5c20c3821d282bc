/*
 * Defines the session variables with their load-time values; being plain globals, they carry over
 * from one play scene to the next until something assigns them.
 */
#include "game/data/Globals.h"

PlayLayer* _gPlayLayer = nullptr;

bool _gIsRestart = false;
bool _gIsForceWarning = false;
int _gHeroResetState = 1;

int _gCurMode = 0;
float _gWideValue = 20.0f;

float _gTargetVolume = 1.0f;
// With this step a fade from 0 to 1 takes 120 frames.
float _gTargetVolumeUp = 1.0f / 120.0f;

bool _gIsOption[4] = {true, true, true, false};

int _gGameLanguage = 0;
bool _gIsKorea = true;

int _gADContinueCount = 0;
bool _gIsAD = false;
int _gShowADType = 0;

float _gDPPlayTime = 0.0f;
bool _gIsDonPushAvail = false;
bool _gIsDonPush = false;
bool _gIsDPRankUsable = false;
std::string _gDPNick;
std::string _gDPEmail;
std::string _gDPMoney;
std::string _gDPWorldBest;
std::string _gDPMyRank;
std::string _gDPMyBest;
int _gDPResetTime = 0;
bool _gIsDPScoreChanged = false;
bool _gIsDPVersionGet = false;
int _gDPOptional = 0;
int _gDPMust = 0;
