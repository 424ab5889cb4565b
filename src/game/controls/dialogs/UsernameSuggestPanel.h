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
    /// `settle` runs first on any failure: it ends what waited for the answer.
    [[nodiscard]] static FailureCallback getHandler(PickCallback onSuggestionPickedUp, Callback settle = {});
    /// Without suggestions it is a plain alert.
    static void show(const QStringList& suggestions, const PickCallback& onSuggestionPickedUp);
    static void hide();
};

} // namespace brivio
