/*
 * Runs a request flow batch by batch: runNext() shows a selector, request() opens the dialog, and
 * a success leads back to runNext() until no ids remain. The callbacks hold the object through
 * shared_from_this(), so a shared pointer must own it.
 */
#include "game/controls/social/ticketrequest/helpers/TicketBatches.h"

#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TicketBatches"};

} // namespace

void TicketBatches::runNext(bool isFirst)
{
    const QStringList batch = remaining.mid(0, TicketRequestHelper::MAX_FB_FRIEND_IN_APPREQUEST);
    // The whole batch leaves the list, so friends the player deselects are not offered again in
    // this flow.
    remaining = remaining.mid(batch.size());
    const auto self = shared_from_this();
    showSelector(
        batch, [self](const QStringList& selected) { self->request(selected); }, [self] { callIfSet(self->onClose); });
    if (!isFirst)
        request(batch);
}

// After a cancel or a failure neither hideSelector nor onClose is called, so the selector can
// start another request.
void TicketBatches::request(const QStringList& ids)
{
    const auto self = shared_from_this();
    const auto onSuccess = [self, ids](const QStringList& reported) {
        self->onSent(ids, reported);
        self->hideSelector();
        if (self->remaining.isEmpty())
            callIfSet(self->onClose);
        else
            self->runNext(false);
    };
    openDialog(ids,
               {
                   .onSuccess = onSuccess,
                   .onCancel = [] { logger.info("The ticket request was cancelled."); },
                   .onFailure =
                       [](const Ref<BackendError>& error) {
                           logger.info("The ticket request failed: {0}", error ? error->toString() : QString());
                       },
               });
}

} // namespace brivio
