#pragma once

#include <string_view>

namespace eng {

// Device languages, numbered as the game's saved language codes expect.
enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Russian = 6,
    Korean = 7,
    Japanese = 8,
    Hungarian = 9,
    Portuguese = 10,
    Arabic = 11,
};

// "ko", "ko_KR.UTF-8", "en-US" ...; anything unknown is English.
Language languageFromCode(std::string_view code);
// The two-letter code of a language ("en", "ko", ...); languageFromCode reads it back.
std::string_view languageCode(Language language);

}  // namespace eng
