// The kit's Deferred: it makes its content when it first becomes active. Its enable hook runs where the engine settles
// activity, outside Qt's walk over the tree, so the content's behaviours wake and enable at a safe point; a tab that
// is chosen is built and drawn in the same frame.

#include "engine/Behaviour.h"
#include "engine/Stage.h"

namespace {

class Deferred final : public Behaviour {
    void OnEnable() override {
        if (!std::exchange(_built, true))
            InstantiateContent(Root(), "content");
    }

    bool _built = false;
};

} // namespace

REGISTER_BEHAVIOUR(Deferred);
