// The template of the save data: the dictionary a first start (or a rebuild) begins with.
#include "tools/assetgen/AssetPack.h"

namespace {

bool writeUserGameTemplate(const AssetPack& pack) {
    eng::Value dict = eng::Value::dict();
    // One character per option, "1" on: sound effects, music and two more.
    dict.set("ControlType", "1111111111");
    // Keys the game carries through without using them.
    for (int i = 1; i <= 10; ++i)
        dict.set("Info" + std::to_string(i), "0");
    for (const char* key : {"Info13", "Info20", "Info21", "Time", "Boost", "Arsenal"}) {
        dict.set(key, "0");
    }
    return pack.writePlist("UserGame.plist", dict);
}

const RegisterAssetWriter registration("UserGame.plist", &writeUserGameTemplate);

}  // namespace
