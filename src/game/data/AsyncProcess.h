#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Work that ends once, in one of three ways. Whatever tries to end it again is ignored.
class AsyncProcess {
public:
    struct Callbacks {
        Callback onSuccess;
        Callback onAbort;
        FailureCallback onFailure;
    };

    explicit AsyncProcess(Callbacks callbacks);
    virtual ~AsyncProcess() = default;

    virtual void start() = 0;

protected:
    void abort();
    void finishWithSuccess();
    void finishWithFailure(const Ref<BackendError>& error);

private:
    Callbacks callbacks_;
};

} // namespace brivio
