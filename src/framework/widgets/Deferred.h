#pragma once

#include "engine/Behaviour.h"

// The kit's Deferred: it makes its content when it first becomes active, or earlier when code asks for it. Its enable
// hook runs where the engine settles activity, outside Qt's walk over the tree, so the content's behaviours wake and
// enable at a safe point; a tab that is chosen is built and drawn in the same frame.
class Deferred final : public Behaviour {
public:
    // Makes the content now if it was not yet. Made while the holder is hidden, it wakes at once and is enabled when
    // the holder is shown.
    void Make();

    // The behaviour T of holder's content, which is made now if it was not yet; null when holder is no Deferred or
    // its content has no T.
    template <class T>
    static T* Content(const Node& holder) {
        auto* deferred = holder.GetBehaviour<Deferred>();
        if (!deferred)
            return nullptr;
        deferred->Make();
        const std::vector<T*> found = holder.GetBehavioursInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    // The same, and holder is shown.
    template <class T>
    static T* Show(const Node& holder) {
        holder.SetActive(true);
        return Content<T>(holder);
    }

private:
    void OnEnable() override { Make(); }

    bool _made = false;
};
