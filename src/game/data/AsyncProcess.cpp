/*
 * Each ending empties all three callbacks before it calls one, so a second ending, even from
 * inside that callback, finds none set.
 */
#include "game/data/AsyncProcess.h"

#include <utility>

namespace brivio {

AsyncProcess::AsyncProcess(Callbacks callbacks)
    : callbacks_(std::move(callbacks))
{
}

void AsyncProcess::abort()
{
    callIfSet(std::exchange(callbacks_, {}).onAbort);
}

void AsyncProcess::finishWithSuccess()
{
    callIfSet(std::exchange(callbacks_, {}).onSuccess);
}

void AsyncProcess::finishWithFailure(const Ref<BackendError>& error)
{
    callIfSet(std::exchange(callbacks_, {}).onFailure, error);
}

} // namespace brivio
