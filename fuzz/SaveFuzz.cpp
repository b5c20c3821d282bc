// The save store end to end on any "GameData.plist": the start-up load with its integrity test
// and rebuild, the cipher, and every read and save the game makes. Whatever the file held, the
// store must come up with every value held to the range the game gives it, save, and find on
// the next start exactly what it saved, without another rebuild.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>

#include "engine/data/Files.h"
#include "engine/data/Plist.h"
#include "fuzz/FuzzSupport.h"
#include "game/data/GNCrypto.h"
#include "game/data/GNUserInfo.h"
#include "game/data/GNUtil.h"
#include "game/data/SavedRanges.h"

namespace {

// The template the store rebuilds from, as the asset pack has it.
const std::string& templatePath() {
    static const std::string path = [] {
        std::string dir = fuzz::ScratchDir::path() + "template/";
        std::filesystem::create_directories(dir);
        eng::Value dict = eng::Value::dict({{"ControlType", "1111111111"}});
        for (const char* key : {"Info1", "Info2", "Info13", "Time", "Boost", "Arsenal"})
            dict.set(key, "0");
        std::string file = dir + "UserGame.plist";
        FUZZ_CHECK(eng::writePlistFile(file, dict));
        return file;
    }();
    return path;
}

const std::string& dataDir() {
    static const std::string dir = fuzz::ScratchDir::path() + "data/";
    return dir;
}

size_t entryCount(const std::string& dir) {
    std::error_code ec;
    return size_t(std::distance(std::filesystem::directory_iterator(dir, ec), {}));
}

// The cipher and the record splitter on the raw input, as the store meets damaged records.
void exerciseCipher(std::string_view input) {
    (void)GNCrypto::decryptByKey(input);
    std::optional<std::string> list = GNCrypto::decryptByKeyWithSemicolon(input);
    if (list)
        FUZZ_CHECK(list->size() <= input.size());
    (void)GNUtil::StringToArray(input, ";");
    // Enciphering and deciphering give the text back unless a shifted character became zero,
    // which deciphering takes for the end of the text.
    if (std::optional<std::string> sealed = GNCrypto::encryptByKeyWithSemicolon(input)) {
        if (sealed->find('\0') == std::string::npos && input.find('\0') == std::string::npos)
            FUZZ_CHECK(GNCrypto::decryptByKeyWithSemicolon(*sealed) == std::string(input));
    }
}

void checkRanges(const int* fields, std::span<const SavedRanges::Field> ranges) {
    for (const SavedRanges::Field& f : ranges)
        FUZZ_CHECK(SavedRanges::holds(f, fields[f.index]));
}

struct Seen {
    int coin;
    int env[GNUserInfo::kFieldCount];
    int enr[GNUserInfo::kFieldCount];
    char options[GNUserInfo::kOptionCharCount];
};

Seen seen(const GNUserInfo& u) {
    Seen s;
    s.coin = u.coin;
    std::copy(std::begin(u.env), std::end(u.env), s.env);
    std::copy(std::begin(u.enr), std::end(u.enr), s.enr);
    std::copy(std::begin(u.optionChars), std::end(u.optionChars), s.options);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::string_view input = fuzz::text(data, size);
    exerciseCipher(input);

    std::error_code ec;
    std::filesystem::remove_all(dataDir(), ec);
    std::filesystem::create_directories(dataDir());
    FUZZ_CHECK(eng::Files::writeAtomic(dataDir() + "GameData.plist", input));

    Seen first;
    {
        eng::Ref<GNUserInfo> u = GNUserInfo::create(dataDir(), templatePath());
        FUZZ_CHECK(u);
        FUZZ_CHECK(u->env[kEnvBest] >= u->env[kEnvWeeklyBest]);
        FUZZ_CHECK(u->env[kEnvRated] == 0 || u->env[kEnvRated] == 1);
        FUZZ_CHECK(u->optionChars[GNUserInfo::kOptionCharCount - 1] == '\0');
        FUZZ_CHECK(u->coin >= 0);
        // Whatever the records held, a run never resumes from or counts on a value out of range.
        checkRanges(u->env, SavedRanges::envFields());
        checkRanges(u->env, SavedRanges::pendingAdvertFields());
        checkRanges(u->enr, SavedRanges::enrFields());
        // What the game does with the store: the coin record, both records and the options.
        u->updateCoin(0);
        u->updateENV();
        u->updateENR();
        FUZZ_CHECK(u->writeFile());
        FUZZ_CHECK(u->writePending());
        first = seen(*u);
    }
    // A record that fails at start-up rebuilds the data after the options were taken from the
    // file, so the session's options may differ from the template's saved by the rebuild.
    bool rebuilt = std::filesystem::exists(dataDir() + "GameData.plist.damaged");

    // The next start reads what was saved, with no rebuild and nothing more set aside.
    size_t files = entryCount(dataDir());
    std::vector<std::string> lines;
    int sink = eng::addLogSink([&](std::string_view line) { lines.emplace_back(line); });
    eng::Ref<GNUserInfo> again = GNUserInfo::create(dataDir(), templatePath());
    eng::removeLogSink(sink);
    FUZZ_CHECK(again);
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find("Null") == std::string::npos);
        FUZZ_CHECK(line.find("damaged") == std::string::npos);
    }
    FUZZ_CHECK(entryCount(dataDir()) == files);
    Seen second = seen(*again);
    FUZZ_CHECK(second.coin == first.coin);
    // ENV field 19 is always saved as 0.
    FUZZ_CHECK(std::equal(first.env, first.env + 19, second.env));
    FUZZ_CHECK(std::equal(first.enr, first.enr + 20, second.enr));
    if (!rebuilt)
        FUZZ_CHECK(std::memcmp(first.options, second.options, sizeof first.options) == 0);
    return 0;
}
