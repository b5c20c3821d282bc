/*
 * Lists the armatures to generate, pairing each name with a function that makes its builder.
 * Filling the list makes no armature; that happens when a recipe's function is called. The list is
 * put together on the first request and shared by later ones.
 */
#include "tools/assetgen/armature/ArmatureCatalogue.h"

#include "tools/assetgen/actors/CharacterSelect.h"
#include "tools/assetgen/actors/Characters.h"
#include "tools/assetgen/actors/Freezer.h"
#include "tools/assetgen/actors/Signs.h"
#include "tools/assetgen/cutscenes/FailEvents.h"
#include "tools/assetgen/physics/FallingThings.h"

namespace armature {

namespace {

std::vector<ArmatureRecipe> recipes() {
    std::vector<ArmatureRecipe> r;
    auto add = [&](std::string name, std::function<ArmatureBuilder()> make) {
        r.push_back({std::move(name), std::move(make)});
    };
    add("char_0_0", [] { return actors::queueCharacter(0, 0); });
    add("char_1_0", [] { return actors::queueCharacter(1, 0); });
    // The index is captured by value, since the function runs after the loop variable is gone.
    // Both ends count, which gives 17 names.
    for (int i = 0; i <= 16; ++i)
        add("char_2_" + std::to_string(i), [i] { return actors::queueCharacter(2, i); });
    for (int t = 0; t <= 3; ++t)
        add("player_" + std::to_string(t), [t] { return actors::playerCharacter(t); });
    add("Freezer", actors::freezer);
    add("adam_0_0", [] { return actors::sign(0); });
    add("eve_0_0", [] { return actors::sign(1); });
    add("quorvel_sel", actors::characterSelect);
    for (const cutscenes::FailEvent& e : cutscenes::failEvents())
        add(cutscenes::failEventName(e), [e] { return cutscenes::failEventArmature(e); });
    add("fes_6_0_2", physics::bodyDescription);
    return r;
}

}  // namespace

const std::vector<ArmatureRecipe>& armatureCatalogue() {
    // Built once, so the returned reference stays valid for later callers.
    static const std::vector<ArmatureRecipe> catalogue = recipes();
    return catalogue;
}

}  // namespace armature
