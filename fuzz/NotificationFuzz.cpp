// Host notifications by name with any arguments, as a script, a console or the host's strings
// bring them: "NAME\0ARG\0ARG...", an argument of the single byte 0xff standing for a null host
// string. The text conversions the host's strings go through are checked on every argument.
#include "engine/data/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "game/host/NotificationDispatcher.h"
#include "game/host/TextEncoding.h"

namespace {

// Converting to the host's UTF-16 and back repairs a text once; after that it stays the same.
void checkHostText(const std::string& text) {
    std::string repaired = utf16ToUtf8(utf8ToUtf16(text));
    FUZZ_CHECK(utf16ToUtf8(utf8ToUtf16(repaired)) == repaired);
    std::u16string wide(reinterpret_cast<const char16_t*>(text.data()), text.size() / 2);
    std::string narrow = utf16ToUtf8(wide);
    FUZZ_CHECK(utf16ToUtf8(utf8ToUtf16(narrow)) == narrow);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::vector<std::string> words = fuzz::splitAtZero(fuzz::text(data, size));
    std::string name = words.front();
    std::vector<std::optional<std::string>> args;
    for (size_t i = 1; i < words.size(); ++i) {
        checkHostText(words[i]);
        if (words[i] == "\xff")
            args.emplace_back(std::nullopt);
        else
            args.emplace_back(words[i]);
    }
    const NotificationRow* row = findNotification(name);
    NotifyResult result = deliverNotification(name, args);
    FUZZ_CHECK(result.ok == result.error.empty());
    if (!row || row->params.size() != args.size()) {
        FUZZ_CHECK(!result.ok);
        return 0;
    }
    bool parses = true;
    for (size_t i = 0; i < args.size(); ++i) {
        if (row->params[i] == 'I')
            parses = parses && args[i] && eng::parseWholeNumber<int>(*args[i]).has_value();
    }
    FUZZ_CHECK(result.ok == parses);
    return 0;
}
