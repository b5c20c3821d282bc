#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

// Session state that outlives one play scene: the design geometry, the scene counter and the
// fail-event memory of the process. Created on first use and never released.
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

    // Fail-event memory of the process.
    int failRecency[8][5][10];
    bool event310Shown = false;
    int event015Count = 0;
};
