#pragma once

// Every action and its factory in eng::act, for code that builds action scripts:
//   node->run(act::sequence(act::delay(0.5f), act::call([this] { initFailEvent(); })));
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseActions.h"
#include "engine/action/FadeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/JumpActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/ProgressActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/SkewActions.h"
#include "engine/action/Spawn.h"
#include "engine/action/Speed.h"
#include "engine/action/TintActions.h"
