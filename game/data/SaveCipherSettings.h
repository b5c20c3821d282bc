#pragma once

#include <string_view>

// The fixed values behind the save file's scrambled records. Changing any of them makes every
// existing save file unreadable: the store then rebuilds it from defaults on the next start.
namespace SaveCipherSettings {

// Key of the single-number records (the coin record). 254 characters, codes 32..64 only, so that
// enciphered digits stay printable and never hold a zero byte or a byte of value 15.
inline constexpr std::string_view kValueKey =
    "-96@3-+0(' $8#\"?92$<3/! 654&'+%2\"%*())%),/=%%;$9 #@9>&#9,;>9"
    "7#56-\",9,>>@@:(&*!!;0/4.?'=,\"$;#99;<!=.;=:$>4 7!)#\"*@>5$6-%="
    "/'+-% 8#%4$>?82%4?10:67@%!;<'9)#7+>'>  ' 30)-728)' 66&*7,44="
    "98/0!;>(*2$0>@?2&:473';*(>12$ \")58(\"+'0/:,(+5:66!%45730$:?92"
    "=9!6/#. @,*242";

// Key of the list records ("%d;" repeated). Same form as the value key.
inline constexpr std::string_view kListKey =
    "9&&(<;)-4&9<@8)(2>/<*(3/.1\"7-28<)4<\"6*=:.;&((+++33'#?';(.59 "
    "05-/ 4#<88-<=31/%9: :?#.;*<%5:@%89>;#-4#1. %-+&-2:\"\"##74&;@."
    "@&41&,=936* +5597@&-;;19$5!6:\"\"5:<234<9-<((@**'73'&=-=<6*.. "
    "96,7'''47(08;);4%2;?.; @,419'+/2189(1);.*02?24!>=5,!@6>(.8&9"
    "+8:@4#.\":6$8:.";

// Seven digits reading the same backwards, placed between the coin count and its reversed
// digits so that a whole coin record reads the same backwards.
inline constexpr std::string_view kCoinIntegrityMarker = "4817184";

constexpr bool isKeyForm(std::string_view key) {
    if (key.size() != 254)
        return false;
    for (char c : key) {
        if (c < 32 || c > 64)
            return false;
    }
    return true;
}

constexpr bool isPalindromicDigits(std::string_view text, size_t length) {
    if (text.size() != length)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || text[i] != text[text.size() - 1 - i])
            return false;
    }
    return true;
}

static_assert(isKeyForm(kValueKey), "value key: 254 characters with codes 32..64");
static_assert(isKeyForm(kListKey), "list key: 254 characters with codes 32..64");
static_assert(isPalindromicDigits(kCoinIntegrityMarker, 7), "marker: seven palindromic digits");

}  // namespace SaveCipherSettings
