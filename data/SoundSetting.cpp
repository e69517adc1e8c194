/*
 * Passes the saved sound flag on to the audio engine; toggle stores the flipped flag before
 * calling apply, which reads it back from SpriteData.
 */
#include "data/SoundSetting.h"

#include "data/SpriteData.h"
#include "engine/services/Audio.h"

namespace SoundSetting {

void apply() {
    const bool on = SpriteData::sharedSpriteData()->getSound();
    eng::Audio::getInstance().setEffectsEnabled(on);
    eng::Audio::getInstance().setMusicMuted(!on);
}

bool toggle() {
    SpriteData* saved = SpriteData::sharedSpriteData();
    const bool on = !saved->getSound();
    saved->setSound(on);
    saved->flush();
    apply();
    return on;
}

} // namespace SoundSetting
