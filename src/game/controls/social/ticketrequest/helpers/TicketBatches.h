#pragma once

#include "game/model/BackendError.h"
#include "game/social/SocialTypes.h"

namespace brivio {

/// The ask and send flows: the recipients in batches of the most that one request dialog takes, each batch in its
/// selector. The first batch waits for the player; each later one opens its dialog at once over its selector.
struct TicketBatches : std::enable_shared_from_this<TicketBatches> {
    using ShowSelector =
        std::function<void(const QStringList& batch, ResultCallback<QStringList> onValidate, Callback onClose)>;

    QStringList remaining;
    ShowSelector showSelector;
    Callback hideSelector;
    /// Opens the flow's dialog for these ids.
    std::function<void(const QStringList& ids, AppRequestCallbacks callbacks)> openDialog;
    /// The flow's success steps, with the ids handed to the dialog and those that it reports.
    std::function<void(const QStringList& handed, const QStringList& reported)> onSent;
    Callback onClose;

    void runNext(bool isFirst);

private:
    void request(const QStringList& ids);
};

} // namespace brivio
