/*
 * Each draw checks for a set source afresh, so a change takes effect at the next draw.
 */
#include "run/RunDraws.h"

#include "engine/core/Random.h"

#include <utility>

std::int32_t RunDraws::next() { return _source ? _source() : eng::Random::next(); }

void RunDraws::setSource(std::function<std::int32_t()> source) { _source = std::move(source); }
