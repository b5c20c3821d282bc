#include "tools/assetgen/pictures/PictureTable.h"

#include "tools/assetgen/pictures/Buttons.h"
#include "tools/assetgen/pictures/CutScene.h"
#include "tools/assetgen/pictures/DonPush.h"
#include "tools/assetgen/pictures/Hud.h"
#include "tools/assetgen/pictures/Panels.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Title.h"

namespace pictures {

// Sizes are native pixels. The game draws most pictures at scale 4 on the 640 x 960 design
// screen (so a 160 x 240 picture fills it); the comment column of a row names the scale when it
// is another one.
const std::vector<PictureEntry>& pictureTable() {
    // clang-format off
    static const std::vector<PictureEntry> table = {
        // Play scene: background and HUD (scale 4 unless noted).
        {"bg_0_base_0.png",          160, 240, "back wall: lamp, tiles, men's door left (blue, man sign), women's door right (pink, woman sign), floor", drawBackWall},
        {"bg_0_base_1.png",          160,  56, "front wall: low tiled partition with a ledge and a WC plate", drawFrontWall},
        {"ef_pc_shadow.png",          40,  40, "light rising out of the open floor door (also a sheet frame)", drawDoorLight},
        {"adplaceholder.png",        160,  20, "dark strip where the banner advertisement goes", drawAdPlaceholder},
        {"sign_pannel.png",          150,  24, "wooden RESTROOM plate with round mounts for the two door signs", drawSignPanel},
        {"toilet_counter.png",        16,  16, "toilet seen from the side: the score counter's icon", drawToiletCounter},
        {"time_base.png",             76,  10, "frame and dark track of the clock bar", drawTimeBase},
        {"time_bar.png",              71,   6, "clock bar, red at the empty end to green at the full end", drawTimeBar},
        {"urgent_base.png",           34,  30, "speech bubble HURRY! with the slot of the urgency bar", drawUrgentBase},
        {"urgent_base_cat.png",       34,  30, "the urgency bubble with cat ears (maker type 2), room for the slow icon", drawUrgentBaseCat},
        {"urgent_bar.png",            24,   4, "orange urgency bar", drawUrgentBar},
        {"diaper_icon.png",           28,  22, "white diaper with yellow tabs (scale 2)", drawDiaperIcon},
        {"time_slow.png",             16,  16, "snail with a clock for a shell (scales 1.5, 2.5, 0.4)", drawTimeSlow},
        {"ufo_beam_0.png",             8,  24, "green laser bolt pointing up, additive (scale 2-3)", drawUfoBeam},
        {"char_shadow.png",           20,   6, "soft ground shadow under a character", drawCharacterShadow},
        {"howto.png",                120, 150, "how to play: three tap bands with man, creature, woman and arrows", drawHowto},
        // Title.
        {"fadeout.png",              640, 960, "black dimming sheet (scale 1; opacity set by the game)", drawFadeout},
        {"title.png",                140,  58, "QUORVEL logo with a ribbon THE TOILET QUEUE", drawTitle},
        {"start_tap.png",             72,  11, "TAP TO START", drawStartTap},
        // Play menu, boost, continue offer.
        {"btn_pause_0.png",           12,  12, "pause button (scale 5)", normalState<btnPause>},
        {"btn_pause_1.png",           12,  12, "pause button pressed", pressedState<btnPause>},
        {"btn_adbooster_0.png",       78,  36, "BOOST! button with two number slots for the game's labels", normalState<btnAdBooster>},
        {"btn_adbooster_1.png",       78,  36, "BOOST! button pressed", pressedState<btnAdBooster>},
        {"continue_0.png",           120,  36, "banner CONTINUE? KEEP YOUR SCORE!", drawContinueBanner},
        {"btn_ad_0_0.png",            40,  20, "decline button NO THANKS", normalState<btnAdDecline>},
        {"btn_ad_0_1.png",            40,  20, "decline button pressed", pressedState<btnAdDecline>},
        {"btn_ad_1_0.png",            40,  20, "watch button WATCH AD with a play screen", normalState<btnAdWatch>},
        {"btn_ad_1_1.png",            40,  20, "watch button pressed", pressedState<btnAdWatch>},
        // Fail cut-scene props.
        {"cs_fail_shadow.png",       256, 192, "dark cloud with dithered edges (scale 2.5)", drawFailShadow},
        {"cs_532_shadow_0.png",       64,  96, "zapped silhouette: man, arms up, blue rim (scale 1.8)", zapShadow<0>},
        {"cs_532_shadow_1.png",       64,  96, "zapped silhouette: woman", zapShadow<1>},
        {"cs_532_shadow_2.png",       64,  96, "zapped silhouette: a short round one", zapShadow<2>},
        {"cs_532_shadow_3.png",       64,  96, "zapped silhouette: a tall one", zapShadow<3>},
        {"cs_532_bone_0.png",         64,  96, "x-ray skeleton of the man (scale 1.8)", zapBones<0>},
        {"cs_532_bone_1.png",         64,  96, "x-ray skeleton of the woman", zapBones<1>},
        {"cs_532_bone_2.png",         64,  96, "x-ray skeleton of the short one", zapBones<2>},
        {"cs_532_bone_3.png",         64,  96, "x-ray skeleton of the tall one", zapBones<3>},
        {"morse_s2.png",              12,  12, "short signal mark: orange dot (scale 2)", drawMorseShort},
        {"morse_l2.png",              28,  12, "long signal mark: orange dash (scale 2)", drawMorseLong},
        {"paper_cut.png",            440,  96, "torn fortune slip YOUR FORTUNE: (scale 1, painted at 110 x 24 and enlarged)", drawPaperCut},
        // Results screen.
        {"pause_base.png",           120, 150, "blue board PAUSED with a sleepy man and woman", drawPauseBase},
        {"result_base.png",          120, 170, "results board: SCORE well on top, WEEKLY BEST well, queue along the bottom", drawResultBase},
        {"result_new.png",            30,  14, "red stamp NEW!", drawResultNew},
        {"btn_home_0.png",            40,  20, "HOME with a house", normalState<btnHome>},
        {"btn_home_1.png",            40,  20, "HOME pressed", pressedState<btnHome>},
        {"btn_share_0.png",           40,  20, "SHARE with an arrow out of a tray", normalState<btnShare>},
        {"btn_share_1.png",           40,  20, "SHARE pressed", pressedState<btnShare>},
        {"btn_moregame_0.png",        32,  18, "MORE GAMES", normalState<btnMoreGame>},
        {"btn_moregame_1.png",        32,  18, "MORE GAMES pressed", pressedState<btnMoreGame>},
        {"btn_review_0.png",          32,  18, "RATE with a star", normalState<btnReview>},
        {"btn_review_1.png",          32,  18, "RATE pressed", pressedState<btnReview>},
        {"btn_fb_0.png",              32,  18, "FOLLOW with a heart (the maker's social page)", normalState<btnFacebook>},
        {"btn_fb_1.png",              32,  18, "FOLLOW pressed", pressedState<btnFacebook>},
        // Character select.
        {"btn_sel_0_0.png",           36,  16, "BACK (close the select screen)", normalState<btnSelClose>},
        {"btn_sel_0_1.png",           36,  16, "BACK pressed", pressedState<btnSelClose>},
        {"btn_sel_1_0.png",           36,  16, "START with the chosen characters", normalState<btnSelStart>},
        {"btn_sel_1_1.png",           36,  16, "START pressed", pressedState<btnSelStart>},
        // Pause screen.
        {"btn_return_0.png",          40,  16, "RESUME with a play sign", normalState<btnReturn>},
        {"btn_return_1.png",          40,  16, "RESUME pressed", pressedState<btnReturn>},
        {"btn_pauhome_0.png",         36,  20, "HOME with a house", normalState<btnPauseHome>},
        {"btn_pauhome_1.png",         36,  20, "HOME pressed", pressedState<btnPauseHome>},
        {"btn_paures_0.png",          36,  20, "RETRY with a round arrow", normalState<btnPauseRestart>},
        {"btn_paures_1.png",          36,  20, "RETRY pressed", pressedState<btnPauseRestart>},
        // Options panel.
        {"btn_rank_0.png",            22,  22, "trophy RANK", normalState<btnRank>},
        {"btn_rank_1.png",            22,  22, "RANK pressed", pressedState<btnRank>},
        {"btn_0_0_0.png",             22,  22, "sound effects off: grey, speaker struck out, OFF", normalState<btnSoundOff>},
        {"btn_0_0_1.png",             22,  22, "sound effects off pressed", pressedState<btnSoundOff>},
        {"btn_0_1_0.png",             22,  22, "sound effects on: green, speaker, ON", normalState<btnSoundOn>},
        {"btn_0_1_1.png",             22,  22, "sound effects on pressed", pressedState<btnSoundOn>},
        {"btn_1_0_0.png",             22,  22, "music off: grey, notes struck out, OFF", normalState<btnMusicOff>},
        {"btn_1_0_1.png",             22,  22, "music off pressed", pressedState<btnMusicOff>},
        {"btn_1_1_0.png",             22,  22, "music on: green, notes, ON", normalState<btnMusicOn>},
        {"btn_1_1_1.png",             22,  22, "music on pressed", pressedState<btnMusicOn>},
        {"btn_new_0.png",             30,  22, "SELECT with a man and a woman (opens character select)", btnNewSelect},
        {"btn_new_1.png",             30,  22, "MIX with crossing arrows (everyone in the queue)", btnNewMix},
        // Message box.
        {"popup_base_chest.png",     136,  96, "treasure-chest frame around parchment, lock plate on top", drawPopupChest},
        {"check_0_0.png",             30,  16, "CANCEL (scale 3.4)", normalState<btnCheckCancel>},
        {"check_0_1.png",             30,  16, "CANCEL pressed", pressedState<btnCheckCancel>},
        {"check_1_0.png",             30,  16, "OK with a tick (scale 3.4)", normalState<btnCheckOk>},
        {"check_1_1.png",             30,  16, "OK pressed", pressedState<btnCheckOk>},
        // Weekly ranking.
        {"weekrank_base_1.png",      148, 200, "WEEKLY RANKING board with a window for the list, RANK/BEST/SCORE wells", drawWeekRankBase},
        {"font_meter.png",             9,   7, "unit after scores: PT (scale 3)", drawFontMeter},
        {"btn_weekrank_back_0.png",   28,  12, "BACK with an arrow (scale 5)", normalState<btnWeekRankBack>},
        {"btn_weekrank_back_1.png",   28,  12, "BACK pressed", pressedState<btnWeekRankBack>},
        // Piggy-bank panel.
        {"Dot.png",                    2,   2, "white dot (kept invisible by the game)", drawDot},
        {"donpush_coinbar.png",       62,  15, "gold balance bar with a dark well for the amount", drawCoinBar},
        {"donpush_text.png",          64,  22, "speech bubble LOG IN FOR REWARDS! (scale 2)", drawLoginBubble},
        {"100btn_actdp_0.png",       100, 100, "round pink piggy-bank button (scale 1, painted at 25 x 25)", normalState<btnPiggy>},
        {"100btn_actdp_1.png",       100, 100, "piggy-bank button pressed", pressedState<btnPiggy>},
    };
    // clang-format on
    return table;
}

}  // namespace pictures
