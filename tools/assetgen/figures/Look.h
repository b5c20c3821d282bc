#pragma once

#include <array>

#include "tools/assetgen/art/Canvas.h"

// What a person looks like: one style per part and the colours to paint it in. The cast of the
// pack (every queue character, the player's characters, the pose mannequin) is a table of these.
namespace figures {

enum class BodyStyle {
    Shirt,
    Dress,
    Suit,
    Tank,
    Cardigan,
    Overalls,
    Robe,
    Gown,
    Tutu,
    Scrubs,
    Jacket,
    Apron,
    Hoodie,
    Blob,
    Sheet,
    Saucer,
    Furry,
    Wooden,
};
enum class LegStyle { Trousers, Bare, Shorts, Hidden, Feet, Wisps, Paws, Struts, Wooden };
enum class ArmStyle { Short, Long, Bare, Nub, Flap, Paw, Claw, Wooden };
enum class HeadStyle { Human, Dome, Dog, Cat, Glass, Egg };
enum class FaceStyle { Human, Big, Alien, Dog, Cat, Blank };
enum class Hair { Short, Long, Bald, Bun, Pigtails, Mohawk, Curly, Ponytail, Scarf, None };
enum class Hat {
    Tuft,
    Cap,
    PartyHat,
    Bow,
    Flower,
    SunHat,
    Crown,
    ChefHat,
    NurseCap,
    Veil,
    Beanie,
    Headphones,
    Antenna,
    WizardHat,
    Tiara,
    Halo,
    Ears,
    Light,
    Propeller,
    Helmet,
    Leaf,
};
enum class Item {
    Newspaper,
    Roll,
    Phone,
    Handbag,
    Cane,
    Briefcase,
    Balloon,
    Mop,
    Bouquet,
    Plunger,
    Hourglass,
    Fish,
    RayGun,
    Clipboard,
    Dumbbell,
    Ladle,
    Bone,
    Book,
    Yarn,
    Candy,
    Umbrella,
    Ball,
    Watch,
    Bucket,
};

struct Look {
    const char* who;  // a few words on who this is
    BodyStyle body = BodyStyle::Shirt;
    LegStyle legs = LegStyle::Trousers;
    ArmStyle arms = ArmStyle::Short;
    HeadStyle head = HeadStyle::Human;
    FaceStyle face = FaceStyle::Human;
    Hair hair = Hair::Short, hairAlt = Hair::Curly;
    art::Rgba skin, hairColour, top, topAlt, trim, bottom, bottomAlt, shoes;
    bool glasses = false, beard = false, tie = false;
    std::array<Hat, 3> hats{};
    std::array<Item, 3> items{};
};

// The character "char_<kind>_<subKind>": kind 0 the man, 1 the woman, 2 the special characters
// 0..16 (0..3 the creatures who go down, 4..7 and 16 men, 8..15 women).
const Look& characterLook(int kind, int subKind);
// The player's character "player_<type>" for the types 0..3.
const Look& playerLook(int type);
// The jointed wooden mannequin of the pose armature.
const Look& mannequinLook();

}  // namespace figures
