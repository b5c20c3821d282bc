// Every button of the game, each in its normal and pressed state.
#include "tools/assetgen/pictures/Buttons.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/art/Widgets.h"

using namespace art;

namespace pictures {

namespace {

// Copies a finished picture onto the caller's canvas from its top-left corner. Painters that build
// their picture on a canvas of their own end with this step.
void put(Canvas& c, const Canvas& b) {
    c.blit(b, 0, 0);
}

// The canvas the caller passes sets the button's size. The content painter places its parts
// relative to the cx, cy it is handed instead of fixed pixels, so one painter serves both states.
void simple(Canvas& c, bool pressed, Rgba face, const FacePainter& content) {
    put(c, button(c.width(), c.height(), face, pressed, content));
}

// An icon over a small word, for the square buttons of the option column.
FacePainter iconOverWord(const Mask& icon, const char* word, Rgba ink = pal::white) {
    // The painter keeps pointers to the mask and the word, not copies, so both must still exist
    // when it runs. Passing the painter straight to simple(), as the callers here do, keeps even a
    // temporary alive long enough.
    const Mask* m = &icon;
    return [m, word, ink](Canvas& c, int cx, int cy) {
        stampOutlined(c, *m, cx, cy - 3, ink, pal::ink);
        drawLabel(c, FontSize::Small, word, cx, cy + 6, ink, pal::ink);
    };
}

// The option toggles: on is green, off is grey with a red slash over the icon.
void toggle(Canvas& c, bool pressed, const Mask& icon, bool on) {
    // On/off and pressed are separate choices: the setting picks the face colour, slash and word,
    // while pressed only goes to the button frame. Each option therefore has four pictures.
    Rgba face = on ? pal::green : pal::grey;
    const Mask* m = &icon;
    simple(c, pressed, face, [m, on](Canvas& cv, int cx, int cy) {
        stampOutlined(cv, *m, cx, cy - 3, pal::white, pal::ink);
        // Stamped after the icon and at the same offset, so the slash lies across it; drawn
        // earlier it would be covered.
        if (!on)
            stampOutlined(cv, icons::slash(), cx, cy - 3, pal::red, pal::redDark);
        drawLabel(cv, FontSize::Small, on ? "ON" : "OFF", cx, cy + 6,
                  on ? pal::yellowLight : pal::greyLight, pal::ink);
    });
}

}  // namespace

void btnHome(Canvas& c, bool p) {
    simple(c, p, pal::blue, iconWordFace(icons::house(), "HOME"));
}

void btnShare(Canvas& c, bool p) {
    simple(c, p, pal::orange, iconWordFace(icons::share(), "SHARE"));
}

void btnMoreGame(Canvas& c, bool p) {
    simple(c, p, pal::purple, twoLineFace("MORE", "GAMES"));
}

void btnReview(Canvas& c, bool p) {
    simple(c, p, pal::yellowDark, [](Canvas& cv, int cx, int cy) {
        // The icon sits 3 pixels above the centre and the word 5 below it, which keeps the two
        // apart on the face.
        stampOutlined(cv, icons::star(), cx, cy - 3, pal::yellow, pal::ink);
        drawLabel(cv, FontSize::Small, "RATE", cx, cy + 5, pal::white, pal::ink);
    });
}

void btnFacebook(Canvas& c, bool p) {
    simple(c, p, pal::blueDark, [](Canvas& cv, int cx, int cy) {
        stampOutlined(cv, icons::heart(), cx, cy - 3, pal::pink, pal::ink);
        drawLabel(cv, FontSize::Small, "FOLLOW", cx, cy + 5, pal::white, pal::ink);
    });
}

void btnSelClose(Canvas& c, bool p) {
    simple(c, p, pal::red, iconWordFace(icons::backArrow(), "BACK"));
}

void btnSelStart(Canvas& c, bool p) {
    simple(c, p, pal::green, iconWordFace(icons::play(), "START"));
}

void btnReturn(Canvas& c, bool p) {
    simple(c, p, pal::green, iconWordFace(icons::play(), "RESUME"));
}

void btnPauseHome(Canvas& c, bool p) {
    simple(c, p, pal::blue, iconWordFace(icons::house(), "HOME"));
}

void btnPauseRestart(Canvas& c, bool p) {
    simple(c, p, pal::orange, iconWordFace(icons::retry(), "RETRY"));
}

void btnRank(Canvas& c, bool p) {
    // The ink argument colours both the trophy and the word, replacing the default white.
    simple(c, p, pal::yellowDark, iconOverWord(icons::trophy(), "RANK", pal::yellowLight));
}

void btnSoundOff(Canvas& c, bool p) {
    toggle(c, p, icons::speaker(), false);
}

void btnSoundOn(Canvas& c, bool p) {
    toggle(c, p, icons::speaker(), true);
}

void btnMusicOff(Canvas& c, bool p) {
    toggle(c, p, icons::note(), false);
}

void btnMusicOn(Canvas& c, bool p) {
    toggle(c, p, icons::note(), true);
}

void btnNewSelect(Canvas& c) {
    // One picture only: the game tints and shrinks it for the pressed state.
    simple(c, false, pal::teal, [](Canvas& cv, int cx, int cy) {
        // The figures stand 4 pixels to each side of the centre. The woman is stamped second, so
        // her outline wins wherever the two overlap.
        stampOutlined(cv, icons::manSmall(), cx - 4, cy - 3, pal::blueLight, pal::ink);
        stampOutlined(cv, icons::womanSmall(), cx + 4, cy - 3, pal::pinkLight, pal::ink);
        drawLabel(cv, FontSize::Small, "SELECT", cx, cy + 6, pal::white, pal::ink);
    });
}

void btnNewMix(Canvas& c) {
    // The state is fixed to false because this painter has no pressed picture.
    simple(c, false, pal::purple, iconOverWord(icons::shuffle(), "MIX"));
}

void btnAdDecline(Canvas& c, bool p) {
    simple(c, p, pal::grey, twoLineFace("NO", "THANKS"));
}

void btnAdWatch(Canvas& c, bool p) {
    simple(c, p, pal::green, [](Canvas& cv, int cx, int cy) {
        // A little screen with a play sign, then the words.
        cv.fillRoundRect(cx - 15, cy - 5, 11, 10, 1, pal::ink);
        // Inset by one pixel on each side of the 11 by 10 ink shape, which leaves a one-pixel
        // frame around the screen.
        cv.fillRect(cx - 14, cy - 4, 9, 8, pal::white);
        stamp(cv, icons::play(), cx - 12, cy - 3, pal::red);
        cv.set(cx - 12, cy + 3, pal::red);
        // The screen covers cx - 15 to cx - 5, so the words are centred at cx + 5 to balance it on
        // the right.
        drawLabel(cv, FontSize::Small, "WATCH", cx + 5, cy - 3, pal::white, pal::ink);
        drawLabel(cv, FontSize::Small, "AD", cx + 5, cy + 3, pal::yellowLight, pal::ink);
    });
}

void btnPause(Canvas& c, bool p) {
    simple(c, p, pal::blueDark, iconFace(icons::pause()));
}

void btnAdBooster(Canvas& c, bool p) {
    // Two slots on top hold the game's labels (half cap and cap, centred at x 18.5 and 59,
    // 27 pixels up from the bottom); the slots are tall enough for both button states.
    Canvas b = button(c.width(), c.height(), pal::orange, p, [](Canvas& cv, int cx, int cy) {
        // The word is moved 8 pixels down and 4 right: down to clear the slots painted over the
        // top rows, right to make room for the small screen on its left.
        drawLabel(cv, FontSize::Large, "BOOST!", cx + 4, cy + 8, pal::yellowLight, pal::ink,
                  pal::redDark);
        cv.fillRoundRect(cx - 33, cy + 3, 12, 10, 2, pal::ink);
        cv.fillRect(cx - 32, cy + 4, 10, 8, pal::white);
        stamp(cv, icons::play(), cx - 29, cy + 4, pal::red);
    });
    // The slots go onto the finished button at fixed rows 2 to 16, whatever p is, so the labels
    // laid over them fit both states. Centre 18 gives columns 4 to 33 and centre 58 gives 44 to
    // 73.
    for (int slotCx : {18, 58}) {
        b.fillRoundRect(slotCx - 14, 2, 30, 15, 2, pal::ink);
        b.fillRect(slotCx - 13, 3, 28, 13, shade(pal::brownDark, 0.8f));
        b.hline(slotCx - 13, slotCx + 14, 3, pal::brownDark);
    }
    // Column 39 is the middle of the ten-pixel gap between the slots, columns 34 to 43.
    drawLabel(b, FontSize::Large, "~", 39, 9, pal::white, pal::ink);
    put(c, b);
}

void btnWeekRankBack(Canvas& c, bool p) {
    simple(c, p, pal::red, iconWordFace(icons::backArrow(), "BACK"));
}

void btnCheckCancel(Canvas& c, bool p) {
    simple(c, p, pal::red, wordFace("CANCEL"));
}

void btnCheckOk(Canvas& c, bool p) {
    simple(c, p, pal::green, iconWordFace(icons::check(), "OK"));
}

void btnPiggy(Canvas& c, bool p) {
    // Painted at a quarter size and enlarged: the game shows this one at scale 1.
    Canvas small(c.width() / 4, c.height() / 4);
    // One small pixel of downward shift, four after enlarging. The face, its highlight, the pig
    // and the coin all add it, so they move together; a new part that leaves it out would stay
    // behind when pressed.
    int top = p ? 1 : 0;
    Rgba face = p ? shade(pal::pinkLight, 0.82f) : pal::pinkLight;
    // The ink base does not move with the press. Its numbers are fixed for a small canvas 25
    // pixels wide (12.5 plus and minus 12.5), so a picture of another size needs new coordinates.
    small.fillEllipse(12.5f, 13.0f, 12.5f, 12.0f, pal::ink);
    if (!p)
        small.fillEllipse(12.5f, 13.0f, 11.5f, 11.0f, pal::pinkDark);
    // Unpressed, the face ends at row 22.5 and the dark pink below it at 24, which shows as a
    // raised edge. Pressed, the face ends at 23.5 and the dark layer is not drawn, so the button
    // looks pushed in.
    small.fillEllipse(12.5f, 12.0f + top, 11.5f, 10.5f, face);
    small.fillEllipse(10.5f, 8.0f + top, 5.0f, 3.0f, shade(face, 1.25f));
    // The pig: ears, snout with nostrils, eyes, a coin going into the slot.
    paint(small,
          {
              "....k.........k....",
              "...kpk.......kpk...",
              "..kpppkkkkkkkpppk..",
              "..kpppppppppppppk..",
              ".kpppkpppppppkpppk.",
              ".kppppppkkkppppppk.",
              ".kpppppkdddkpppppk.",
              ".kpppppkdkdkpppppk.",
              ".kpppppkdddkpppppk.",
              "..kppppppkkpppppk..",
              "...kkkkkkkkkkkkk...",
          },
          {{'k', pal::ink}, {'p', pal::pink}, {'d', pal::pinkDark}}, 3, 9 + top);
    // The ink block is one pixel larger than the gold on each side and so becomes the coin's
    // outline. It ends at row 7 + top, just above the pig, which starts at 9 + top.
    small.fillRect(10, 3 + top, 6, 5, pal::ink);
    small.fillRect(11, 4 + top, 4, 3, pal::gold);
    small.set(11, 4 + top, pal::yellowLight);
    // Enlarging comes last so that each painted pixel becomes a 4 by 4 block. The canvas sides
    // should be multiples of 4, since the division above drops a remainder and would leave a strip
    // unpainted.
    put(c, small.scaled(4));
}

}  // namespace pictures
