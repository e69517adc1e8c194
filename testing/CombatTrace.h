#pragma once
// The fights of the frame just run as trace keys, shared by the per-frame trace and the event log:
// "kills" [{kind, by}] and, only on the frame of a hurt, "hurt" {result, kind}.

#include "run/CombatRecord.h"
#include "testing/TraceLine.h"

void describeKills(TraceLine& line, const CombatRecord& record);
// Writes nothing when the frame had no hurt.
void describeHurt(TraceLine& line, const CombatRecord& record);
