#include "tools/assetgen/armature/ArmatureCatalogue.h"

#include "tools/assetgen/actors/Characters.h"
#include "tools/assetgen/actors/Freezer.h"

namespace armature {

namespace {

std::vector<ArmatureRecipe> recipes() {
    std::vector<ArmatureRecipe> r;
    auto add = [&](std::string name, std::function<ArmatureBuilder()> make) {
        r.push_back({std::move(name), std::move(make)});
    };
    add("char_0_0", [] { return actors::queueCharacter(0, 0); });
    add("char_1_0", [] { return actors::queueCharacter(1, 0); });
    for (int i = 0; i <= 16; ++i)
        add("char_2_" + std::to_string(i), [i] { return actors::queueCharacter(2, i); });
    for (int t = 0; t <= 3; ++t)
        add("player_" + std::to_string(t), [t] { return actors::playerCharacter(t); });
    add("Freezer", actors::freezer);
    return r;
}

}  // namespace

const std::vector<ArmatureRecipe>& armatureCatalogue() {
    static const std::vector<ArmatureRecipe> catalogue = recipes();
    return catalogue;
}

}  // namespace armature
