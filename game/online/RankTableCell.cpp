/*
 * Builds one ranking row and refills it with other data. create leads to init, which makes the
 * sprites and labels; changeData then updates those same objects instead of making new ones. Both
 * paths go through setName, showFlag and getRankIndex, so a new row and a refilled one follow the
 * same rules. Parts whose pictures or labels could not be made are left out, and later updates
 * skip them.
 */
#include "game/online/RankTableCell.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/PixelArt.h"
#include "game/online/HostText.h"

namespace {

constexpr eng::Color3 kWhite{255, 255, 255};

std::string frameName(const char* pattern, int index) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, index);
    return name;
}

// "12,345" becomes "12345"; a text without digits becomes "0", so the row does not show a blank
// score.
std::string scoreDigits(const std::string& score) {
    std::string digits = RankTableCell::removeFromString(score);
    return digits.empty() ? "0" : digits;
}

}  // namespace

eng::Ref<RankTableCell> RankTableCell::create(const std::string& rank, int country,
                                              const std::string& nick, const std::string& score) {
    return eng::createWithInit<RankTableCell>(rank, country, nick, score);
}

// " 2nd" gives 2, while "12", "abc" and an empty text give 0. The cap keeps long digit runs from
// overflowing: "99999" goes 9, 99, 999, 1000, 1000, and no step exceeds 1000 * 10 + 9.
int RankTableCell::getRankIndex(const std::string& rank) {
    // The leading integer (after spaces); large values are capped, they only need to be "not
    // 1 to 3".
    size_t i = rank.find_first_not_of(' ');
    if (i == std::string::npos)
        return 0;
    int value = 0;
    bool any = false;
    for (; i < rank.size() && rank[i] >= '0' && rank[i] <= '9'; ++i) {
        value = std::min(value * 10 + (rank[i] - '0'), 1000);
        any = true;
    }
    return any && value >= 1 && value <= 3 ? value : 0;
}

int RankTableCell::getCCode(int country) {
    return country >= 0 && country <= 3 ? country : 4;
}

// Signs, separators and decimal points are dropped, not interpreted: "-1.5" becomes "15". The
// limit counts digits kept, not characters read.
std::string RankTableCell::removeFromString(const std::string& text, size_t limit) {
    std::string digits;
    for (char c : text) {
        if (digits.size() >= limit)
            break;
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits;
}

std::string RankTableCell::nameText(const std::string& rank, const std::string& nick) {
    const std::string shown = shortenText(nick, kNameChars);
    const std::string text = shortenText(rank, 5) + " " + shown;
    return text.empty() ? "-.-" : text;
}

bool RankTableCell::init(const std::string& rank, int country, const std::string& nick,
                         const std::string& score) {
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();

    // Used only when there is no background; otherwise the picture's width times 4 replaces it.
    // The score and unit are placed back from this right edge, at 474 and 514 for a width of 544.
    float width = kWidth;
    background = animation
                     ? animation->spriteFromAnimation(frameName("DEF-Rank%d", getRankIndex(rank)))
                     : nullptr;
    if (background) {
        g_alise(background.get());
        background->setScale(4);
        const eng::Size size = background->contentSize();
        width = size.width * 4;
        background->setPosition({width / 2, size.height});
        addChild(background);
    }

    scoreLabel = eng::AtlasLabel::create(scoreDigits(score), "font_score.png", 11, 15, '0');
    if (scoreLabel) {
        scoreLabel->setAnchorPoint({1, 0.5f});
        scoreLabel->setScale(3);
        scoreLabel->setPosition({width - 70, 14});
        addChild(scoreLabel, 30);
    }

    nameLabel = eng::TextLabel::create("", "Helvetica-Bold", 38);
    if (nameLabel) {
        nameLabel->setAnchorPoint({0, 0.5f});
        nameLabel->setPosition({95, 18});
        nameLabel->enableShadow({1.5f, -1}, 200, 0.5f);
        setName(rank, nick);
        nameLabel->setColor(kWhite);
        addChild(nameLabel, 3);
    }

    showFlag(country);

    unit = eng::Sprite::create("font_meter.png");
    if (unit) {
        g_alise(unit.get());
        unit->setScale(3);
        unit->setAnchorPoint({1, 0.5f});
        unit->setPosition({width - 30, 14});
        addChild(unit, 5);
    }
    return true;
}

void RankTableCell::setName(const std::string& rank, const std::string& nick) {
    if (!nameLabel)
        return;
    nameLabel->setString(nameText(rank, nick));
    // Undoes the squeeze left by an earlier, longer name. A text 400 wide is then scaled to 300 /
    // 400 = 0.75, and one of 300 or less stays at 1.
    nameLabel->setScaleX(1);
    const float width = nameLabel->contentSize().width;
    if (width > kNameRoom)
        nameLabel->setScaleX(kNameRoom / width);
}

void RankTableCell::showFlag(int country) {
    const std::string name = frameName("DEF-Flag%d", getCCode(country));
    if (!animation)
        return;
    // Tests whether the flag's animation exists. If it does not, the row keeps the flag it already
    // had, or none.
    const std::optional<std::string> first = animation->getFirstFrame(name);
    if (!first)
        return;
    if (!flag) {
        flag = animation->spriteFromAnimation(name);
        if (!flag)
            return;
        g_alise(flag.get());
        flag->setPosition({44, 16});
        addChild(flag);
        return;
    }
    // For an existing flag only the picture is swapped: the temporary sprite supplies its frame,
    // and the flag keeps its position and place among the children.
    if (eng::Ref<eng::Sprite> shown = animation->spriteFromAnimation(name)) {
        if (eng::SpriteFrame* frame = shown->displayFrame())
            flag->setDisplayFrame(eng::Ref<eng::SpriteFrame>(frame));
    }
}

// Positions set by init are not worked out again, so the score and unit stay where the first
// background's width put them. An empty rank is logged but still drawn, with background index 0.
void RankTableCell::changeData(const std::string& rank, int country, const std::string& nick,
                               const std::string& score) {
    setName(rank, nick);
    if (scoreLabel)
        scoreLabel->setString(scoreDigits(score));
    if (rank.empty())
        eng::log("RANK IS NIL");
    if (background && animation) {
        if (eng::Ref<eng::Animate> look =
                animation->getAnimate(frameName("DEF-Rank%d", getRankIndex(rank)), 1)) {
            // Stops the previous rank's look before the new one runs, so that two animations do
            // not both set the background's picture.
            background->stopAllActions();
            background->run(look);
        }
    }
    showFlag(country);
}
