#pragma once

#include "game/model/BackendError.h"

namespace brivio {

struct NotEnoughCoinsAlert {
    /// Runs when the alert is closed, or else the offer wall that it leads to.
    Callback onClose;
    QString message;
    bool withOfferwall = false;

    /// The alert outlives this object.
    void show() const;
};

} // namespace brivio
