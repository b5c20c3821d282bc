#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "game/data/RankData.h"

class Hero;

// Session state that outlives one play scene: the design geometry, the pooled queue
// characters, the scene counter and the fail-event memory of the process. Created on first use and
// never released.
class GNGameInfo : public eng::Object {
  public:
    static GNGameInfo* _gameInfo;
    static GNGameInfo* sharedGameInfo();
    static eng::Ref<GNGameInfo> create();

    ~GNGameInfo() override;
    bool init();
    // Called by every play-scene creation with false.
    void initVariable(bool full);

    float designWidth = 0, designHeight = 0;
    eng::Vec2 center;
    float scaleX = 1, scaleY = 1;
    // Raised by one for every play scene, so the first scene of the process sees 0.
    int sceneCounter = -1;
    // While set, the frame loop does not add to the play time.
    bool isPlayTimeHeld = false;
    int resultsCounter = 0;

    // The queue characters, kept across play scenes: 8 of line A, 8 of line B, 17 others.
    static constexpr int kLineSize = 8;
    static constexpr int kOthersSize = 17;
    eng::Ref<Hero> heroLineA[kLineSize];
    eng::Ref<Hero> heroLineB[kLineSize];
    eng::Ref<Hero> heroOthers[kOthersSize];
    // Set while the pooled characters are out of every scene, each with one extra reference
    // taken by the scene restart; the next queue set-up gives those references back.
    bool isPoolDetached = false;
    // Takes the pooled characters out of the play scene they are in, one extra reference each.
    // The results screen's way home logs each one's reference counts as it leaves
    // ("Fin BASIC" for the two lines side by side, "Fin OTHER" for the others).
    enum class PoolLog { Quiet, Counts };
    void detachHeroPool(PoolLog log = PoolLog::Quiet);
    // Drops every pooled character (from its scene too) and empties the pool.
    void releaseHeroPool();

    // The weekly ranking: the rows being received, and the list the ranking table shows. The
    // receiving list ends top row last once complete (the table draws the last entry on top).
    std::vector<RankData> rankReceiving;
    // Set once a row of the ranking being received was dropped for want of room.
    bool isRankReceivingFull = false;
    std::vector<RankData> rankShown;

    // Fail-event memory of the process.
    int failRecency[8][5][10];
    bool event310Shown = false;
    int event015Count = 0;
};
