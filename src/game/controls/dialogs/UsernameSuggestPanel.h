#pragma once

#include "game/model/BackendError.h"
#include "platform/ui/Panel.h"

namespace brivio {

/// Offers free names in place of one that is taken. There is one at most.
class UsernameSuggestPanel : public ui::Panel {
public:
    using PickCallback = ResultCallback<QString>;

    UsernameSuggestPanel(const QStringList& suggestions, const PickCallback& onSuggestionPickedUp);

    /// The failure callback of a call that claims a name: the panel when it is taken, else the standard handling.
    [[nodiscard]] static FailureCallback getHandler(PickCallback onSuggestionPickedUp);
    /// Without suggestions it is a plain alert.
    static void show(const QStringList& suggestions, const PickCallback& onSuggestionPickedUp);
    static void hide();
};

} // namespace brivio
