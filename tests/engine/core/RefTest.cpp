// Who may make and destroy a Ref object: the creation helpers make them, release() destroys them.

#include "engine/actions/Move.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Turns "does this compile" into a value: an expression that is ill-formed or has no access makes
// the concept false. That works because it depends on T; outside a template it would be a compile
// error.
template <class T>
concept MadeWithNew = requires {
    new T();
};
// A temporary needs an accessible destructor as well as a constructor.
template <class T>
concept MadeOnTheStack = requires {
    T();
};

static_assert(!MadeWithNew<Node> && !MadeWithNew<Layer> && !MadeWithNew<Sprite> && !MadeWithNew<MoveBy>,
              "only the creation helpers may allocate a Ref object");
static_assert(!MadeOnTheStack<Node> && !MadeOnTheStack<Sprite>, "Ref objects die by release() only");

class Counted : public Node {
public:
    // With false, the base init is not run at all.
    bool init(bool succeeds) { return succeeds && Node::init(); }

private:
    using Node::init;
};

class RefTest : public EngineTest {};

TEST_F(RefTest, AnOwnedObjectDiesWithItsLastReferenceAndAFailedOneAtOnce) {
    const std::int64_t before = Ref::liveObjectCount();
    RefPtr<Counted> owned = createAndInitOwned<Counted>(true);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->referenceCount(), 1u) << "not put in the autorelease pool";
    owned.reset();
    EXPECT_EQ(Ref::liveObjectCount(), before);

    // The count must be back at once, with no autorelease drain in between.
    EXPECT_FALSE(createAndInitOwned<Counted>(false));
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

} // namespace
