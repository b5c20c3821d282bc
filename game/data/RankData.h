#pragma once

#include <string>

// One row of the weekly ranking as the service sent it. The texts are the entry's own copies,
// already reduced to safe texts (see HostText.h).
struct RankData {
    // 0 Korea, 1 English-speaking, 2 Japan, 3 China or unknown, 4 any other country.
    int country = 3;
    std::string score;
    // "100" when the service sent no rank.
    std::string rank = "100";
    // "-" when the service sent no nickname.
    std::string nick = "-";
};
