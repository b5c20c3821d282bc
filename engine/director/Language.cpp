/*
 * Maps between language codes and the Language enum through one table, searched in order in both
 * directions.
 */
#include "engine/director/Language.h"

#include <cctype>
#include <string>

namespace eng {

namespace {

struct Entry {
    const char* code;
    Language language;
};
constexpr Entry kLanguages[] = {
    {"en", Language::English},   {"zh", Language::Chinese},    {"fr", Language::French},
    {"it", Language::Italian},   {"de", Language::German},     {"es", Language::Spanish},
    {"ru", Language::Russian},   {"ko", Language::Korean},     {"ja", Language::Japanese},
    {"hu", Language::Hungarian}, {"pt", Language::Portuguese}, {"ar", Language::Arabic},
};

}  // namespace

// Takes the leading letters in lower case and compares them whole: "ko_KR.UTF-8" gives "ko", while
// "kor" or an empty string matches no row and falls back to English.
Language languageFromCode(std::string_view code) {
    std::string primary;
    for (char c : code) {
        // The cast matters: isalpha is undefined for a negative char.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Entry& e : kLanguages) {
        if (primary == e.code)
            return e.language;
    }
    return Language::English;
}

std::string_view languageCode(Language language) {
    for (const Entry& e : kLanguages) {
        if (e.language == language)
            return e.code;
    }
    return "en";
}

}  // namespace eng
