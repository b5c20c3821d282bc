#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/data/Value.h"
#include "engine/scene/Node.h"

// The fields of the ENV record ("Info12"), by position; the positions not named are unused and
// kept as read.
enum EnvField : int {
    kEnvRebuildMark = 0,  // 10 on a rebuild, no other use
    kEnvWeeklyBest = 1,
    kEnvGuideSeen = 2,  // 1 once the how-to-play picture was dismissed
    kEnvRated = 3,      // 1 once the player pressed the rate button
    // The pending-advertisement record: what a continue or a boost needs to survive the host
    // ending the application during an advertisement.
    kEnvPendingMode = 5,
    kEnvPendingFormation = 6,
    kEnvPending = 8,  // 1 while an advertisement's reward is pending
    kEnvPendingScore = 9,
    kEnvPendingTimeAllowance = 10,  // times 10
    kEnvPendingWideValue = 11,      // times 10
    kEnvPendingTypeTwoTimer = 12,   // times 10
    kEnvPendingWarning = 13,        // 1 when an urgent character was queued
    kEnvPendingKind = 14,           // 0 continue, 1 boost
    kEnvWeeklyResetMark = 17,       // set to 0 at the weekly reset, no other use
    kEnvBest = 18,                  // all-time best, never below the weekly best
    kEnvAlwaysZero = 19,            // always written as 0, ignored when read
};

// The fields of the ENR record ("Info11"), by position; the positions not named are unused and
// kept as read.
enum EnrField : int {
    kEnrLeftChoice = 6,  // chosen characters: indices into the select table
    kEnrRightChoice = 7,
    kEnrRunsPlayed = 11,       // results screens opened
    kEnrLoginRemembered = 14,  // 1 once the reward service was logged in to
    kEnrWeeklyResetTime = 15,  // -1 until the first weekly reset
    kEnrNextRewardTime = 16,   // play time required for the next reward, seconds
    kEnrPlayTime = 17,         // accumulated play time, seconds
};

// The user data store: everything the game remembers between launches, kept in a property-list
// dictionary that is written whole to "GameData.plist" in the writable directory. The numeric
// progress lives in three scrambled records ("Info0" coins, "Info12" ENV, "Info11" ENR); a
// missing or damaged record rebuilds the data from the template "UserGame.plist" and the
// defaults.
//
// Other parts of the game change the fields directly and then call updateENV() or updateENR();
// the options panel changes "ControlType" in the dictionary and calls writeFile(). Each of these
// marks the store changed, and the file is written once, at the end of the frame (a frame that
// saves several times writes once). Before the process may end (the background, a host call
// that can close the game, the end of the program) the game calls writePending().
class GNUserInfo : public eng::Node {
  public:
    static constexpr int kFieldCount = 20;
    static constexpr int kOptionCharCount = 10;

    // The store of the game, created and loaded on the first call and never released.
    static GNUserInfo* sharedUserInfo();
    static GNUserInfo* userInfo;
    // A store of its own on the shared writable directory and asset search paths.
    static eng::Ref<GNUserInfo> create();
    // A store of its own that saves to `writableDir` + "GameData.plist" and rebuilds from
    // `templateName`, resolved through the asset search paths (an absolute path passes through).
    static eng::Ref<GNUserInfo> create(std::string writableDir,
                                       std::string templateName = "UserGame.plist");

    GNUserInfo() = default;
    ~GNUserInfo() override;
    // The start-up load: reads the save file or builds it on a first start. Returns true.
    bool init() override;
    // The same, saving to `path` and rebuilding from `templateFile`.
    bool init(std::string path, std::string templateFile);

    // Sets the first-run flag when no save file exists, clears it otherwise.
    void firstCheck();
    // Rebuilds the save data from the template and the defaults, and writes the file. A save
    // file the rebuild replaces is kept beside it first (as for an unreadable one, below); when
    // no copy can be kept the file is left alone and this session saves nothing.
    void resetInfo();
    // Logs the save path and marks the dictionary for writing at the end of the frame. False
    // when this session cannot save (see resetInfo).
    bool writeFile();
    // Writes the whole dictionary atomically now if it changed since it was last written. False
    // when the file could not be written (the old one is then left whole and the next save
    // tries again).
    bool writePending();
    bool hasPendingChanges() const { return changed_; }
    void updateENV();
    void updateENR();
    void getENV();
    void getENR();
    // Reads the coin record and applies its integrity test; false when it had to be rebuilt
    // because the record was missing or unreadable.
    bool getCoin();
    void updateCoin(int delta);
    // Gives every option character a missing or short "ControlType" left out the value "1" (on,
    // as the start-up reads a missing character), stores the whole text under "ControlType" and
    // writes the file. Nothing is written when no character was missing; returns whether one was.
    bool repairOptionText();
    // The option text as it is stored: the option characters up to the first zero.
    std::string optionText() const;

    // The save data: string keys, string values.
    eng::Value dictionary = eng::Value::dict();
    std::string savePath;
    std::string templateName = "UserGame.plist";
    bool isFirstRun = false;
    int coin = 0;
    // The first characters of "ControlType", zero-filled; character k is '0' when option k is
    // off (0 sound effects, 1 music).
    char optionChars[kOptionCharCount] = {};
    // The ENV and ENR records, indexed by EnvField and EnrField.
    int env[kFieldCount] = {};
    int enr[kFieldCount] = {};

  private:
    // Reads the save file into the dictionary; false when it is missing or damaged, in which
    // case a damaged file has been set aside first.
    bool loadSaveFile();
    // Keeps a copy of a save file beside it: GameData.plist.damaged, .damaged.1 and so on; false
    // when no copy could be made.
    bool keepDamagedCopy(const std::string& contents, const std::string& reason);
    // Before a rebuild: keeps the save file on disk beside it unless that was done already;
    // blocks saving when no copy can be kept.
    void setPreviousSaveAside();
    void loadTemplate();
    // Reads a list record into `fields` (elements 0..count-1); false when it is empty or missing.
    bool readListRecord(const char* key, int* fields, int count);
    void storeListRecord(const char* key, const int* fields);
    void rebuildUnlessRebuilding(const char* reason);

    // Set by every save until the file is written.
    bool changed_ = false;
    // The director's frame-end hook that writes the changes; 0 before the first save.
    int frameEndHook_ = 0;
    // Set while a damaged save file could not be set aside: it is then never overwritten.
    bool saveBlocked_ = false;
    // Nesting of resetInfo, so a record read during a rebuild cannot start another rebuild.
    int rebuildDepth_ = 0;
    // Set while the save file on disk has been copied aside already (or cannot be).
    bool previousSetAside_ = false;
    // Why the next rebuild happens, for the line that names the copy kept.
    std::string rebuildReason_ = "rebuilt";
};
