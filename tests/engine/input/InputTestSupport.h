#pragma once
// Touches fed the way the platform feeds them (window pixels, origin top left), each followed by one
// director frame so the input step dispatches it; and a log of what listeners heard.

#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <string>
#include <vector>

namespace eng::test {

class InputTest : public RenderTest {
protected:
    static Vec2 toWindowPixels(Vec2 design) {
        return Director::getInstance()->getScreenShape().toWindow(design);
    }
    void touchDown(Vec2 at, int id = 1) {
        feed([&] { input().queueTouchBegan(id, toWindowPixels(at)); });
    }
    void touchMove(Vec2 to, int id = 1) {
        feed([&] { input().queueTouchMoved(id, toWindowPixels(to)); });
    }
    void touchUp(Vec2 at, int id = 1) {
        feed([&] { input().queueTouchEnded(id, toWindowPixels(at)); });
    }
    void touchCancel(Vec2 at, int id = 1) {
        feed([&] { input().queueTouchCancelled(id, toWindowPixels(at)); });
    }
    void tap(Vec2 at) {
        touchDown(at);
        touchUp(at);
    }

    static InputDispatcher& input() { return *InputDispatcher::getInstance(); }

    // A listener that writes "<name> began/moved/ended/cancelled" into heard and claims when told to.
    TouchListener* recordingListener(const std::string& name, bool claims, bool swallows) {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        listener->onBegan = [this, name, claims](Touch*) {
            heard.push_back(name + " began");
            return claims;
        };
        listener->onMoved = [this, name](Touch*) { heard.push_back(name + " moved"); };
        listener->onEnded = [this, name](Touch*) { heard.push_back(name + " ended"); };
        listener->onCancelled = [this, name](Touch*) { heard.push_back(name + " cancelled"); };
        return listener;
    }

    std::vector<std::string> heard;

private:
    template <class Queue> void feed(Queue queue) {
        queue();
        runFrames(1);
    }
};

} // namespace eng::test
