#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/FrameQuad.h"
#include "engine/data/Value.h"

namespace eng {

// One frame entry of a sheet property list, read into geometry.
struct SheetFrame {
    FrameGeometry geometry;
    std::vector<std::string> aliases;  // further names of the same frame (format 3)
};

// A frame's name in log lines: "NAME of SHEET", spelled out only when a line is written.
struct FrameLabel {
    std::string_view name, sheet;
    std::string text() const;
};

// Reads the frame dictionary of a sheet of the given metadata format (0 to 3). The keys present
// decide when they disagree with the format: "textureRect" reads format 3, "frame" formats 1/2,
// "x" format 0. A malformed string reads as zeros with a warning naming `where`; a frame without
// a rectangle, with a rectangle of no area, or with a number that is not finite or lies beyond
// any picture (more than 2^20 in size) gives no value (also warned).
std::optional<SheetFrame> readSheetFrame(const Value& frame, int format, const FrameLabel& where);

}  // namespace eng
