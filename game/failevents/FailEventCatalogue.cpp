/*
 * Decides which group, type and variant triples name a fail event. Groups 0 to 2 go through
 * failVariantCount, whose 0 for an index outside the table rejects every variant.
 */
#include "game/failevents/FailEventCatalogue.h"

namespace {

constexpr int kVariantCount[3][3] = {{2, 5, 1}, {5, 2, 1}, {1, 2, 1}};
// The creatures of kind 2, whose time-out shows the sub-kind as its variant.
constexpr int kCreatures = 4;

}  // namespace

int failVariantCount(int kind, int type) {
    if (kind < 0 || kind > 2 || type < 0 || type > 2)
        return 0;
    return kVariantCount[kind][type];
}

bool isFailEvent(int group, int type, int variant) {
    if (variant < 0)
        return false;
    switch (group) {
        case 0:
        case 1:
        case 2:
            // Bypasses the table, whose entry here is 1: variants 0 to 3 pass.
            if (group == 2 && type == 2)
                return variant < kCreatures;
            // Variant 5 lies just past the table's count of 5 (variants 0 to 4), so
            // failVariantCount leaves it out.
            return variant < failVariantCount(group, type) ||
                   (group == 0 && type == 1 && variant == 5);
        case 3:
            return type >= 0 && type <= 2 && variant == 0;
        case 4:
            return type == 2 && variant == 0;
        case 5:
            return type >= 0 && type <= 3 && variant == 0;
        case 6:
            return type == 0 && variant <= 6;
        default:
            return false;
    }
}
