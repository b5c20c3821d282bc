/*
 * Holds the wardrobe: a Look value for each character, player and the mannequin, with its styles,
 * colours, hats and items. Ordinary people start as a copy of man() or woman() and creatures start
 * from creature(); the fields that differ are then overwritten, so a change to a base reaches
 * every look that doesn't replace that field. The three lookup functions at the end build the
 * tables on first use and hand out references to them. Position in a table is what selects a look,
 * so reordering entries changes who appears.
 */
#include "tools/assetgen/figures/Look.h"

#include "tools/assetgen/art/Palette.h"

namespace figures {

namespace {

using art::Rgba;
namespace pal = art::pal;

// The last number is the alpha, and 255 makes the colour opaque.
constexpr Rgba kSkinLight{252, 214, 178, 255};
constexpr Rgba kSkinTan{222, 164, 112, 255};
constexpr Rgba kSkinDeep{156, 98, 64, 255};
constexpr Rgba kHairBrown{110, 66, 38, 255};
constexpr Rgba kHairBlack{44, 36, 52, 255};
constexpr Rgba kHairBlond{240, 196, 84, 255};
constexpr Rgba kHairGrey{200, 204, 214, 255};
constexpr Rgba kHairRed{204, 84, 46, 255};
constexpr Rgba kNavy{34, 48, 104, 255};
constexpr Rgba kDenim{64, 92, 160, 255};
constexpr Rgba kSlime{96, 206, 86, 255};
constexpr Rgba kSlimeLight{160, 236, 120, 255};
constexpr Rgba kGhost{168, 120, 220, 255};
constexpr Rgba kGhostLight{208, 176, 246, 255};
constexpr Rgba kAlien{150, 214, 160, 255};
constexpr Rgba kDog{184, 122, 70, 255};
constexpr Rgba kDogLight{236, 214, 180, 255};
constexpr Rgba kCat{246, 156, 64, 255};
constexpr Rgba kWood{214, 170, 120, 255};

// The men wear the blue of their door, the women its pink; the ones who belong to neither door
// are creatures in colours of their own.
Look man() {
    // Fields not set here, such as the body and arms, keep the defaults of Look. This is also the
    // base for the other men and for two of the players, who inherit whatever they don't replace.
    Look l;
    l.who = "the man: blue shirt, dark trousers, newspaper";
    l.hair = Hair::Short;
    l.hairAlt = Hair::Curly;
    l.skin = kSkinLight;
    l.hairColour = kHairBrown;
    l.top = pal::blue;
    l.topAlt = pal::blueLight;
    l.trim = pal::white;
    l.bottom = kNavy;
    l.bottomAlt = pal::greyDark;
    l.shoes = pal::brownDark;
    l.hats = {Hat::Tuft, Hat::Cap, Hat::PartyHat};
    l.items = {Item::Newspaper, Item::Roll, Item::Phone};
    return l;
}

// Base for the other women as well. Its bare legs and pink skirt colours carry over unless an
// entry replaces them, so check the entries below before changing them.
Look woman() {
    Look l;
    l.who = "the woman: pink dress, long hair, handbag";
    l.body = BodyStyle::Dress;
    l.legs = LegStyle::Bare;
    l.hair = Hair::Long;
    l.hairAlt = Hair::Ponytail;
    l.skin = kSkinLight;
    l.hairColour = kHairBlond;
    l.top = pal::pink;
    l.topAlt = pal::pinkLight;
    l.trim = pal::white;
    l.bottom = pal::pinkDark;
    l.bottomAlt = pal::pink;
    l.shoes = pal::redDark;
    l.hats = {Hat::Bow, Hat::Flower, Hat::SunHat};
    l.items = {Item::Handbag, Item::Roll, Item::Phone};
    return l;
}

// Spreads three colours over the whole figure: main for skin, top and bottom, light for their
// alternates, and accent for trim and shoes. Hats and items are not set here, so the caller has to
// add them.
Look creature(const char* who, BodyStyle body, LegStyle legs, ArmStyle arms, HeadStyle head,
              FaceStyle face, Rgba main, Rgba light, Rgba accent) {
    Look l;
    l.who = who;
    l.body = body;
    l.legs = legs;
    l.arms = arms;
    l.head = head;
    l.face = face;
    // Both hairstyles are None, so a creature with a Human head, like the alien, gets no hair
    // painted.
    l.hair = l.hairAlt = Hair::None;
    l.skin = main;
    l.hairColour = accent;
    l.top = main;
    l.topAlt = light;
    l.trim = accent;
    l.bottom = main;
    l.bottomAlt = light;
    l.shoes = accent;
    return l;
}

// The index is the subKind that characterLook() receives, so new entries belong at the end. Adding
// one also means changing the 17 here and in characterLook().
std::array<Look, 17> specialLooks() {
    std::array<Look, 17> s;
    // 0..3: the creatures.
    s[0] = creature("a green slime that hops", BodyStyle::Blob, LegStyle::Feet, ArmStyle::Nub,
                    HeadStyle::Dome, FaceStyle::Big, kSlime, kSlimeLight, pal::greenDark);
    s[0].hats = {Hat::Leaf, Hat::Propeller, Hat::Crown};
    s[0].items = {Item::Candy, Item::Roll, Item::Ball};
    // The Sheet body also widens the Dome head, from 8.5 to 10 on each side.
    s[1] = creature("a wide purple ghost", BodyStyle::Sheet, LegStyle::Wisps, ArmStyle::Flap,
                    HeadStyle::Dome, FaceStyle::Big, kGhost, kGhostLight, pal::purpleDark);
    s[1].hats = {Hat::Halo, Hat::PartyHat, Hat::Bow};
    s[1].items = {Item::Candy, Item::Book, Item::Roll};
    s[2] = creature("a tall alien in a silver suit", BodyStyle::Suit, LegStyle::Trousers,
                    ArmStyle::Long, HeadStyle::Human, FaceStyle::Alien, kAlien, pal::silver,
                    pal::greenDark);
    // creature() has coloured the clothes like the skin, so the suit's colours are put back here.
    // The skin keeps the alien green, which the head is painted with.
    s[2].top = pal::silver;
    s[2].topAlt = pal::greyLight;
    s[2].trim = pal::purple;
    s[2].bottom = pal::grey;
    s[2].bottomAlt = pal::silver;
    s[2].shoes = pal::greyDark;
    s[2].hats = {Hat::Antenna, Hat::Halo, Hat::Helmet};
    s[2].items = {Item::RayGun, Item::Roll, Item::Phone};
    // The light colour doubles as the muzzle on the normal head. The alternate head takes that
    // colour itself and gets a white muzzle.
    s[3] = creature("a brown dog sitting up", BodyStyle::Furry, LegStyle::Paws, ArmStyle::Paw,
                    HeadStyle::Dog, FaceStyle::Dog, kDog, kDogLight, pal::brownDark);
    s[3].hats = {Hat::Bow, Hat::PartyHat, Hat::Cap};
    s[3].items = {Item::Bone, Item::Newspaper, Item::Ball};

    // 4..7: men.
    s[4] = man();
    // Each copy has to replace the description first taken from man(), or it would still describe
    // him.
    s[4].who = "an old man with a cane and a cardigan";
    s[4].body = BodyStyle::Cardigan;
    s[4].arms = ArmStyle::Long;
    // Bald still leaves grey strips at the temples; the alternate display fills in the full cap.
    s[4].hair = Hair::Bald;
    s[4].hairAlt = Hair::Short;
    s[4].hairColour = kHairGrey;
    s[4].glasses = true;
    s[4].top = pal::blueDark;
    s[4].topAlt = kDenim;
    s[4].trim = pal::cream;
    s[4].bottom = pal::brown;
    s[4].hats = {Hat::Tuft, Hat::Beanie, Hat::Cap};
    s[4].items = {Item::Cane, Item::Newspaper, Item::Watch};
    s[5] = man();
    s[5].who = "a bodybuilder in a blue vest";
    s[5].body = BodyStyle::Tank;
    s[5].arms = ArmStyle::Bare;
    s[5].skin = kSkinTan;
    s[5].hair = Hair::Mohawk;
    s[5].hairAlt = Hair::Bald;
    s[5].hairColour = kHairBlack;
    s[5].hats = {Hat::Tuft, Hat::Headphones, Hat::Cap};
    s[5].items = {Item::Dumbbell, Item::Roll, Item::Phone};
    s[6] = man();
    s[6].who = "a businessman in a navy suit with a briefcase";
    s[6].body = BodyStyle::Suit;
    s[6].arms = ArmStyle::Long;
    s[6].tie = true;
    // Only the colour changes: the Short and Curly styles come from man().
    s[6].hairColour = kHairBlack;
    s[6].top = kNavy;
    s[6].topAlt = pal::blueDark;
    s[6].trim = pal::white;
    s[6].bottom = kNavy;
    s[6].hats = {Hat::Tuft, Hat::Headphones, Hat::PartyHat};
    s[6].items = {Item::Briefcase, Item::Phone, Item::Newspaper};
    s[7] = man();
    s[7].who = "a boy in a hoodie and shorts with a balloon";
    s[7].body = BodyStyle::Hoodie;
    s[7].legs = LegStyle::Shorts;
    // Swaps the man's two hairstyles, so the boy is curly on the normal display and short-haired
    // on the alternate.
    s[7].hair = Hair::Curly;
    s[7].hairAlt = Hair::Short;
    s[7].hairColour = kHairRed;
    s[7].skin = kSkinLight;
    s[7].top = pal::blueLight;
    s[7].topAlt = pal::blue;
    s[7].bottom = kDenim;
    s[7].shoes = pal::red;
    s[7].hats = {Hat::Propeller, Hat::Cap, Hat::Beanie};
    s[7].items = {Item::Balloon, Item::Candy, Item::Ball};

    // 8..15: women.
    s[8] = woman();
    s[8].who = "a grandmother with a bun, glasses and a pink cardigan";
    s[8].body = BodyStyle::Cardigan;
    s[8].arms = ArmStyle::Long;
    s[8].hair = Hair::Bun;
    s[8].hairAlt = Hair::Curly;
    s[8].hairColour = kHairGrey;
    s[8].glasses = true;
    s[8].top = pal::pinkLight;
    s[8].topAlt = pal::pink;
    s[8].trim = pal::cream;
    s[8].bottom = pal::purple;
    // Replaces the bare legs that woman() sets.
    s[8].legs = LegStyle::Trousers;
    s[8].hats = {Hat::Flower, Hat::Beanie, Hat::SunHat};
    s[8].items = {Item::Handbag, Item::Yarn, Item::Umbrella};
    s[9] = woman();
    s[9].who = "a girl with pigtails and a lollipop";
    s[9].body = BodyStyle::Shirt;
    s[9].legs = LegStyle::Bare;
    s[9].hair = Hair::Pigtails;
    // Both styles are built on the same cap, so only the tails differ between the two displays.
    s[9].hairAlt = Hair::Ponytail;
    s[9].hairColour = kHairBrown;
    s[9].top = pal::pink;
    s[9].topAlt = pal::yellow;
    s[9].trim = pal::white;
    s[9].bottom = pal::pinkDark;
    s[9].hats = {Hat::Bow, Hat::Tiara, Hat::Propeller};
    s[9].items = {Item::Candy, Item::Balloon, Item::Ball};
    s[10] = woman();
    s[10].who = "a bride in a white gown with a pink sash and a bouquet";
    s[10].body = BodyStyle::Gown;
    // The bottom colours are still the pink ones from woman(); only the top, trim and shoes are
    // changed for the gown.
    s[10].legs = LegStyle::Hidden;
    s[10].hair = Hair::Bun;
    s[10].hairAlt = Hair::Long;
    s[10].hairColour = kHairBlack;
    s[10].top = pal::white;
    s[10].topAlt = pal::pinkLight;
    s[10].trim = pal::pink;
    s[10].shoes = pal::white;
    s[10].hats = {Hat::Veil, Hat::Tiara, Hat::Flower};
    s[10].items = {Item::Bouquet, Item::Handbag, Item::Phone};
    s[11] = woman();
    s[11].who = "a punk with a pink crest and a studded jacket";
    s[11].body = BodyStyle::Jacket;
    s[11].arms = ArmStyle::Long;
    s[11].hair = Hair::Mohawk;
    s[11].hairAlt = Hair::Short;
    // Hair and trim are both pink, so the crest matches the details of the jacket.
    s[11].hairColour = pal::pink;
    s[11].top = pal::ink;
    s[11].topAlt = pal::purpleDark;
    s[11].trim = pal::pink;
    s[11].bottom = pal::pinkDark;
    s[11].shoes = pal::black;
    s[11].hats = {Hat::Headphones, Hat::Tuft, Hat::Crown};
    s[11].items = {Item::Phone, Item::Roll, Item::Ball};
    s[12] = woman();
    s[12].who = "an office worker in a pink blazer with a clipboard";
    s[12].body = BodyStyle::Suit;
    s[12].arms = ArmStyle::Long;
    s[12].legs = LegStyle::Bare;
    s[12].hair = Hair::Ponytail;
    s[12].hairAlt = Hair::Long;
    s[12].hairColour = kHairBlack;
    s[12].skin = kSkinTan;
    s[12].glasses = true;
    s[12].top = pal::pink;
    s[12].topAlt = pal::pinkDark;
    s[12].trim = pal::white;
    s[12].bottom = pal::greyDark;
    s[12].hats = {Hat::Flower, Hat::Headphones, Hat::Bow};
    s[12].items = {Item::Clipboard, Item::Phone, Item::Handbag};
    s[13] = woman();
    s[13].who = "the cleaner with a headscarf and a mop, welcome behind every door";
    s[13].body = BodyStyle::Apron;
    s[13].legs = LegStyle::Trousers;
    // The scarf is painted in the trim colour, yellow here. The brown hair shows only on the
    // alternate display, where Curly replaces the cloth.
    s[13].hair = Hair::Scarf;
    s[13].hairAlt = Hair::Curly;
    s[13].hairColour = kHairBrown;
    s[13].skin = kSkinDeep;
    s[13].top = pal::pink;
    s[13].topAlt = pal::teal;
    s[13].trim = pal::yellow;
    s[13].bottom = pal::tealDark;
    s[13].shoes = pal::yellowDark;
    s[13].hats = {Hat::Tuft, Hat::Bow, Hat::Cap};
    s[13].items = {Item::Mop, Item::Bucket, Item::Roll};
    s[14] = woman();
    s[14].who = "a nurse in pink scrubs";
    s[14].body = BodyStyle::Scrubs;
    s[14].legs = LegStyle::Trousers;
    s[14].hair = Hair::Bun;
    s[14].hairAlt = Hair::Short;
    s[14].hairColour = kHairRed;
    s[14].top = pal::pinkLight;
    s[14].topAlt = pal::white;
    s[14].trim = pal::pinkDark;
    // The same pink as the top, so the scrubs read as one set; the alternate top is white.
    s[14].bottom = pal::pinkLight;
    s[14].shoes = pal::white;
    s[14].hats = {Hat::NurseCap, Hat::Flower, Hat::Headphones};
    s[14].items = {Item::Clipboard, Item::Roll, Item::Watch};
    s[15] = woman();
    s[15].who = "a ballerina in a pink tutu";
    s[15].body = BodyStyle::Tutu;
    s[15].legs = LegStyle::Bare;
    s[15].hair = Hair::Bun;
    s[15].hairAlt = Hair::Long;
    s[15].hairColour = kHairBrown;
    s[15].top = pal::pink;
    s[15].topAlt = pal::pinkLight;
    s[15].trim = pal::white;
    s[15].shoes = pal::pinkLight;
    s[15].hats = {Hat::Tiara, Hat::Flower, Hat::Bow};
    s[15].items = {Item::Bouquet, Item::Roll, Item::Phone};

    // 16: one more man.
    s[16] = man();
    s[16].who = "a chef in a blue apron with a ladle";
    s[16].body = BodyStyle::Apron;
    s[16].arms = ArmStyle::Short;
    // The beard takes the hair colour set on the next line, and stays on both displays.
    s[16].beard = true;
    s[16].hairColour = kHairBlack;
    s[16].skin = kSkinTan;
    s[16].top = pal::white;
    s[16].topAlt = pal::blueLight;
    s[16].trim = pal::blue;
    s[16].bottom = pal::greyDark;
    s[16].hats = {Hat::ChefHat, Hat::Tuft, Hat::Cap};
    s[16].items = {Item::Ladle, Item::Roll, Item::Bucket};
    return s;
}

// The index is the type passed to playerLook(). The first two are people built on man(), the last
// two are creatures.
std::array<Look, 4> playerLooks() {
    std::array<Look, 4> p;
    p[0] = man();
    p[0].who = "the attendant in orange overalls with a plunger";
    p[0].body = BodyStyle::Overalls;
    p[0].skin = kSkinTan;
    p[0].hairColour = kHairBlack;
    // The yellow is the shirt and the orange below it the overalls, so top and bottom must stay
    // different colours for the two to be told apart.
    p[0].top = pal::yellow;
    p[0].topAlt = pal::white;
    p[0].trim = pal::yellowDark;
    p[0].bottom = pal::orange;
    p[0].bottomAlt = pal::red;
    p[0].shoes = pal::brownDark;
    p[0].hats = {Hat::Cap, Hat::Helmet, Hat::Tuft};
    p[0].items = {Item::Plunger, Item::Mop, Item::Bucket};
    p[1] = man();
    p[1].who = "the timekeeper: a bearded old man in a starry robe with an hourglass";
    p[1].body = BodyStyle::Robe;
    p[1].legs = LegStyle::Hidden;
    p[1].arms = ArmStyle::Long;
    // Long hair paints a layer behind the head too. The alternate is bald, but the beard remains,
    // since it doesn't depend on the hairstyle.
    p[1].hair = Hair::Long;
    p[1].hairAlt = Hair::Bald;
    p[1].hairColour = kHairGrey;
    p[1].beard = true;
    p[1].top = pal::purple;
    p[1].topAlt = pal::night;
    p[1].trim = pal::yellow;
    p[1].shoes = pal::purpleDark;
    p[1].hats = {Hat::WizardHat, Hat::Crown, Hat::Halo};
    p[1].items = {Item::Hourglass, Item::Watch, Item::Book};
    p[2] =
        creature("the cat: orange fur, white belly, a fish", BodyStyle::Furry, LegStyle::Paws,
                 ArmStyle::Paw, HeadStyle::Cat, FaceStyle::Cat, kCat, pal::white, pal::brownDark);
    // creature() has set this to white. The alternate cat head uses topAlt, and its muzzle is
    // always white, so a white head would swallow the muzzle.
    p[2].topAlt = pal::yellowLight;
    p[2].hats = {Hat::Ears, Hat::Bow, Hat::Crown};
    p[2].items = {Item::Fish, Item::Yarn, Item::Ball};
    p[3] = creature("the visitor: a little alien flying a saucer", BodyStyle::Saucer,
                    LegStyle::Struts, ArmStyle::Claw, HeadStyle::Glass, FaceStyle::Alien, kAlien,
                    pal::silver, pal::greyDark);
    // Only the top and trim change. The skin stays alien green for the head inside the glass, and
    // the green trim colours the rim under it.
    p[3].top = pal::silver;
    p[3].topAlt = pal::greyLight;
    p[3].trim = pal::green;
    p[3].hats = {Hat::Light, Hat::Antenna, Hat::Halo};
    p[3].items = {Item::RayGun, Item::Roll, Item::Ball};
    return p;
}

}  // namespace

// Kind 0 is the man and kind 1 the woman, and subKind is ignored for both. Any other kind,
// including a negative one, picks from the special looks. The reference stays valid until the
// program ends, so callers needn't copy it.
const Look& characterLook(int kind, int subKind) {
    // All three statics are built on the first call, whatever the kind, and later calls reuse
    // them. C++ makes this initialisation happen once even with several threads.
    static const Look kMan = man();
    static const Look kWoman = woman();
    static const std::array<Look, 17> kSpecial = specialLooks();
    if (kind == 0)
        return kMan;
    if (kind == 1)
        return kWoman;
    // The remainder keeps any subKind in range: 16 is the chef, 17 wraps to the slime and 20 to
    // the dog. A negative value becomes a huge unsigned one first, so it is valid but doesn't
    // count back from the end: -1 gives 0.
    return kSpecial[static_cast<size_t>(subKind) % kSpecial.size()];
}

const Look& playerLook(int type) {
    static const std::array<Look, 4> kPlayers = playerLooks();
    // Wraps like the special looks: type 4 gives the attendant again and 6 the cat. As 4 is a
    // power of two, -1 does land on the last entry, 3.
    return kPlayers[static_cast<size_t>(type) % kPlayers.size()];
}

const Look& mannequinLook() {
    // The lambda runs once and lets the finished look be const although hats and items are filled
    // in after creature().
    static const Look kMannequin = [] {
        // The wood colour serves as skin, top and bottom. The Blank face draws its marks in a
        // darker shade of top, so recolouring the wood keeps them matched.
        Look l = creature("a jointed wooden mannequin", BodyStyle::Wooden, LegStyle::Wooden,
                          ArmStyle::Wooden, HeadStyle::Egg, FaceStyle::Blank, kWood,
                          art::shade(kWood, 1.2f), pal::brown);
        l.hats = {Hat::Tuft, Hat::Cap, Hat::Halo};
        l.items = {Item::Ball, Item::Roll, Item::Book};
        return l;
    }();
    return kMannequin;
}

}  // namespace figures
