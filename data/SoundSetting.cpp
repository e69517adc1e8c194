#include "data/SoundSetting.h"

#include "data/SpriteData.h"
#include "engine/services/Audio.h"

namespace SoundSetting {

void applyToEffects() {
    eng::Audio::getInstance().setEffectsEnabled(SpriteData::sharedSpriteData()->getSound());
}

} // namespace SoundSetting
