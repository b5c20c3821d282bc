/*
 * Turns an ArmatureFile into the text of the editor's JSON file. exportJson goes through bones,
 * movements and textures in that order and hands each to a put function, which appends to one
 * shared JsonText. That object adds commas, line breaks and indents, so opens and closes have to
 * pair up, and a value inside a bracket needs a key or item call before it. Values arrive as
 * finished JSON text from helpers such as real and text; short objects come whole from flat.
 */
#include "tools/assetgen/armature/ExportJsonWriter.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <numbers>
#include <utility>

namespace armature {

namespace {

// Rounded so that the files stay short and the same on every machine; reals keep their point.
std::string real(double v) {
    // Four decimals are kept: 1.23456 becomes 1.2346.
    double r = std::round(v * 10000.0) / 10000.0;
    // A small negative such as -0.00001 rounds to -0.0, which compares equal to 0 and is replaced
    // by plain zero.
    if (r == 0)
        r = 0;  // no "-0.0"
    char buf[32];
    // to_chars ignores the locale and gives the shortest text that reads back as the same double,
    // so the decimal mark is a point on any machine. The longest such text has 24 characters and
    // fits the buffer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, r);
    std::string s(buf, ec == std::errc() ? end : buf);
    // A whole number comes out bare, so 3 becomes "3.0". Large round values may come in exponent
    // form, such as 1e+05, which is already a real and must not get ".0" appended.
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

// Rounding happens after the conversion: 90 degrees gives 1.5708. Callers negate the angle
// themselves for the second skew value.
std::string radians(double degreesClockwise) {
    return real(degreesClockwise * std::numbers::pi / 180.0);
}

// dump adds the quotes and escapes quotes, backslashes and control characters. It throws if the
// string is not valid UTF-8.
std::string text(const std::string& s) {
    return nlohmann::json(s).dump();
}

// A list of one string. Built by appending: a chain of operator+ trips a false -Wrestrict in
// GCC 12.
std::string list(const std::string& s) {
    std::string out(1, '[');
    out += text(s);
    out += ']';
    return out;
}

std::string integer(int v) {
    return std::to_string(v);
}

std::string boolean(bool v) {
    return v ? "true" : "false";
}

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

// An object of plain values on one line: a key, a skin, a vertex.
std::string flat(Fields fields) {
    // Keys and values go in as they are, without escaping, so a string value has to pass through
    // text first.
    std::string s = "{";
    bool first = true;
    for (const auto& [key, value] : fields) {
        if (!first)
            s += ',';
        first = false;
        s += '"';
        s += key;
        s += "\":";
        s += value;
    }
    s += '}';
    return s;
}

// The file's text, pretty-printed one member a line with an indent of one space per level;
// lists of plain values are written whole with `flat`.
class JsonText {
  public:
    // The new level starts as true, meaning that nothing has been written in it yet.
    void open(char bracket) {
        out_ += bracket;
        firsts_.push_back(true);
    }
    // The level is popped before the indent is written, so the closing bracket lines up with the
    // line that opened it. An empty list or object closes on the same line, as "[]".
    void close(char bracket) {
        bool empty = firsts_.back();
        firsts_.pop_back();
        if (!empty) {
            out_ += '\n';
            out_.append(firsts_.size(), ' ');
        }
        out_ += bracket;
    }
    // Starts the next member of the open object.
    void key(const char* name) {
        next();
        out_ += '"';
        out_ += name;
        out_ += "\": ";
    }
    // Starts the next item of the open list.
    void item() { next(); }
    void value(const std::string& v) { out_ += v; }
    void member(const char* name, const std::string& v) {
        key(name);
        value(v);
    }
    // Moves the text out, so this has to be the last call on the object.
    std::string take() { return std::move(out_) + "\n"; }

  private:
    // Puts a comma before every member but the first of its level, then starts an indented line.
    // At least one bracket has to be open, since the state of the innermost level is read.
    void next() {
        if (!firsts_.back())
            out_ += ',';
        firsts_.back() = false;
        out_ += '\n';
        out_.append(firsts_.size(), ' ');
    }
    std::string out_;
    // One entry per open bracket, innermost last. Its size is also the indent in spaces.
    std::vector<bool> firsts_;
};

// Writes the position alone, because a bone has its z between the position and the scales.
void putTransform(JsonText& j, const Transform& t) {
    j.member("x", real(t.x));
    j.member("y", real(t.y));
}

void putScaleAndAngles(JsonText& j, const Transform& t) {
    j.member("cX", real(t.sx));
    j.member("cY", real(t.sy));
    j.member("kX", radians(t.rot));
    j.member("kY", radians(-t.rot));
}

void putBone(JsonText& j, const BoneData& b) {
    j.open('{');
    j.member("name", text(b.name));
    j.member("parent", text(b.parent));
    // The index counts into display_data below, so displays have to be written in the order they
    // have in the bone.
    j.member("dI", integer(b.setupDisplay));
    putTransform(j, b.setup);
    j.member("z", integer(b.z));
    putScaleAndAngles(j, b.setup);
    j.key("display_data");
    j.open('[');
    for (const Display& d : b.displays) {
        j.item();
        j.open('{');
        j.member("name", text(d.frame));
        j.member("displayType", "0");
        j.key("skin_data");
        // The skin is a list that holds exactly one transform.
        j.open('[');
        j.item();
        const Transform& s = d.skin;
        j.value(flat({{"x", real(s.x)},
                      {"y", real(s.y)},
                      {"cX", real(s.sx)},
                      {"cY", real(s.sy)},
                      {"kX", radians(s.rot)},
                      {"kY", radians(-s.rot)}}));
        j.close(']');
        j.close('}');
    }
    j.close(']');
    j.close('}');
}

std::string keyText(const KeyFrame& k) {
    std::string s = flat({{"fi", integer(k.fi)},
                          {"dI", integer(k.display)},
                          {"x", real(k.t.x)},
                          {"y", real(k.t.y)},
                          {"z", "0"},  // draw orders stay as the bones set them
                          {"cX", real(k.t.sx)},
                          {"cY", real(k.t.sy)},
                          {"kX", radians(k.t.rot)},
                          {"kY", radians(-k.t.rot)},
                          {"twE", integer(k.ease)},
                          {"tweenFrame", boolean(k.tween)}});
    if (!k.tint)
        return s;
    // Drops the closing brace of the finished object so that the colour can be added as a last
    // member: {"fi":0,...} becomes {"fi":0,...,"color":{...}}. A key without a tint has no such
    // member.
    s.pop_back();
    s += ",\"color\":";
    s += flat({{"a", integer(k.tint->a)},
               {"r", integer(k.tint->r)},
               {"g", integer(k.tint->g)},
               {"b", integer(k.tint->b)}});
    return s + "}";
}

void putMovement(JsonText& j, const MovementData& m) {
    j.open('{');
    j.member("name", text(m.name));
    // The timeline's length goes out twice, here and as drTW, so both have to come from the same
    // value.
    j.member("dr", integer(m.frames));
    j.member("lp", boolean(m.loop));
    j.member("to", integer(m.blendFrames));
    j.member("drTW", integer(m.frames));
    // The movement itself is written with linear easing; the easing of single segments is in the
    // keys.
    j.member("twE", "0");
    j.member("sc", real(m.speed));
    j.key("mov_bone_data");
    j.open('[');
    for (const Track& t : m.tracks) {
        j.item();
        j.open('{');
        j.member("name", text(t.bone));
        j.member("dl", "0.0");
        j.key("frame_data");
        j.open('[');
        for (const KeyFrame& k : t.keys) {
            j.item();
            j.value(keyText(k));
        }
        j.close(']');
        j.close('}');
    }
    j.close(']');
    j.close('}');
}

void putTexture(JsonText& j, const TextureData& t) {
    // A picture without collision polygons fits on one line and has no contour_data. The members
    // before contour_data are the same in both branches, so a change to one belongs in the other
    // too.
    if (t.contours.empty()) {
        j.value(flat({{"name", text(t.name)},
                      {"width", real(t.width)},
                      {"height", real(t.height)},
                      {"pX", real(t.pivotX)},
                      {"pY", real(t.pivotY)},
                      {"plistFile", "\"\""}}));
        return;
    }
    j.open('{');
    j.member("name", text(t.name));
    j.member("width", real(t.width));
    j.member("height", real(t.height));
    j.member("pX", real(t.pivotX));
    j.member("pY", real(t.pivotY));
    j.member("plistFile", "\"\"");
    j.key("contour_data");
    j.open('[');
    for (const std::vector<Vertex>& c : t.contours) {
        j.item();
        j.open('{');
        j.key("vertex");
        j.open('[');
        for (const Vertex& v : c) {
            j.item();
            j.value(flat({{"x", real(v.x)}, {"y", real(v.y)}}));
        }
        j.close(']');
        j.close('}');
    }
    j.close(']');
    j.close('}');
}

}  // namespace

std::string exportJson(const ArmatureFile& file, const std::string& sheetBase) {
    JsonText j;
    j.open('{');
    j.member("content_scale", "1.0");
    j.key("armature_data");
    j.open('[');
    j.item();
    j.open('{');
    // The same name is written again under animation_data, which ties the movements to this
    // armature.
    j.member("name", text(file.name));
    j.member("strVersion", "\"1.6.0.0\"");
    j.member("version", "1.6");
    j.key("bone_data");
    j.open('[');
    for (const BoneData& b : file.bones) {
        j.item();
        putBone(j, b);
    }
    j.close(']');
    j.close('}');
    j.close(']');
    j.key("animation_data");
    j.open('[');
    j.item();
    j.open('{');
    j.member("name", text(file.name));
    j.key("mov_data");
    j.open('[');
    for (const MovementData& m : file.movements) {
        j.item();
        putMovement(j, m);
    }
    j.close(']');
    j.close('}');
    j.close(']');
    j.key("texture_data");
    j.open('[');
    for (const TextureData& t : file.textures) {
        j.item();
        putTexture(j, t);
    }
    j.close(']');
    // Each path is a list of one file name relative to this file: with the base "door0" it reads
    // ["door0.plist"].
    j.member("config_file_path", list(sheetBase + ".plist"));
    j.member("config_png_path", list(sheetBase + ".png"));
    j.close('}');
    return j.take();
}

}  // namespace armature
