/*
 * Downloads profile pictures and shares each one among those who ask for it. getBitmap() finds or
 * creates the loader for a picture and registers the listener, which runs at once or when the
 * download completes. A loader starts downloading in its constructor and retries by its own clock.
 */
#include "game/controls/player/FacebookAvatars.h"

#include "game/model/Types.h"
#include "game/settings/WebServices.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Logger.h"

#include <QUrl>

#include <map>

namespace brivio {

namespace {

const runtime::Logger logger{"AvatarLoader"};

QString resolveAddress(const QString& fbId, const QString& url, int side)
{
    const QString scheme = QUrl(url).scheme();
    if (scheme == "http" || scheme == "https")
        return url;
    return runtime::format("{0}{1}/picture/?width={2}&height={2}", WebServices::graph(), runtime::percentEncoded(fbId),
                           side);
}

} // namespace

AvatarLoader::AvatarLoader(QString url)
    : url_(std::move(url))
{
    download();
}

void AvatarLoader::addCompleteListener(Listener listener)
{
    // After the last time-out neither branch applies, and the listener is dropped without being
    // called.
    if (isComplete())
        listener(avatarBitmap_);
    else if (timeOuts_ < MAX_RETRIES)
        listeners_.push_back(std::move(listener));
}

void AvatarLoader::download()
{
    clock_.after(AUTO_RETRY_AFTER, &AvatarLoader::timedOut);
    loader_.download(url_, {bind(&AvatarLoader::completed)});
}

void AvatarLoader::completed(const QImage& picture)
{
    // Stops the pending time-out, which would otherwise start the download again.
    clock_.purge();
    avatarBitmap_ = picture;
    // The list is emptied before the calls, so a listener that registers another does not disturb
    // the loop.
    for (const Listener& listener : std::exchange(listeners_, {}))
        listener(avatarBitmap_);
}

void AvatarLoader::timedOut()
{
    // The first four time-outs ask again and the fifth gives up, 50 seconds after the start.
    if (++timeOuts_ < MAX_RETRIES) {
        logger.info("No picture after {0} seconds ({1}/{2}), asking again for {3}", AUTO_RETRY_AFTER, timeOuts_,
                    MAX_RETRIES, url_);
        return download();
    }
    loader_.cancel();
    listeners_.clear();
    logger.warn("Facebook permanently failed to load {0}", url_);
}

bool FacebookAvatars::getBitmap(const QString& fbId, const QString& url, double side, AvatarLoader::Listener onComplete)
{
    static std::map<std::tuple<QString, int, QString>, AvatarLoader> loaders;
    const int pixels = toInt(std::ceil(side));
    const QString address = resolveAddress(fbId, url, pixels);
    // try_emplace constructs, and so downloads, only for a new key. Map entries never move, so the
    // reference and the loader's own callbacks stay valid as others are added.
    AvatarLoader& loader = loaders.try_emplace({fbId, pixels, address}, address).first->second;
    loader.addCompleteListener(std::move(onComplete));
    return loader.isComplete();
}

} // namespace brivio
