#pragma once
// The intro between the cover and the first runs, a cut-scene on one-shot timers: the heroine swims
// across the sea (Swim, with the story music, at 1.1 s), reaches a beach as a mermaid (16.1 s), a boss
// swoops down and carries her off (26.1 s, bossDown a second later), she cries for help (38.1 s) and comes
// back as a running heroine (40.1 s); at 46.1 s, or at once on the skip button, Jump hands over to a new
// game session through a 0.8 s tiled fade. Three caption rows at the top scroll up once a second when the
// caption clock passes the next threshold. The back key does nothing here.
//
// Positions follow the visible size (W x H): the scene is laid out on whatever screen shape it meets.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyListener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Widget.h"

#include <array>

class QZNLayer : public eng::Layer {
public:
    // A new scene holding QZNLayer::create(value); the value is not read.
    static eng::Scene* createScene(int value);
    static QZNLayer* create(int value);
    // Fails only when the layer cannot initialise; a missing picture or frame leaves its place empty.
    bool init(int value);

    // The timed steps, each run once by its timer.
    void Swim(float dt);
    void showBeach(float dt);
    void showBoss(float dt);
    // Called by the boss's flight once it reaches the mermaid: it carries her off.
    void bossDown();
    void showHelp(float dt);
    void showHero(float dt);
    // Hands over to a new game session, once: the end of the intro, and the skip button.
    void Jump(float dt);
    // The caption timer, every second.
    void showtips(float dt);

    virtual bool getIsJumped() { return isJumped; }
    virtual eng::Sprite* getSwimmer() { return swimmer.get(); }
    virtual eng::Sprite* getBeachBg() { return beachBg.get(); }
    virtual eng::Sprite* getMermaid() { return mermaid.get(); }
    // Row 0 is the top row.
    virtual eng::Sprite* getTipSprite(int row) { return tipSprites.at(static_cast<std::size_t>(row)).get(); }
    virtual int getTipIndex() { return tipIndex; }
    virtual eng::Sprite* getBoss() { return boss.get(); }
    virtual eng::Sprite* getHeroine() { return heroine.get(); }

    static constexpr const char* SKIP_PICTURE = "ui/story/ui-btnendGameNormal.png";
    static constexpr const char* SKIP_PRESSED_PICTURE = "ui/story/ui-btnendgameSelected.png";
    static constexpr int SKIP_TAG = 103;
    static constexpr const char* STORY_MUSIC = "music/story/story.mp3";
    static constexpr const char* CRY_SOUND = "music/story/cry.mp3";
    static constexpr const char* HERO_SOUND = "music/story/daxia.mp3";
    static constexpr const char* CAPTION_FORMAT = "ui/story/tips/t%i.png";
    static constexpr const char* MERMAID_FORMAT = "ui/story/yu%i.png";

    static constexpr float SWIM_SECONDS = 1.1f;
    static constexpr float BEACH_SECONDS = 16.1f;
    static constexpr float BOSS_SECONDS = 26.1f;
    static constexpr float HELP_SECONDS = 38.1f;
    static constexpr float HERO_SECONDS = 40.1f;
    static constexpr float SECONDS_SHOWN = 46.1f;
    static constexpr float FADE_SECONDS = 0.8f;
    // The caption clock's value (in seconds) past which each caption gives way to the next.
    static constexpr std::array<int, 10> TIP_THRESHOLDS = {0, 5, 9, 12, 17, 20, 26, 30, 34, 38};

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using eng::Layer::init;
    ~QZNLayer() override = default;

private:
    void addSkipButton();
    void addSwimmer();
    void addCaptionRows();
    void scheduleSteps();
    // Where the mermaid sits, and where the boss and the heroine come down from above her.
    eng::Vec2 mermaidPlace() const;
    eng::Vec2 aboveTheMermaid() const;
    void showTip(int row, int picture, float scale);
    void skipBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // The intro's key listener: every key is heard and does nothing (the back key included).
    void ignoreKey(eng::KeyCode) {}

    bool isJumped = false;
    eng::RefPtr<eng::Sprite> swimmer;
    eng::RefPtr<eng::Sprite> beachBg;
    eng::RefPtr<eng::Sprite> mermaid;
    std::array<eng::RefPtr<eng::Sprite>, 3> tipSprites;
    std::array<float, 3> tipRowY{};
    int tipIndex = 0;
    int tipClock = 0;
    bool tipsDirty = true;
    eng::RefPtr<eng::Sprite> boss;
    eng::RefPtr<eng::Sprite> heroine;
};
