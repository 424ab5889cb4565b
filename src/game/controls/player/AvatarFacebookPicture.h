#pragma once

#include "game/model/Types.h"
#include "platform/display/Container.h"
#include "platform/vector/Node.h"

namespace brivio {

/// A Facebook user's profile picture in a frame. A silhouette stands in until it arrives, if it does.
class AvatarFacebookPicture : public display::Container {
public:
    /// Only the player's fbID is read, and the address may be empty. The side is in design pixels.
    AvatarFacebookPicture(const Ref<Player>& player, const QString& url, double size);

private:
    void show(const vec::NodePtr& picture);

    double side_;
};

} // namespace brivio
