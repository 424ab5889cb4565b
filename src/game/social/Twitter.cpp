/*
 * Shows tweets through the kit, which init() keeps only if it offers a tweet sheet or system
 * Twitter.
 */
#include "game/social/Twitter.h"

#include "game/social/KitOutcomes.h"

namespace brivio {

void Twitter::init(kits::SocialKit& kit)
{
    kit_ = kit.features.tweetSheet || kit.features.systemTwitter ? &kit : nullptr;
}

void Twitter::tweet(const QString& message, const QImage& image, DialogCallbacks<> callbacks)
{
    if (isAvailable())
        kit_->showTweetSheet(message, image, reportingTo(std::move(callbacks)));
}

} // namespace brivio
