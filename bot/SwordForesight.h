#pragma once
// What a player learns of the princess boss by watching her throw: she shows at the right of the field, and
// a fixed time later her sword flies at the ground from beside her, always the same way. Once the bot has
// seen one throw, it expects the next sword while she stands ready, as a thing on the sword's track that
// reaches her side when the sword would leave it, so that its plans leave room for the jump it will need.

#include "bot/TrackedThing.h"
#include "testing/FieldView.h"

#include <optional>

namespace bot {

class SwordForesight {
public:
    // After each view of a run in play.
    void see(const FieldView& view);
    // The sword it expects, while the princess stands ready and none flies yet.
    std::optional<TrackedThing> expected() const;

private:
    // A throw as seen: where the sword starts from her, its blade, its speed and when it comes.
    struct Lesson {
        float fromHerLeft = 0;
        eng::Rect blade;
        float speed = 0;
        int framesAfterShowing = 0;
        bool knowsSpeed = false;
    };
    void learnFrom(const eng::Rect& sword);

    std::optional<Lesson> _lesson;
    // The princess where she shows now, and for how many views she has; nothing while she is away.
    std::optional<eng::Rect> _princess;
    int _princessViews = 0;
    // Her place when she last showed, to learn from a sword thrown as she went.
    std::optional<eng::Rect> _lastPrincess;
    int _lastPrincessViews = 0;
    std::optional<eng::Rect> _sword;
};

} // namespace bot
