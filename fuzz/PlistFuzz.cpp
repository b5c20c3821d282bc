// The XML property-list reader on any text, and the writer on whatever it reads: what is read
// must write, and what is written must read back to the same text.
#include "engine/data/Plist.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Every typed access the game makes, on every value of the tree.
void touchValues(const eng::Value& v) {
    (void)v.asInt64();
    (void)v.asInt();
    (void)v.asReal();
    (void)v.asBool();
    (void)v.asString();
    if (const eng::ValueArray* items = v.getIfArray()) {
        for (const eng::Value& item : *items)
            touchValues(item);
    } else if (const eng::ValueDict* dict = v.getIfDict()) {
        for (const eng::ValueDict::Entry& e : *dict) {
            (void)v.getString(e.key);
            touchValues(e.value);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    eng::PlistReadResult read = eng::readPlist(fuzz::text(data, size), "fuzz");
    FUZZ_CHECK(read.value.has_value() == read.error.empty());
    if (!read)
        return 0;
    touchValues(*read.value);

    std::string written = eng::writePlist(*read.value);
    eng::PlistReadResult again = eng::readPlist(written, "written");
    // A root the writer cannot express (a null, a non-finite real) leaves an empty <plist>.
    if (!again)
        return 0;
    FUZZ_CHECK(eng::writePlist(*again.value) == written);
    return 0;
}
