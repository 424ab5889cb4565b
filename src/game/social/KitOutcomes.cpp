/*
 * Turns a kit outcome into a call to at most one of three optional callbacks.
 */
#include "game/social/KitOutcomes.h"

#include "platform/runtime/Logger.h"

namespace brivio {

kits::SocialKit::Done reportingTo(DialogCallbacks<> callbacks)
{
    return [callbacks = std::move(callbacks)](const kits::SocialKit::Outcome& outcome) {
        using enum kits::SocialKit::Status;
        if (outcome.status == Finished)
            return callIfSet(callbacks.onSuccess);
        // Any status besides Finished and Failed counts as cancelled, so a status added to the kit
        // would land here too.
        if (outcome.status != Failed)
            return callIfSet(callbacks.onCancel);
        runtime::Logger("Social").warn("Dialog failed : {0} {1}", outcome.errorCode, outcome.errorMessage);
        callIfSet(callbacks.onFailure, nullptr);
    };
}

} // namespace brivio
