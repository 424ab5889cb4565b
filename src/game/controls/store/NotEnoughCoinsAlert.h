#pragma once

#include "game/model/BackendError.h"
#include "platform/vector/Markup.h"

namespace brivio {

struct NotEnoughCoinsAlert {
    /// Runs when the alert is closed, or else the offer wall that it leads to.
    Callback onClose;
    vec::Markup message;
    bool withOfferwall = false;

    /// The alert outlives this object.
    void show() const;
};

} // namespace brivio
