#include "game/data/GNUserInfo.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/NumberText.h"
#include "engine/data/Plist.h"
#include "engine/director/Director.h"
#include "game/data/GNCrypto.h"
#include "game/data/GNUtil.h"
#include "game/data/SaveCipherSettings.h"
#include "game/data/SavedRanges.h"

namespace {

constexpr const char* kSaveFileName = "GameData.plist";
constexpr const char* kCoinKey = "Info0";
constexpr const char* kEnvKey = "Info12";
constexpr const char* kEnrKey = "Info11";
constexpr const char* kOptionKey = "ControlType";
constexpr int kRebuiltCoins = 300;
// Save files set aside before a rebuild replaces them: GameData.plist.damaged, then .damaged.1
// and so on; the last name is reused once all are taken.
constexpr int kMaxDamagedCopies = 100;

// The integer at the start of a record element; 0 when there is none.
int leadingInt(std::string_view text) {
    return eng::clampToInt32(eng::parseLeadingInt(text).value);
}

// Puts every field outside its range back to its default of 0, as an element that is no number
// reads as 0; true when one was.
bool resetOutOfRange(const char* record, int* fields, std::span<const SavedRanges::Field> ranges) {
    bool changed = false;
    for (const SavedRanges::Field& f : ranges) {
        if (SavedRanges::holds(f, fields[f.index]))
            continue;
        eng::log("%s field %d (%s) is out of range (%d); reset to 0", record, f.index, f.meaning,
                 fields[f.index]);
        fields[f.index] = 0;
        changed = true;
    }
    return changed;
}

// A pending-advertisement record with any value outside its range is no state a run can resume
// from: it is cleared whole, and the rest of the save is kept. True when it was.
bool clearPendingAdvertOutOfRange(int* env) {
    for (const SavedRanges::Field& f : SavedRanges::pendingAdvertFields()) {
        if (SavedRanges::holds(f, env[f.index]))
            continue;
        eng::log("pending advertisement record out of range (%s %d); cleared", f.meaning,
                 env[f.index]);
        for (const SavedRanges::Field& g : SavedRanges::pendingAdvertFields())
            env[g.index] = 0;
        return true;
    }
    return false;
}

}  // namespace

GNUserInfo* GNUserInfo::userInfo = nullptr;

GNUserInfo* GNUserInfo::sharedUserInfo() {
    if (!userInfo) {
        // The store lives for the whole process: its reference is never given back.
        eng::Ref<GNUserInfo> info = create();
        if (info) {
            info->retain();
            userInfo = info.get();
        }
    }
    return userInfo;
}

eng::Ref<GNUserInfo> GNUserInfo::create() {
    return create(eng::Files::shared().writablePath());
}

eng::Ref<GNUserInfo> GNUserInfo::create(std::string writableDir, std::string templateName) {
    return eng::createWithInit<GNUserInfo>(
        eng::Files::absoluteDirectory(writableDir) + kSaveFileName, std::move(templateName));
}

bool GNUserInfo::init(std::string path, std::string templateFile) {
    savePath = std::move(path);
    templateName = std::move(templateFile);
    return init();
}

GNUserInfo::~GNUserInfo() {
    if (frameEndHook_ && eng::Director::exists())
        eng::Director::shared().removeFrameEndHook(frameEndHook_);
    writePending();
    eng::log("terminator");
}

bool GNUserInfo::init() {
    eng::log("INIT USERINFO");
    coin = 0;
    std::fill(std::begin(env), std::end(env), 0);
    std::fill(std::begin(enr), std::end(enr), 0);
    enr[kEnrWeeklyResetTime] = -1;
    std::fill(std::begin(optionChars), std::end(optionChars), '\0');

    // A save cut short by the death of an earlier run leaves its temporary file behind.
    eng::Files::removeStaleTemporaries(savePath);
    firstCheck();
    if (isFirstRun || !loadSaveFile())
        resetInfo();

    getCoin();

    // At most nine characters, so the buffer stays zero-terminated.
    if (const eng::Value* options = dictionary.find(kOptionKey)) {
        std::string text = options->asString();
        std::copy_n(text.begin(), std::min<size_t>(text.size(), kOptionCharCount - 1), optionChars);
    }

    getENV();
    getENR();

    if (env[kEnvRated] != 0 && env[kEnvRated] != 1) {
        env[kEnvRated] = 0;
        updateENV();
    }
    isFirstRun = false;
    return true;
}

void GNUserInfo::firstCheck() {
    isFirstRun = !eng::Files::shared().exists(savePath);
}

// False sends init into resetInfo. The dictionary is replaced just on success.
bool GNUserInfo::loadSaveFile() {
    eng::FileText file = eng::Files::shared().readText(savePath);
    if (!file) {
        // It exists but cannot be read: nothing can be set aside, so it must not be replaced.
        eng::log("save file %s cannot be read (%s); it is left unchanged and not saved to",
                 savePath.c_str(), file.error.c_str());
        saveBlocked_ = true;
        return false;
    }
    eng::PlistReadResult read = eng::readPlist(file.text, savePath);
    if (!read || !read.value->isDict()) {
        std::string reason = read ? "not a dictionary" : "not a property list";
        // Without a copy the file must not be replaced: the rebuilt data then stay in memory.
        if (!keepDamagedCopy(file.text, reason))
            saveBlocked_ = true;
        // The copy was already tried here, so the rebuild that follows must not make a second one.
        previousSetAside_ = true;
        return false;
    }
    dictionary = std::move(*read.value);
    return true;
}

// Covers a file that loaded as a dictionary but holds a bad record. It does nothing when the file
// was already dealt with, when saving is blocked or when there is no file.
void GNUserInfo::setPreviousSaveAside() {
    if (previousSetAside_ || saveBlocked_ || !eng::Files::shared().exists(savePath))
        return;
    eng::FileText file = eng::Files::readTextAt(savePath);
    if (!file || !keepDamagedCopy(file.text, rebuildReason_)) {
        if (!file) {
            eng::log("save file %s cannot be read (%s); it is left unchanged and not saved to",
                     savePath.c_str(), file.error.c_str());
        }
        // Either the file could not be read or its copy could not be written; from now on
        // writeFile refuses, so the only original stays on disk.
        saveBlocked_ = true;
    }
    previousSetAside_ = true;
}

bool GNUserInfo::keepDamagedCopy(const std::string& contents, const std::string& reason) {
    std::string copy = savePath + ".damaged";
    std::error_code ec;
    // Takes the first free name: with .damaged and .damaged.1 present the copy becomes .damaged.2.
    // The loop ends at .damaged.99, which is then overwritten.
    for (int n = 1; n < kMaxDamagedCopies && std::filesystem::exists(copy, ec); ++n) {
        copy = savePath + ".damaged." + std::to_string(n);
    }
    if (eng::Files::writeAtomic(copy, contents)) {
        eng::log("save file %s is damaged (%s); kept as %s and rebuilt", savePath.c_str(),
                 reason.c_str(), copy.c_str());
        return true;
    }
    eng::log("save file %s is damaged (%s) and no copy could be kept; it is left unchanged",
             savePath.c_str(), reason.c_str());
    return false;
}

// Fills just the dictionary; the members keep their values until a record is read. An unreadable
// template still leaves a usable, empty dictionary.
void GNUserInfo::loadTemplate() {
    eng::PlistReadResult read = eng::readPlistFile(templateName);
    if (read && read.value->isDict()) {
        dictionary = std::move(*read.value);
        return;
    }
    eng::log("template %s cannot be read (%s); starting from an empty dictionary",
             templateName.c_str(), read ? "not a dictionary" : read.error.c_str());
    dictionary = eng::Value::dict();
}

void GNUserInfo::resetInfo() {
    ++rebuildDepth_;
    // The rebuild replaces the whole file: what it held is kept beside it first.
    setPreviousSaveAside();
    rebuildReason_ = "rebuilt";
    isFirstRun = true;
    env[kEnvRated] = 0;
    loadTemplate();
    env[kEnvRebuildMark] = 10;
    for (int i = 6; i <= 10; ++i)
        enr[i] = 0;
    coin = kRebuiltCoins;
    updateCoin(0);
    updateENV();
    getENV();
    updateENR();
    getENR();
    isFirstRun = false;
    --rebuildDepth_;
}

// resetInfo calls getENV and getENR, which come back here when a record fails; the depth count
// stops that circle.
void GNUserInfo::rebuildUnlessRebuilding(const char* reason) {
    // A record written a moment ago by the rebuild always reads back; the guard only makes sure
    // a failure there could never recurse.
    if (rebuildDepth_ == 0) {
        rebuildReason_ = reason;
        resetInfo();
    }
}

bool GNUserInfo::writeFile() {
    eng::log("%s", savePath.c_str());
    if (saveBlocked_)
        return false;
    changed_ = true;
    if (!frameEndHook_) {
        // Several saves in one frame cost one write with its two syncs.
        frameEndHook_ = eng::Director::shared().addFrameEndHook([this] { writePending(); });
    }
    return true;
}

bool GNUserInfo::writePending() {
    if (saveBlocked_)
        return false;
    if (!changed_)
        return true;
    // A failed write is not retried every frame: the next save writes the whole dictionary.
    changed_ = false;
    if (!eng::writePlistFile(savePath, dictionary))
        return false;
    // The file on disk is now this store's own.
    previousSetAside_ = false;
    return true;
}

// The record is the count, a marker and the count reversed, so 300 is stored as 300, marker, 003.
// It must read the same in both directions, which also requires a symmetrical marker, and a single
// changed digit on one side breaks that.
bool GNUserInfo::getCoin() {
    std::optional<std::string> plain = GNCrypto::decryptByKey(dictionary.getString(kCoinKey));
    if (!plain || plain->empty()) {
        eng::log("Coin Information is Null");
        rebuildUnlessRebuilding("coin record missing or unreadable");
        return false;
    }
    std::string reversed(plain->rbegin(), plain->rend());
    size_t marker = plain->find(SaveCipherSettings::kCoinIntegrityMarker);
    if (reversed != *plain || marker == std::string::npos) {
        rebuildUnlessRebuilding("coin record fails its integrity test");
        return true;
    }
    // The count is what stands before the first marker.
    coin = leadingInt(std::string_view(*plain).substr(0, marker));
    return true;
}

// Adds in 64 bits so the sum cannot overflow, then limits it to 0 and the 32-bit maximum: 5 coins
// with a change of -8 leave 0.
void GNUserInfo::updateCoin(int delta) {
    int64_t count = static_cast<int64_t>(coin) + delta;
    coin = eng::clampToInt32(std::max<int64_t>(count, 0));
    std::string text = std::to_string(coin);
    std::string record = text;
    record += SaveCipherSettings::kCoinIntegrityMarker;
    record.append(text.rbegin(), text.rend());
    // A record longer than the key cannot be enciphered; the previous one then stays in the
    // dictionary.
    if (std::optional<std::string> sealed = GNCrypto::encryptByKey(record)) {
        dictionary.set(kCoinKey, std::move(*sealed));
    }
    writeFile();
}

// Fills empty places among the nine option characters with '1', so "10" becomes "101111111". The
// file is written just when something was filled, and the result tells whether it was.
bool GNUserInfo::repairOptionText() {
    bool repaired = false;
    for (int k = 0; k < kOptionCharCount - 1; ++k) {
        if (optionChars[k] == '\0') {
            optionChars[k] = '1';
            repaired = true;
        }
    }
    if (repaired) {
        dictionary.set(kOptionKey, optionText());
        writeFile();
    }
    return repaired;
}

std::string GNUserInfo::optionText() const {
    return std::string(optionChars, strnlen(optionChars, kOptionCharCount));
}

// Joins the fields with a semicolon after each one, as in "10;0;3;". This changes the dictionary
// alone; the callers write the file.
void GNUserInfo::storeListRecord(const char* key, const int* fields) {
    std::string record;
    for (int i = 0; i < kFieldCount; ++i)
        record += eng::format("%d;", fields[i]);
    if (std::optional<std::string> sealed = GNCrypto::encryptByKeyWithSemicolon(record)) {
        dictionary.set(key, std::move(*sealed));
    }
}

// Returns false without touching the fields when the record is missing or cannot be deciphered.
// Otherwise each of the first count fields is set.
bool GNUserInfo::readListRecord(const char* key, int* fields, int count) {
    std::optional<std::string> plain =
        GNCrypto::decryptByKeyWithSemicolon(dictionary.getString(key));
    if (!plain || plain->empty())
        return false;
    std::vector<std::string> pieces = GNUtil::StringToArray(*plain, ";");
    // A short record counts its missing elements as 0.
    for (int i = 0; i < count; ++i) {
        fields[i] = static_cast<size_t>(i) < pieces.size() ? leadingInt(pieces[i]) : 0;
    }
    return true;
}

void GNUserInfo::updateENV() {
    if (env[kEnvBest] < env[kEnvWeeklyBest])
        env[kEnvBest] = env[kEnvWeeklyBest];
    int fields[kFieldCount];
    std::copy(std::begin(env), std::end(env), fields);
    fields[19] = 0;
    storeListRecord(kEnvKey, fields);
    writeFile();
}

void GNUserInfo::getENV() {
    // Field 19 is always saved as 0 and not read back.
    if (!readListRecord(kEnvKey, env, kFieldCount - 1)) {
        eng::log("Env Information is Null");
        rebuildUnlessRebuilding("ENV record missing or unreadable");
        return;
    }
    bool changed = clearPendingAdvertOutOfRange(env);
    changed |= resetOutOfRange("ENV", env, SavedRanges::envFields());
    if (env[kEnvBest] < env[kEnvWeeklyBest])
        env[kEnvBest] = env[kEnvWeeklyBest];
    if (changed)
        updateENV();
}

void GNUserInfo::updateENR() {
    storeListRecord(kEnrKey, enr);
    writeFile();
}

void GNUserInfo::getENR() {
    if (!readListRecord(kEnrKey, enr, kFieldCount)) {
        eng::log("Env Information is Null");
        rebuildUnlessRebuilding("ENR record missing or unreadable");
        return;
    }
    if (resetOutOfRange("ENR", enr, SavedRanges::enrFields()))
        updateENR();
}
