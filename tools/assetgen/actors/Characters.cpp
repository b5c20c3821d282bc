/*
 * Builds one armature per person: the numbers asked for go into its name and choose its look,
 * addFigure adds the bones, and the bones it returns are passed to addPersonMovements, so the
 * figure has to be added first.
 */
#include "tools/assetgen/actors/Characters.h"

#include <string>

#include "tools/assetgen/figures/Figure.h"
#include "tools/assetgen/figures/Look.h"
#include "tools/assetgen/figures/PersonMovements.h"

namespace actors {

armature::ArmatureBuilder queueCharacter(int kind, int subKind) {
    armature::ArmatureBuilder b("char_" + std::to_string(kind) + "_" + std::to_string(subKind));
    figures::FigureBones who = figures::addFigure(b, figures::characterLook(kind, subKind), "");
    figures::addPersonMovements(b, who, false);
    return b;
}

armature::ArmatureBuilder playerCharacter(int type) {
    armature::ArmatureBuilder b("player_" + std::to_string(type));
    // Any type other than 0, not just 1 to 3, gets detail 2.
    const int detail = type == 0 ? 1 : 2;
    figures::FigureBones who = figures::addFigure(b, figures::playerLook(type), "", "", detail);
    figures::addPersonMovements(b, who, true);
    return b;
}

}  // namespace actors
