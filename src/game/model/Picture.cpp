/*
 * Decodes a Base64 JPEG on request in a posted task and then calls back everyone who waits for it.
 * The list of waiting callbacks doubles as the sign that decoding is under way, so later requests
 * join it and only the first one posts a task.
 */
#include "game/model/Picture.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"

#include <utility>

namespace brivio {

namespace {

const runtime::Logger logger{"Picture"};

} // namespace

Picture::Picture(QString picData)
    : picData_(std::move(picData))
{
}

const QImage& Picture::bitmapData() const
{
    if (!isDecoded())
        throw runtime::Error("BitmapData is not available until decodeJPEG() is finished.");
    return image_;
}

void Picture::decodeJPEG(Callback onComplete)
{
    if (isDecoded()) {
        logger.info("The picture is already decoded.");
        onComplete(*this);
        return;
    }
    // Test this before adding the callback, since a filled list would look like a running decode
    // and no task would be posted.
    if (isDecoding())
        logger.info("Decoding in progress, added a callback for another onComplete().");
    else
        runtime::post(&decoding_, [this] { decode(); });
    callbacks_.push_back(std::move(onComplete));
}

void Picture::dispose()
{
    decoding_.renewLifetime();
    callbacks_.clear();
    image_ = {};
    logger.info("Disposed");
}

void Picture::decode()
{
    // Emptying the list first ends isDecoding(), so a new request is possible even after a
    // failure.
    const auto callbacks = std::exchange(callbacks_, {});
    if (!image_.loadFromData(QByteArray::fromBase64(picData_.toLatin1()), "JPEG")) {
        logger.warn("Decoding failed ! Aborting.");
        return;
    }
    logger.info("Decoded successfully.");
    const runtime::Lifetime lifetime(&decoding_);
    for (const auto& callback : callbacks) {
        if (!lifetime.isOver())
            callback(*this);
    }
}

} // namespace brivio
