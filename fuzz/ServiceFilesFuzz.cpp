// The files the desktop host keeps for the simulated services, "RewardService.txt" and
// "Leaderboards.txt", from any bytes (the input up to its first zero byte is the first, the rest
// the second). Whatever they held, every value the services take from them is within its range,
// and what they write back is read on the next start exactly, without being taken for damaged.
#include <filesystem>

#include "desktop/LocalLeaderboards.h"
#include "desktop/SimRewardService.h"
#include "engine/data/Files.h"
#include "fuzz/FuzzSupport.h"
#include "game/data/SavedRanges.h"

namespace {

void checkRanges(const SimRewardService& s) {
    FUZZ_CHECK(s.best() >= 0 && s.best() <= SavedRanges::kMaxScore);
    FUZZ_CHECK(s.money() >= 0 && s.money() <= SimRewardService::kMaxMoney);
    FUZZ_CHECK(s.week() >= 0);
}

SimRewardService service(const std::string& dir) {
    return SimRewardService(dir, {}, [](double, std::string, std::vector<std::string>) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    fuzz::clearScratch();
    const std::string dir = fuzz::ScratchDir::path();
    std::string_view input = fuzz::text(data, size);
    const size_t zero = input.find('\0');
    FUZZ_CHECK(eng::Files::writeAtomic(dir + "RewardService.txt", input.substr(0, zero)));
    if (zero != std::string_view::npos)
        FUZZ_CHECK(eng::Files::writeAtomic(dir + "Leaderboards.txt", input.substr(zero + 1)));

    {
        SimRewardService s = service(dir);
        checkRanges(s);
        // A week, a score and a bonus far into the service's time.
        const HostArg score[] = {HostArg(int32_t(2147483647)), HostArg(int32_t(-5))};
        s.handle("loginDonPush", {}, 1e12);
        s.handle("sendScoreDonPush", score, 1e12);
        s.handle("postDonPush", {}, 2e12);
        checkRanges(s);
        LocalLeaderboards boards(dir);
        boards.report("CgkIquorvl0AEAIQAQ", 12);
        for (const auto& [name, best] : boards.boards())
            FUZZ_CHECK(best >= 0 && best <= SavedRanges::kMaxScore);
    }

    std::vector<std::string> lines;
    int sink = eng::addLogSink([&](std::string_view line) { lines.emplace_back(line); });
    SimRewardService again = service(dir);
    LocalLeaderboards boards(dir);
    boards.report("CgkIquorvl0AEAIQAg", 1);
    eng::removeLogSink(sink);
    for (const std::string& line : lines)
        FUZZ_CHECK(line.find("damaged") == std::string::npos);
    FUZZ_CHECK(again.isLoggedIn());
    checkRanges(again);
    FUZZ_CHECK(boards.boards().count("CgkIquorvl0AEAIQAQ") == 1);
    return 0;
}
