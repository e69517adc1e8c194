// A composite stopped early (its node's actions stopped, the node removed with clean-up) stops the part it
// is running, as every action is stopped, and lets go of the node with it.

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// A delay that writes its starts and stops into a log.
class Witness : public ActionInterval {
public:
    static Witness* create(std::string name, float seconds, std::vector<std::string>* log) {
        return createAndInit<Witness>(std::move(name), seconds, log);
    }
    bool init(std::string name, float seconds, std::vector<std::string>* log) {
        _name = std::move(name);
        _log = log;
        return initWithDuration(seconds);
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        _log->push_back("start " + _name);
    }
    // The entry is written both when the part runs to its end and when it is cut short, so a
    // "stop" in the log does not tell the two apart; its place among the other entries does.
    void stop() override {
        _log->push_back("stop " + _name);
        ActionInterval::stop();
    }

private:
    std::string _name;
    std::vector<std::string>* _log = nullptr;
};

class CompositeStopTest : public EngineTest {
protected:
    // All parts of a case write to this one log, so it also shows the order in which different
    // parts start and stop.
    Witness* part(std::string name, float seconds) { return Witness::create(std::move(name), seconds, &log); }
    std::vector<std::string> log;
};

TEST_F(CompositeStopTest, AStoppedCompositeStopsThePartItRuns) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        int frames; // run before the stop
        std::vector<std::string> expected;
    };
    // At 60 frames a second a part of 0.5 s takes 30 frames. Ten frames therefore end inside "a",
    // and forty end ten frames into whatever follows it. No composite here finishes within its
    // frames, so the stop finds each one still running.
    const Case cases[] = {
        {"a sequence in its first part",
         [this] {
             return Sequence::create({part("a", 0.5f), part("b", 0.5f)});
         },
         10,
         {"start a", "stop a"}},
        {"a sequence in its last part",
         [this] {
             return Sequence::create({part("a", 0.5f), part("b", 0.5f)});
         },
         40,
         {"start a", "stop a", "start b", "stop b"}},
        {"a spawn with one part done",
         [this] {
             // "a" ends by itself at frame 30 while "b" would run to frame 60. The stop at frame
             // 40 must reach "b" alone: a second "stop a" would fail the case.
             return Spawn::create({part("a", 0.5f), part("b", 1.0f)});
         },
         40,
         {"start a", "start b", "stop a", "stop b"}},
        {"a repeat in its second round",
         [this] { return Repeat::create(part("a", 0.5f), 3); },
         40,
         {"start a", "stop a", "start a", "stop a"}},
        {"a sequence inside a sequence",
         [this] {
             // The stop has to pass through two levels to reach "b". As "c" has not started, it
             // must leave no entry at all.
             return Sequence::create({part("a", 0.5f), Sequence::create({part("b", 0.5f), part("c", 0.5f)})});
         },
         40,
         {"start a", "stop a", "start b", "stop b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Node* node = Node::create();
        runScene()->addChild(node);
        // This reference keeps the composite alive after the node has dropped it, so its target
        // can still be read at the end.
        const RefPtr<Action> composite = c.make();
        node->runAction(composite.get());
        for (int frame = 0; frame < c.frames; ++frame) {
            director().drawFrame();
        }
        node->stopAllActions();
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(composite->getTarget(), nullptr);
    }
}

} // namespace
