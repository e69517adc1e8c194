/*
 * Finds the named effect or tune, renders it to samples and encodes them as MP3 when the name ends
 * in .mp3, otherwise as Ogg Vorbis. The list of names is gathered from the same two tables, so a
 * new entry there is both listed and bakeable.
 */
#include "tools/baker/sounds/SoundBook.h"

#include "tools/baker/sounds/AudioEncoders.h"
#include "tools/baker/sounds/Effects.h"
#include "tools/baker/sounds/Tunes.h"

#include <stdexcept>

namespace baker {

namespace {

sound::Sound synthesize(const std::string& name) {
    for (const sound::Effect& effect : sound::effects()) {
        if (effect.name == name) {
            return effect.make();
        }
    }
    for (const sound::Tune& tune : sound::tunes()) {
        if (tune.name == name) {
            return sound::playTune(tune);
        }
    }
    // Effects are searched before tunes, so an effect would win a shared name.
    throw std::runtime_error("no sound is made for " + name);
}

} // namespace

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    for (const sound::Effect& effect : sound::effects()) {
        names.push_back(effect.name);
    }
    for (const sound::Tune& tune : sound::tunes()) {
        names.push_back(tune.name);
    }
    return names;
}

std::string bakeSound(const std::string& name) {
    const sound::Sound sound = synthesize(name);
    return name.ends_with(".mp3") ? sound::encodeMp3(sound) : sound::encodeOggVorbis(sound);
}

} // namespace baker
