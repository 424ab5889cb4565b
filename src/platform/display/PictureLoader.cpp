/*
 * Delivers a picture from bytes at hand or from a download. Both requests run under `request_`,
 * whose lifetime cancel() renews, so the answer to an older request is dropped. What arrives goes
 * through finish() or fail().
 */
#include "platform/display/PictureLoader.h"

#include "platform/runtime/Http.h"
#include "platform/runtime/Timer.h"
#include "platform/vector/Bitmap.h"

namespace display {

PictureLoader::PictureLoader(const runtime::Owner* owner)
    : owner_(owner)
{
}

void PictureLoader::decode(const QByteArray& bytes, Callbacks callbacks)
{
    cancel();
    runtime::post(&request_, [this, bytes, callbacks = std::move(callbacks)] { finish(bytes, callbacks); });
}

void PictureLoader::download(const QString& url, Callbacks callbacks)
{
    cancel();
    const auto answered = [this, callbacks = std::move(callbacks)](const runtime::HttpResponse& response) {
        if (response.isSuccess())
            finish(response.body, callbacks);
        else
            fail(response.wasAnswered() ? QString("HTTP status %1").arg(response.status) : response.error, callbacks);
    };
    runtime::HttpExchange::send(runtime::HttpRequest::get(url), &request_, answered);
}

void PictureLoader::finish(const QByteArray& bytes, const Callbacks& callbacks) const
{
    // The owner may end before the loader does. It is asked before decoding, which would be wasted
    // work.
    if (owner_.isOver())
        return;
    if (const auto picture = vec::decodePicture(bytes))
        callbacks.onLoaded(*picture);
    else
        fail("Not a usable picture", callbacks);
}

void PictureLoader::fail(const QString& reason, const Callbacks& callbacks) const
{
    if (callbacks.onFailed && !owner_.isOver())
        callbacks.onFailed(reason);
}

} // namespace display
