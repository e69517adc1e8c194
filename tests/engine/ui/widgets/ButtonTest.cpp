/*
 * Sends touches and one key press to a single button and checks the sequence of events it reports.
 * Behind the button lies a node as large as the visible area with a listener of its own, so each
 * touch can be followed to one of two places: the button's event list or the record of what was
 * heard below. Most tests act through immediate touch helpers, while the once-a-frame test queues
 * its input and then runs a frame, since there the timing matters.
 */
#include "engine/ui/widgets/Button.h"

#include "tests/engine/input/InputTestSupport.h"

#include <gmock/gmock.h>

namespace eng::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::TouchEventType;

class ButtonTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        writePng("button.png", solidImage(40, 20, {255, 255, 255, 255}));
        Scene* scene = runScene();
        Node* below = Node::create();
        below->setContentSize(director().getVisibleSize());
        scene->addChild(below);
        // Its entries in heard are the proof that a touch got past the button, and their absence
        // the proof that it was swallowed.
        input().addTouchListener(recordingListener("below", true, false), below);
        button = ui::Button::create("button.png");
        button->setPosition(100, 100); // covers 80..120 x 90..110
        button->addTouchEventListener([this](ui::Widget*, TouchEventType type) { events.push_back(type); });
        scene->addChild(button);
    }

    ui::Button* button = nullptr;
    std::vector<TouchEventType> events;
};

TEST_F(ButtonTest, ReportsEndedOnlyForATouchThatEndsOverIt) {
    touchDown({100, 100});
    EXPECT_TRUE(button->isHighlighted());
    touchMove({105, 100});
    touchUp({105, 100});
    // This touch begins on the button but is lifted far outside it, with no move between, so
    // Canceled takes the place of Ended and no Moved is reported.
    touchDown({100, 100});
    touchUp({300, 300});
    EXPECT_THAT(events, ElementsAre(TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended,
                                    TouchEventType::Began, TouchEventType::Canceled));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ACancelledTouchDoesNothingButCancel) {
    touchDown({100, 100});
    // The cancel comes at a point over the button, so it is the kind of event and not the place
    // that rules out Ended.
    touchCancel({100, 100});
    EXPECT_THAT(events, ElementsAre(TouchEventType::Began, TouchEventType::Canceled));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, SwallowsTheTouchesItTakes) {
    tap({100, 100});
    EXPECT_THAT(heard, IsEmpty());
    tap({300, 300});
    EXPECT_THAT(heard, ElementsAre("below began", "below ended"));
}

TEST_F(ButtonTest, DisabledOrTouchOffItTakesNoTouch) {
    button->setEnabled(false);
    tap({100, 100});
    // Enabled again so that the second tap is turned away by the touch switch alone.
    button->setEnabled(true);
    button->setTouchEnabled(false);
    tap({100, 100});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("below began", "below ended", "below began", "below ended"));
}

// Two taps that reach the game in one frame press it once, and so do a key press between frames and the
// tap the next frame brings: they take effect in the same frame. A tap in a later frame presses it again.
TEST_F(ButtonTest, ItActsOnceAFrame) {
    // Queues whole taps without delivering them, then runs one frame, so that all of them take
    // effect together. Different finger numbers keep two taps apart within the frame.
    const auto tapsInTheNextFrame = [this](std::initializer_list<int> fingers) {
        for (int finger : fingers) {
            input().queueTouchBegan(finger, toWindowPixels({100, 100}));
            input().queueTouchEnded(finger, toWindowPixels({100, 100}));
        }
        runFrames(1);
    };
    tapsInTheNextFrame({1, 2});
    // The second tap is still taken and reports Began, but closes with Canceled, so a handler that
    // acts on Ended runs once.
    EXPECT_THAT(events, ElementsAre(TouchEventType::Began, TouchEventType::Ended, TouchEventType::Began,
                                    TouchEventType::Canceled));
    events.clear();
    // Reports Began and Ended at once, outside any frame, yet uses up the press of the coming
    // frame: the tap that follows is cancelled.
    button->pressByKey();
    tapsInTheNextFrame({1});
    EXPECT_THAT(events, ElementsAre(TouchEventType::Began, TouchEventType::Ended, TouchEventType::Began,
                                    TouchEventType::Canceled));
    events.clear();
    // A new frame has begun since the last press, so the same tap ends normally again.
    tapsInTheNextFrame({1});
    EXPECT_THAT(events, ElementsAre(TouchEventType::Began, TouchEventType::Ended));
}

} // namespace
} // namespace eng::test
