#pragma once
// Every timed action in one include, for code that builds action chains.

#include "engine/actions/Animate.h"
#include "engine/actions/Bezier.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Jump.h"
#include "engine/actions/Move.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
