#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "engine/scene/TextLabel.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// One row of the weekly ranking table: a background by rank (gold, silver, bronze or plain), the
// rank and nickname, the country's flag and the score.
class RankTableCell : public eng::TableViewCell {
  public:
    static constexpr float kWidth = 544;
    static constexpr float kHeight = 96;
    // Characters of a nickname shown in a row; a longer name is cut and ends in "..".
    static constexpr size_t kNameChars = 14;
    // Width the name may take between the flag and the score; a wider one is squeezed.
    static constexpr float kNameRoom = 300;

    static eng::Ref<RankTableCell> create(const std::string& rank, int country,
                                          const std::string& nick, const std::string& score);
    bool init(const std::string& rank, int country, const std::string& nick,
              const std::string& score);
    void changeData(const std::string& rank, int country, const std::string& nick,
                    const std::string& score);

    // 1, 2 or 3 for the leading integer of the rank text, 0 for anything else.
    static int getRankIndex(const std::string& rank);
    // The flag for a country index: 0 to 3 as they are, anything else 4.
    static int getCCode(int country);
    // The digits of a text, in order, at most `limit` of them; "" when there are none.
    static std::string removeFromString(const std::string& text, size_t limit = 19);
    // "RANK NICK" as the row shows it.
    static std::string nameText(const std::string& rank, const std::string& nick);

    eng::Ref<eng::Sprite> background;
    eng::Ref<eng::Sprite> flag;
    eng::Ref<eng::Sprite> unit;
    eng::Ref<eng::AtlasLabel> scoreLabel;
    eng::Ref<eng::TextLabel> nameLabel;

  private:
    void showFlag(int country);
    void setName(const std::string& rank, const std::string& nick);

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
};
