/*
 * Keeps the listeners in a list that add() and remove() replace instead of changing, while the
 * entries are shared between the old list and the new. Ending an entry's lifetime therefore
 * silences it even in a dispatch that still walks an older list. Entries whose owner has gone stay
 * in the list until the next add() or remove() leaves them out.
 */
#include "platform/runtime/EventDispatcher.h"

#include <algorithm>

namespace runtime {

struct EventDispatcher::Listener {
    std::string_view type;
    Lifetime lifetime;
    Identity identity;
    std::function<void(const void*)> call;
};

bool EventDispatcher::Filter::matches(const Listener& listener) const
{
    return !listener.lifetime.isOver() && (type.empty() || type == listener.type)
        && (!owner || listener.lifetime.belongsTo(owner)) && (identity == Identity{} || identity == listener.identity);
}

void EventDispatcher::add(std::string_view type, const Owner* owner, Identity identity,
                          std::function<void(const void*)> call)
{
    // Capturing lambdas come with the empty identity and skip this check: as a filter it would
    // match other listeners of the same type and owner.
    if (identity != Identity{} && has({type, owner, identity}))
        return;
    auto listeners = activeListeners();
    listeners->push_back(std::make_shared<Listener>(Listener{type, owner, identity, std::move(call)}));
    listeners_ = std::move(listeners);
}

void EventDispatcher::remove(const Filter& filter)
{
    if (!listeners_)
        return;
    for (const auto& listener : *listeners_) {
        // A running dispatch holds the same entry, so dropping it from the list alone would not
        // stop its call.
        if (filter.matches(*listener))
            listener->lifetime = {};
    }
    listeners_ = activeListeners();
}

bool EventDispatcher::has(const Filter& filter) const
{
    return listeners_ && std::ranges::any_of(*listeners_, [&](const auto& each) { return filter.matches(*each); });
}

void EventDispatcher::dispatch(std::string_view type, const void* data) const
{
    // A listener may destroy this dispatcher, so nothing below touches it.
    const auto snapshot = listeners_;
    if (!snapshot)
        return;
    for (const auto& listener : *snapshot) {
        // Tested just before each call, since an earlier listener may have removed this one.
        if (listener->type == type && !listener->lifetime.isOver())
            listener->call(data);
    }
}

std::shared_ptr<EventDispatcher::Listeners> EventDispatcher::activeListeners() const
{
    auto active = std::make_shared<Listeners>();
    if (listeners_)
        std::ranges::copy_if(*listeners_, std::back_inserter(*active),
                             [](const auto& listener) { return !listener->lifetime.isOver(); });
    return active;
}

} // namespace runtime
