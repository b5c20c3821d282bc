#pragma once

// Hand-written armature files in the editor's exact layout, with the transforms they give worked
// out by hand in the tests that use them.

// Data version 1.6. A chain root -> arm -> hand, listed child first; the root is skewed and
// unevenly scaled. Sheet "chain0" holds arm.png (8 x 4), arm_alt.png (8 x 4) and hand.png
// (6 x 6).
//   wave:  the arm moves 4 right, grows to 1.5 wide and turns 0.4 rad clockwise over keys 0..10
//          with quad-in easing; one pass takes 10 frames (drTW) of an 11-frame timeline. The
//          hand (setup scale x 2) holds a key of scale x 1.5.
//   swap:  loops; one pass of 10 frames. The arm changes display and draw order at keys 4 and
//          8 and raises events "a", "b", "c" at keys 0, 4, 8; the hand
//          has no track.
//   pose:  a still pose (dr 0).
inline constexpr const char* kChainExportJson = R"({
  "content_scale": 1.0,
  "armature_data": [
    {
      "name": "Chain",
      "strVersion": "1.6.0.0",
      "version": 1.6,
      "bone_data": [
        {
          "name": "hand", "parent": "arm", "dI": 0,
          "x": 10.0, "y": 0.0, "z": 2, "cX": 2.0, "cY": 1.0, "kX": 0.0, "kY": 0.0,
          "arrow_x": 0.0, "arrow_y": 0.0, "effectbyskeleton": true,
          "display_data": [
            {
              "name": "hand.png", "displayType": 0,
              "skin_data": [{"x": 0.0, "y": 0.0, "cX": 1.0, "cY": 1.0, "kX": 0.0, "kY": 0.0}]
            }
          ]
        },
        {
          "name": "root", "parent": "", "dI": -1,
          "x": 100.0, "y": 50.0, "z": 0, "cX": 2.0, "cY": 1.0, "kX": 0.3, "kY": 0.1,
          "arrow_x": 0.0, "arrow_y": 0.0, "effectbyskeleton": true,
          "display_data": []
        },
        {
          "name": "arm", "parent": "root", "dI": 0,
          "x": 20.0, "y": 10.0, "z": 1, "cX": 1.0, "cY": 1.0, "kX": 0.5, "kY": -0.5,
          "arrow_x": 0.0, "arrow_y": 0.0, "effectbyskeleton": true,
          "display_data": [
            {
              "name": "arm.png", "displayType": 0,
              "skin_data": [{"x": 1.0, "y": 0.0, "cX": 1.0, "cY": 1.0, "kX": 0.0, "kY": 0.0}]
            },
            {
              "name": "arm_alt.png", "displayType": 0,
              "skin_data": [{"x": 0.0, "y": 0.0, "cX": 1.0, "cY": 1.0, "kX": 0.0, "kY": 0.0}]
            }
          ]
        }
      ]
    }
  ],
  "animation_data": [
    {
      "name": "Chain",
      "mov_data": [
        {
          "name": "wave", "dr": 11, "lp": false, "to": 0, "drTW": 10, "twE": 0, "sc": 1.0,
          "mov_bone_data": [
            {
              "name": "root", "dl": 0.0,
              "frame_data": [
                {"fi": 0, "dI": 0, "x": 0.0, "y": 0.0, "z": 0, "cX": 1.0, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true}
              ]
            },
            {
              "name": "arm", "dl": 0.0,
              "frame_data": [
                {"fi": 0, "dI": 0, "x": 0.0, "y": 0.0, "z": 0, "cX": 1.0, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 4, "tweenFrame": true},
                {"fi": 10, "dI": 0, "x": 4.0, "y": 0.0, "z": 0, "cX": 1.5, "cY": 1.0,
                 "kX": 0.4, "kY": -0.4, "twE": 0, "tweenFrame": true}
              ]
            },
            {
              "name": "hand", "dl": 0.0,
              "frame_data": [
                {"fi": 0, "dI": 0, "x": 0.0, "y": 0.0, "z": 0, "cX": 1.5, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true}
              ]
            }
          ]
        },
        {
          "name": "swap", "dr": 11, "lp": true, "to": 0, "drTW": 10, "twE": 0, "sc": 1.0,
          "mov_bone_data": [
            {
              "name": "arm", "dl": 0.0,
              "frame_data": [
                {"fi": 0, "dI": 0, "x": 0.0, "y": 0.0, "z": 0, "cX": 1.0, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true, "evt": "a"},
                {"fi": 4, "dI": 1, "x": 0.0, "y": 0.0, "z": 5, "cX": 1.0, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true, "evt": "b"},
                {"fi": 8, "dI": -1, "x": 0.0, "y": 0.0, "z": 5, "cX": 1.0, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true, "evt": "c"}
              ]
            },
            {
              "name": "root", "dl": 0.0,
              "frame_data": [
                {"fi": 0, "dI": 0, "x": 0.0, "y": 0.0, "z": 0, "cX": 1.0, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true}
              ]
            }
          ]
        },
        {
          "name": "pose", "dr": 0, "lp": false, "to": 0, "drTW": 0, "twE": 0, "sc": 1.0,
          "mov_bone_data": [
            {
              "name": "arm", "dl": 0.0,
              "frame_data": [
                {"fi": 0, "dI": 1, "x": 3.0, "y": 0.0, "z": 0, "cX": 1.0, "cY": 1.0,
                 "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true, "evt": "never"}
              ]
            }
          ]
        }
      ]
    }
  ],
  "texture_data": [
    {"name": "arm", "width": 8.0, "height": 4.0, "pX": 0.0, "pY": 0.5, "plistFile": ""},
    {"name": "arm_alt", "width": 8.0, "height": 4.0, "pX": 0.5, "pY": 0.5, "plistFile": ""},
    {
      "name": "hand", "width": 6.0, "height": 6.0, "pX": 0.5, "pY": 0.0, "plistFile": "",
      "contour_data": [
        {"vertex": [{"x": -3.0, "y": 0.0}, {"x": -3.0, "y": 6.0}, {"x": 3.0, "y": 6.0},
                    {"x": 3.0, "y": 0.0}]}
      ]
    }
  ],
  "config_file_path": ["chain0.plist"],
  "config_png_path": ["chain0.png"]
})";

// Data version 0.2 (keys with lengths "dr", absolute values, angles stored wrapped), content
// scale 0.5. A root (skewed, scale y 2) and a limb whose keys turn from 3.0 to -3.0 rad; sheet
// "legacy0" holds limb.png (4 x 4). Movement "swing" loops, 11 frames, one pass in 10.
inline constexpr const char* kLegacyExportJson = R"({
  "content_scale": 0.5,
  "armature_data": [
    {
      "name": "Legacy",
      "version": 0.2,
      "bone_data": [
        {
          "name": "root", "parent": "",
          "x": 40.0, "y": 20.0, "z": 0, "cX": 1.0, "cY": 2.0, "kX": 0.2, "kY": 0.0,
          "display_data": []
        },
        {
          "name": "limb", "parent": "root",
          "x": 10.0, "y": 0.0, "z": 3, "cX": 1.0, "cY": 1.0, "kX": 0.0, "kY": 0.0,
          "display_data": [
            {
              "name": "limb.png", "displayType": 0,
              "skin_data": [{"x": 0.0, "y": 0.0, "cX": 1.0, "cY": 1.0, "kX": 0.0, "kY": 0.0}]
            }
          ]
        }
      ]
    }
  ],
  "animation_data": [
    {
      "name": "Legacy",
      "mov_data": [
        {
          "name": "swing", "dr": 11, "lp": true, "to": 0, "drTW": 10, "twE": 0, "sc": 1.0,
          "mov_bone_data": [
            {
              "name": "root",
              "frame_data": [
                {"dr": 10, "dI": 0, "x": 40.0, "y": 20.0, "z": 0, "cX": 1.0, "cY": 2.0,
                 "kX": 0.2, "kY": 0.0}
              ]
            },
            {
              "name": "limb",
              "frame_data": [
                {"dr": 5, "dI": 0, "x": 8.0, "y": 0.0, "z": 5, "cX": 1.0, "cY": 1.0,
                 "kX": 3.0, "kY": -3.0, "evt": "up"},
                {"dr": 5, "dI": 0, "x": 8.0, "y": 0.0, "z": 5, "cX": 1.0, "cY": 1.0,
                 "kX": -3.0, "kY": 3.0}
              ]
            }
          ]
        }
      ]
    }
  ],
  "texture_data": [
    {"name": "limb", "width": 4.0, "height": 4.0, "pX": 0.5, "pY": 0.5}
  ],
  "config_file_path": "legacy0.plist"
})";
