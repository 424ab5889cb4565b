#pragma once

#include "platform/runtime/Owner.h"

#include <QImage>

namespace display {

/// Gets one PNG or JPEG picture at a time. A new request, cancel(), or the end of the loader or of its owner drops the
/// pending one. Neither callback runs inside the call that starts the request.
class PictureLoader {
public:
    struct Callbacks {
        std::function<void(const QImage&)> onLoaded;
        /// For a failed download, and for a picture that is damaged or too large.
        std::function<void(const QString& reason)> onFailed;
    };

    explicit PictureLoader(const runtime::Owner* owner);

    void decode(const QByteArray& bytes, Callbacks callbacks);
    void download(const QString& url, Callbacks callbacks);
    void cancel() { request_.renewLifetime(); }

private:
    void finish(const QByteArray& bytes, const Callbacks& callbacks) const;
    void fail(const QString& reason, const Callbacks& callbacks) const;

    runtime::Lifetime owner_;
    runtime::Owner request_;
};

} // namespace display
