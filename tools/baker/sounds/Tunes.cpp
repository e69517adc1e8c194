#include "tools/baker/sounds/Tunes.h"

#include <initializer_list>

namespace baker::sound {

namespace {

using Line = std::vector<Note>;

Line joined(std::initializer_list<Line> parts) {
    Line all;
    for (const Line& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Line repeated(const Line& part, int times) {
    Line all;
    for (int i = 0; i < times; ++i) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// One bar of bass for each chord: root, fifth, third, fifth.
const Line G_BAR = {{43, 2}, {50, 2}, {47, 2}, {50, 2}};
const Line G_OVER_B_BAR = {{47, 2}, {50, 2}, {43, 2}, {50, 2}};
const Line E_MINOR_BAR = {{40, 2}, {47, 2}, {43, 2}, {47, 2}};
const Line C_BAR = {{36, 2}, {43, 2}, {40, 2}, {43, 2}};
const Line D_BAR = {{38, 2}, {45, 2}, {42, 2}, {45, 2}};
const Line A_MINOR_BAR = {{45, 2}, {52, 2}, {48, 2}, {52, 2}};

// The run's music, in G major at 150 beats per minute: five sections of 8 bars, 64 s before it repeats,
// so that a run does not hear the same bars over and over. The last bars lead back into the first.
Line runMelody() {
    const Line opening = {{79, 1}, {81, 1}, {83, 2}, {86, 2}, {83, 1}, {81, 1}, {79, 2}, {76, 2}, {78, 2},
                          {79, 2}, {81, 1}, {83, 1}, {84, 2}, {88, 2}, {86, 2}, {83, 2}, {81, 4}, {REST, 2}};
    const Line answer = {{79, 1}, {81, 1}, {83, 2}, {86, 2}, {88, 2}, {86, 1}, {84, 1},  {83, 2},
                         {81, 2}, {79, 2}, {81, 2}, {83, 2}, {78, 2}, {79, 6}, {REST, 4}};
    const Line higherAnswer = {{83, 1}, {84, 1}, {86, 2}, {88, 2}, {91, 2}, {88, 1}, {86, 1}, {84, 2},
                               {83, 2}, {81, 2}, {83, 2}, {86, 2}, {81, 2}, {78, 2}, {79, 6}, {REST, 2}};
    const Line minor = {{76, 2}, {79, 1}, {83, 1}, {81, 2}, {79, 2}, {78, 2}, {76, 2}, {74, 4}, {72, 2},
                        {76, 1}, {79, 1}, {78, 2}, {76, 2}, {74, 2}, {78, 2}, {81, 4}, {83, 2}, {81, 1},
                        {79, 1}, {78, 2}, {79, 2}, {81, 2}, {79, 1}, {78, 1}, {76, 4}, {72, 1}, {74, 1},
                        {76, 2}, {79, 2}, {81, 2}, {83, 2}, {81, 2}, {78, 4}};
    const Line bridge = {{84, 4}, {83, 2}, {81, 2}, {79, 4}, {74, 2}, {79, 2}, {81, 2}, {84, 2}, {83, 2},
                         {81, 2}, {78, 4}, {74, 4}, {76, 2}, {79, 2}, {84, 2}, {79, 2}, {83, 4}, {79, 4},
                         {81, 2}, {79, 2}, {78, 2}, {76, 2}, {78, 2}, {81, 2}, {86, 4}};
    const Line homeward = {{71, 2}, {74, 2}, {79, 4}, {78, 2}, {76, 2}, {71, 4}, {72, 2}, {76, 2},
                           {79, 2}, {84, 2}, {83, 4}, {81, 4}, {79, 1}, {78, 1}, {79, 2}, {83, 2},
                           {79, 2}, {76, 1}, {74, 1}, {76, 2}, {79, 2}, {76, 2}, {72, 2}, {76, 2},
                           {74, 2}, {78, 2}, {81, 4}, {78, 2}, {74, 2}};
    return joined({opening, answer, minor, opening, higherAnswer, bridge, homeward});
}

Line runBass() {
    const Line home = repeated(joined({G_BAR, C_BAR}), 4);
    const Line minor = joined({E_MINOR_BAR, D_BAR, C_BAR, D_BAR, E_MINOR_BAR, C_BAR, A_MINOR_BAR, D_BAR});
    const Line bridge = joined({C_BAR, G_BAR, A_MINOR_BAR, D_BAR, C_BAR, G_OVER_B_BAR, A_MINOR_BAR, D_BAR});
    const Line homeward = repeated(joined({G_BAR, E_MINOR_BAR, C_BAR, D_BAR}), 2);
    return joined({home, minor, home, bridge, homeward});
}

} // namespace

const std::vector<Tune>& tunes() {
    static const std::vector<Tune> all = {
        // C major, a skipping tune for the cover: 6 bars at 120 beats per minute, 12 s.
        {"music/sound_bg.mp3",
         120,
         Wave::Square,
         {{72, 2}, {76, 1}, {79, 1}, {76, 2}, {72, 2}, {74, 2}, {77, 1}, {81, 1}, {79, 4},
          {76, 2}, {79, 1}, {84, 1}, {83, 2}, {79, 2}, {77, 2}, {76, 2}, {74, 4}, {72, 2},
          {74, 1}, {76, 1}, {79, 2}, {76, 2}, {74, 2}, {71, 2}, {72, 4}},
         {{48, 2}, {55, 2}, {52, 2}, {55, 2}, {53, 2}, {57, 2}, {55, 2}, {50, 2}},
         true},
        {"music/sound_bggame.mp3", 150, Wave::Square, runMelody(), runBass(), true},
        // A minor, a gentle sea song for the intro: 46 eighths at 90 beats per minute, 15.3 s; its last
        // note rings on into its first.
        {"music/story/story.mp3",
         90,
         Wave::Triangle,
         {{69, 2},
          {72, 2},
          {76, 4},
          {74, 2},
          {72, 2},
          {71, 4},
          {69, 2},
          {71, 2},
          {72, 2},
          {74, 2},
          {76, 4},
          {77, 2},
          {76, 2},
          {74, 2},
          {72, 2},
          {71, 2},
          {72, 2},
          {69, 6}},
         {{45, 4}, {52, 4}, {41, 4}, {48, 4}, {43, 4}, {50, 4}},
         false},
    };
    return all;
}

} // namespace baker::sound
