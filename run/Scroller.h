#pragma once
// The scrolling of a run: the far background that crawls with the progress bar, the two ground tiles that
// scroll at the run's speed and wrap by a fixed stride, the one change of scenery, and the ground-bound
// monsters that slide in with the ground. It owns the scroll speed the super forms change.
//
// The scenery is a state machine (_SceneryPhase). The first far background crawls one unit every few
// frames; when its right edge reaches the screen's, the join picture and the second background are laid to
// its right and all three slide at ground speed while the ground stops wrapping; the frame the old
// background has gone the ground switches to the second scenery's; once the join picture has gone too the
// second background crawls on to its end. During a boss the far background and the progress stand still.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "run/GameTypes.h"
#include "run/RunField.h"
#include "run/RunHud.h"

#include <array>

enum _SceneryPhase {
    SCENERY_FIRST,         // the first far background crawls, and the progress bar with it
    SCENERY_CHANGE_BEGINS, // the change started this frame: the ground lines up under the pictures to come
    SCENERY_OLD_LEAVING,   // the old background, the join picture and the second slide at ground speed
    SCENERY_GROUND_SWITCH, // the old background has just gone: the ground switches to the second scenery's
    SCENERY_JOIN_LEAVING,  // the join picture and the second background slide on until the join has gone
    SCENERY_SECOND,        // the second far background crawls to its end
};

class Scroller {
public:
    static constexpr float RUNNING_SCROLL_SPEED = 6;
    static constexpr float RIDING_SCROLL_SPEED = 10;

    Scroller(eng::Node& layer, RunField& field, RunHud& hud);
    Scroller(const Scroller&) = delete;
    Scroller& operator=(const Scroller&) = delete;

    // The far background and the two ground tiles. A second call builds a second set that is the one
    // scrolled; the first stays unmoved underneath and shows through gaps, as during the change.
    void initBackgroud();
    // Frames between two one-unit steps of the far background.
    void setBgScrollPeriod(unsigned frames) { _bgScrollPeriod = frames; }
    unsigned getBgScrollPeriod() const { return _bgScrollPeriod; }

    // One frame of the far background and the ground. `frameCount` is the run's frame, `bossPresent` says
    // a boss exists (on show or waiting).
    void moveBackGround(unsigned frameCount, bool bossPresent);
    // Ground-bound monsters move with the ground (deer a little faster) and leave once off screen.
    void moveSprite();

    // Design units a frame: the running speed, or the riding one during a beetle or deer ride.
    float getScrollSpeed() const { return _scrollSpeed; }
    void setScrollSpeed(float speed) { _scrollSpeed = speed; }
    _GameSceneType getGameScene() const { return _gameScene; }
    void setGameScene(_GameSceneType scene) { _gameScene = scene; }
    _SceneryPhase getSceneryPhase() const { return _phase; }
    // The spawner brings nothing while the old background and the join picture slide through.
    bool keepsFieldEmpty() const;

    // The two ground tiles, first and second; the far backgrounds, first, join and second (null once gone
    // or when a picture is missing).
    std::array<eng::Sprite*, 2> getGroundTiles() const { return {_ground1.get(), _ground2.get()}; }
    std::array<eng::Sprite*, 3> getFarBackgrounds() const {
        return {_background.get(), _middleBackground.get(), _background1.get()};
    }

private:
    // The far background's part of a frame: its crawl, the progress bar and the change of scenery.
    void moveBg(unsigned frameCount, bool bossPresent);
    void crawlFirstBackground();
    void crawlSecondBackground();
    void beginChange();
    void slideChange();
    void lineUpGround();
    void switchGround();
    void wrapGround();
    // Moves `picture` left at ground speed and takes it off the layer once its right edge has passed the
    // screen's left edge; false when it has gone (or never was).
    bool slideOff(eng::RefPtr<eng::Sprite>& picture);
    void showProgress(const eng::Sprite& picture);
    eng::Sprite* addPicture(const char* fileName, float x, int zOrder);

    eng::Node& _layer;
    RunField& _field;
    RunHud& _hud;
    _SceneryPhase _phase = SCENERY_FIRST;
    _GameSceneType _gameScene = GAME_SCENE_FIRST;
    float _scrollSpeed = RUNNING_SCROLL_SPEED;
    unsigned _bgScrollPeriod = 1;
    eng::RefPtr<eng::Sprite> _background;
    eng::RefPtr<eng::Sprite> _middleBackground;
    eng::RefPtr<eng::Sprite> _background1;
    eng::RefPtr<eng::Sprite> _ground1;
    eng::RefPtr<eng::Sprite> _ground2;
};
