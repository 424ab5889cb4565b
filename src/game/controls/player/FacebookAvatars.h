#pragma once

#include "platform/display/Animator.h"
#include "platform/display/PictureLoader.h"

namespace brivio {

/// The download of one profile picture. One that has not succeeded in time starts again, a few times.
class AvatarLoader : public runtime::Owner {
public:
    using Listener = std::function<void(const QImage&)>;

    static constexpr int MAX_RETRIES = 5;
    static constexpr int AUTO_RETRY_AFTER = 10;

    explicit AvatarLoader(QString url);

    [[nodiscard]] bool isComplete() const { return !avatarBitmap_.isNull(); }
    /// Once the download is complete, the listener runs at once.
    void addCompleteListener(Listener listener);

private:
    void download();
    void completed(const QImage& picture);
    void timedOut();

    QString url_;
    QImage avatarBitmap_;
    std::vector<Listener> listeners_;
    int timeOuts_ = 0;
    display::PictureLoader loader_{this};
    display::Animator clock_{this};
};

/// The profile pictures of this run, each downloaded once.
class FacebookAvatars {
public:
    /// The side is in device pixels. Without a web address the picture comes from the Graph API.
    /// Tells whether the picture was there already, in which case `onComplete` has run. It never runs on failure.
    static bool getBitmap(const QString& fbId, const QString& url, double side, AvatarLoader::Listener onComplete);
};

} // namespace brivio
