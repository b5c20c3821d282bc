/*
 * Draws small pictures that are kept as rows of characters. For a Mask, stamp turns each '#' into
 * a square of scale by scale pixels in one colour, and stampOutlined does so on a spare layer,
 * adds an edge and centres the result on a point. paint works alike with a colour per character.
 * The functions in icons return shared constant masks built on first use.
 */
#include "tools/assetgen/art/Icons.h"

#include <cstring>

namespace art {

// Measured on the first row alone, so the rows of a mask should be equally long: stampOutlined
// sizes its layer from this, and longer rows would be cut off.
int Mask::width() const {
    return rows.empty() ? 0 : static_cast<int>(std::strlen(rows[0]));
}

// x and y are the top-left corner. Other characters leave the canvas untouched, and squares
// replace what is under them, even with a translucent colour.
void stamp(Canvas& canvas, const Mask& mask, int x, int y, Rgba c, int scale) {
    for (int row = 0; row < mask.height(); ++row)
        for (int col = 0; mask.rows[row][col] != '\0'; ++col)
            if (mask.rows[row][col] == '#')
                canvas.fillRect(x + col * scale, y + row * scale, scale, scale, c);
}

void stampOutlined(Canvas& canvas, const Mask& mask, int cx, int cy, Rgba fill, Rgba edge,
                   int scale) {
    int w = mask.width() * scale, h = mask.height() * scale;
    // One spare pixel on each side leaves room for the edge, which stays one pixel wide at any
    // scale. The separate layer keeps art already on the canvas from being outlined too.
    Canvas layer(w + 2, h + 2);
    stamp(layer, mask, 1, 1, fill, scale);
    layer.outline(edge);
    // The extra - 1 makes up for the margin. A mask 9 wide covers cx - 4 to cx + 4; an even size
    // reaches one pixel further left or up, so 14 rows cover cy - 7 to cy + 6.
    canvas.blit(layer, cx - w / 2 - 1, cy - h / 2 - 1);
}

void paint(Canvas& canvas, std::initializer_list<const char*> rows,
           std::initializer_list<std::pair<char, Rgba>> colours, int x, int y, int scale) {
    int row = 0;
    for (const char* line : rows) {
        for (int col = 0; line[col] != '\0'; ++col) {
            // The first matching key wins. A character without a key, such as a filler dot, leaves
            // its square as it was.
            for (const auto& [key, colour] : colours) {
                if (key == line[col]) {
                    canvas.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
                    break;
                }
            }
        }
        ++row;
    }
}

namespace icons {

// clang-format off
const Mask& man() {
    // A local static is initialised once even if several threads call at the same time, and the
    // returned reference stays valid while the program runs. The other icons follow the same
    // pattern.
    static const Mask m{{
        "...###...",
        "..#####..",
        "..#####..",
        "...###...",
        ".........",
        "..#####..",
        ".#######.",
        "#.#####.#",
        "#.#####.#",
        "#.#####.#",
        "..##.##..",
        "..##.##..",
        "..##.##..",
        "..##.##..",
    }};
    return m;
}

// Has the same 9 by 14 size as man, so the two can be swapped without moving anything.
const Mask& woman() {
    static const Mask m{{
        "...###...",
        "..#####..",
        "..#####..",
        "...###...",
        ".........",
        "..#####..",
        ".#######.",
        "#.#####.#",
        "#.#####.#",
        "..#####..",
        ".#######.",
        "#########",
        "...#.#...",
        "...#.#...",
    }};
    return m;
}

const Mask& manSmall() {
    // Both small figures are 5 by 7, so they line up at the same position.
    static const Mask m{{".###.", ".###.", ".....", "#####", "#####", ".#.#.", ".#.#."}};
    return m;
}

const Mask& womanSmall() {
    static const Mask m{{".###.", ".###.", ".....", ".###.", "#####", "#####", ".#.#."}};
    return m;
}

const Mask& house() {
    // The odd width puts the tip of the roof in column 4, exactly on cx when centred.
    static const Mask m{{
        "....#....",
        "...###...",
        "..#####..",
        ".#######.",
        "#########",
        ".#######.",
        ".###.###.",
        ".###.###.",
    }};
    return m;
}

const Mask& share() {
    static const Mask m{{
        "....#....",
        "...###...",
        "..#.#.#..",
        "....#....",
        "#...#...#",
        "#.......#",
        "#########",
    }};
    return m;
}

const Mask& play() {
    static const Mask m{{"#....", "##...", "###..", "####.", "###..", "##...", "#...."}};
    return m;
}

const Mask& pause() {
    // As wide as play but one row shorter: centred at the same point, both begin at cy - 3, and
    // this one ends at cy + 2 instead of cy + 3.
    static const Mask m{{"##.##", "##.##", "##.##", "##.##", "##.##", "##.##"}};
    return m;
}

const Mask& speaker() {
    static const Mask m{{
        "...#.....",
        "..##..#..",
        "####...#.",
        "####.#.#.",
        "####...#.",
        "..##..#..",
        "...#.....",
    }};
    return m;
}

const Mask& note() {
    static const Mask m{{
        "..#####",
        "..#####",
        "..#...#",
        "..#...#",
        ".##..##",
        "###.###",
        "##..##.",
    }};
    return m;
}

const Mask& slash() {
    // A diagonal from corner to corner of a 7 by 7 square, the size of note, so it crosses that
    // icon fully when both are stamped at one position.
    static const Mask m{{
        "#......",
        ".#.....",
        "..#....",
        "...#...",
        "....#..",
        ".....#.",
        "......#",
    }};
    return m;
}

const Mask& trophy() {
    static const Mask m{{
        "#.#####.#",
        "#.#####.#",
        ".#######.",
        "..#####..",
        "...###...",
        "....#....",
        "..#####..",
        "..#####..",
    }};
    return m;
}

const Mask& star() {
    static const Mask m{{
        "...#...",
        "..###..",
        "#######",
        ".#####.",
        "..###..",
        ".##.##.",
        "#.....#",
    }};
    return m;
}

const Mask& heart() {
    static const Mask m{{".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."}};
    return m;
}

const Mask& cross() {
    static const Mask m{{"##...##", ".##.##.", "..###..", ".##.##.", "##...##"}};
    return m;
}

const Mask& check() {
    // Eight columns, an even width, so centred it covers cx - 4 to cx + 3.
    static const Mask m{{"......##", ".....##.", "##..##..", ".####...", "..##...."}};
    return m;
}

const Mask& backArrow() {
    static const Mask m{{"..#....", ".##....", "#######", ".##....", "..#...."}};
    return m;
}

const Mask& retry() {
    static const Mask m{{
        "..###.#",
        ".#...##",
        "#...###",
        "#......",
        "#.....#",
        ".#...#.",
        "..###..",
    }};
    return m;
}

const Mask& shuffle() {
    static const Mask m{{
        "......#..",
        "##...####",
        "..#.#..#.",
        "...#.....",
        "..#.#..#.",
        "##...####",
        "......#..",
    }};
    return m;
}

const Mask& grid() {
    // Four squares of 3 by 3 with a gap of one cell; the gap grows with the scale, so the
    // proportions hold.
    static const Mask m{{"###.###", "###.###", "###.###", ".......", "###.###", "###.###",
                         "###.###"}};
    return m;
}

const Mask& exclamation() {
    // The empty row parts the dot from the stroke. An outline around both fills that row at scale
    // 1, since it touches opaque pixels above and below.
    static const Mask m{{".##.", "####", "####", ".##.", ".##.", "....", ".##."}};
    return m;
}
// clang-format on

}  // namespace icons

}  // namespace art
