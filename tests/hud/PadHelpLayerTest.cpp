/*
 * Shows a PadHelpLayer above a layer that counts touches, and checks that one tap takes the help
 * away without being heard beneath it. The scene doubles as the PadHelpOwner, so closing runs
 * through closeHelp(), after which the test sees a null help pointer. Taps are queued with the
 * dispatcher, and frames are run after each half.
 */
#include "hud/PadHelpLayer.h"

#include "engine/input/InputDispatcher.h"
#include "hud/PadHelpOwner.h"
#include "tests/support/EngineTest.h"

namespace {

// A screen that shows the overlay over a layer of its own that counts the touches it hears.
class HelpScreen : public eng::Scene, public PadHelpOwner {
public:
    static HelpScreen* create() { return eng::createAndInit<HelpScreen>(); }
    bool init() override {
        if (!eng::Scene::init()) {
            return false;
        }
        eng::Layer* beneath = eng::Layer::create();
        beneath->setTouchEnabled(true);
        eng::TouchListener* listener = eng::TouchListener::create();
        // The increment comes before the comparison, so the callback returns true from the first
        // touch on (1 > 0).
        listener->onBegan = [this](eng::Touch*) { return ++touchesBeneath > 0; };
        eng::InputDispatcher::getInstance()->addTouchListener(listener, beneath);
        addChild(beneath, 1);
        help = PadHelpLayer::create();
        addChild(help.get(), 2);
        return true;
    }
    void closeHelp() override {
        // The child is removed first because the call still needs the pointer that the next line
        // clears.
        removeChild(help.get(), true);
        help = nullptr;
    }

    eng::RefPtr<PadHelpLayer> help;
    int touchesBeneath = 0;
};

class PadHelpLayerTest : public EngineTest {
protected:
    void tapAt(eng::Vec2 design) {
        const eng::Vec2 pixels = director().getScreenShape().toWindow(design);
        eng::InputDispatcher::getInstance()->queueTouchBegan(1, pixels);
        runFrames(1);
        eng::InputDispatcher::getInstance()->queueTouchEnded(1, pixels);
        runFrames(1);
    }
};

TEST_F(PadHelpLayerTest, TheFirstTouchAnywhereClosesItAndReachesNothingBeneath) {
    director().setDesignResolutionSize(960, 540);
    HelpScreen* screen = HelpScreen::create();
    director().runWithScene(screen);
    runFrames(1);
    EXPECT_EQ(screen->help->getOpacity(), PadHelpLayer::DIM_OPACITY);

    tapAt({20, 500});
    EXPECT_EQ(screen->help, nullptr);
    EXPECT_EQ(screen->touchesBeneath, 0);
    // The same point again: a count of 1 now proves that the layer beneath does listen there, so
    // the 0 before was the overlay's doing.
    tapAt({20, 500});
    EXPECT_EQ(screen->touchesBeneath, 1);
}

} // namespace
