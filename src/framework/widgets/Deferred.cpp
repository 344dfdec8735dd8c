/*
 * Builds the content once, even if building calls Make again.
 */
#include "framework/widgets/Deferred.h"

#include "engine/Stage.h"

REGISTER_BEHAVIOUR(Deferred);

void Deferred::Make() {
    if (!std::exchange(_made, true))
        InstantiateContent(Root(), "content");
}
