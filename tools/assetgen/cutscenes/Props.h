#pragma once

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/cutscenes/Stage.h"

// Pictures the cut-scenes share. Each returns a picture with a name that says what it shows,
// so two cut-scene parts asking for the same thing share one picture of the sheet.
namespace cutscenes::props {

enum class DoorState { Closed, Ajar, Open };
// A toilet door like those of the back wall, 36 x 74, pivot at the bottom middle.
Pic door(bool women, DoorState state);
// The floor hatch, closed or wide open, 40 x 24, pivot in the middle.
Pic hatch(bool open);
// A spreading puddle, pivot in the middle.
Pic puddle(art::Rgba colour, int width = 40);
// A puffy cloud of the colour, w x h, pivot in the middle; `variant` changes the puffs.
Pic cloud(art::Rgba colour, int width, int height, int variant = 0);
// Three little stars in a ring: dizzy.
Pic dizzy();
// A burst of drops flying up, pivot at the bottom middle.
Pic splash(art::Rgba colour);
// A single drop of sweat or a tear.
Pic drop(art::Rgba colour);
// Speed lines streaking sideways, pivot in the middle.
Pic speedLines();
// A trail of unrolled toilet paper, pivot at its left end.
Pic paperTrail(int length);
// A toilet roll on its side.
Pic roll();
Pic lightning();
Pic rain();
// The flush whirlpool seen from above.
Pic whirlpool();
// The yellow wet-floor sign.
Pic wetSign(const Stage& s);
// A bucket lying on its side with a mop.
Pic bucket();
// A big clock face without hands, and one hand (pivot at its foot).
Pic clockFace();
Pic clockHand(int length, art::Rgba colour);
Pic spring();
// The flying saucer seen from the side, and its beam (pivot at the top).
Pic saucer(bool smoking);
Pic beam(int length);
// A toilet bowl, front view.
Pic toilet();
// A rubber stamp's mark with words, pivot in the middle.
Pic stamp(const Stage& s, const std::string& words);
// A fat arrow pointing right.
Pic arrow(art::Rgba colour);
// A whole fortune cookie, and its two halves.
Pic cookie(int half);  // 0 whole, 1 left, 2 right
// The slip of paper of a fortune, with its words.
Pic fortune(const Stage& s, int number, const std::string& words);
// A wooden shelf on two brackets, w x 10, pivot in the middle of its plank.
Pic shelf(int width);
// The big red button and its pedestal, pressed or not.
Pic bigButton(bool pressed);
// A floating bubble.
Pic bubbleDot();
// The map board: 0 streets, 1 the sea, 2 the night sky; pivot in the middle.
Pic mapBoard(int terrain);
// Marks on the map: one step of the route, the "you are here" pin, the goal icons.
Pic routeDot();
Pic pin();
enum class Goal { Toilet, ToiletClosed, Moon, Island, OutOfOrder };
Pic goal(Goal g);
// A lamp hanging from the ceiling, lit or dark, pivot at the top of the cord.
Pic lamp(bool lit);
// A sheet over the whole screen (painted at a quarter size: give the bone a scale of 4).
Pic screenSheet(art::Rgba colour, const char* part);
// A pair of eyes glowing in the dark.
Pic glowingEyes();
// The rewind sign.
Pic rewind(const Stage& s);
// Theatre: a side curtain (pivot at the top of its inner edge), the top drape, a string.
Pic curtain(bool left);
Pic drape();
Pic puppetString(int length);
Pic puppetBar();
// A cone of light from above, pivot at the top.
Pic spotlight(art::Rgba colour);
// A round pedestal to stand on, pivot at the top middle.
Pic pedestal(art::Rgba colour);
// A handbag and a shoe, flying.
Pic handbag();
Pic shoe();
// A little white soul leaving its body.
Pic soul();
// A broom held out of a door, pivot at the hand.
Pic broom();
// A puff of dust with "POW"-style lines around it.
Pic impact(int variant);
// A heart.
Pic heart();

}  // namespace cutscenes::props
