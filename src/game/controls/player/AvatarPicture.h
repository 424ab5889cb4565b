#pragma once

#include "game/model/AvatarLook.h"
#include "game/model/Types.h"
#include "platform/display/Container.h"

namespace brivio {

/// A drawn avatar. It does not follow its player, and some parts reach outside its square; Avatar sees to both.
class AvatarPicture : public display::Container {
public:
    /// Sizes are the side in design pixels. Without a player it is the nobody picture.
    AvatarPicture(const Ref<Player>& player, double size);
    AvatarPicture(const AvatarLook& look, double size);

    [[nodiscard]] static display::Ptr<AvatarPicture> getAvatar(const AvatarLook& look);
    [[nodiscard]] static display::Ptr<AvatarPicture> getRandomAvatar();
    // These two only write the record: saving it and Avatar::updateAllAvatars are up to the caller.
    static void setAvatar(Player& player, const AvatarLook& look);
    static void setRandomAvatarForPlayer(Player& player);

    [[nodiscard]] const AvatarLook& look() const { return look_; }
    /// The top-left corner of the visible parts.
    [[nodiscard]] QPointF getContentOrigin() const { return contentOrigin_; }

private:
    void addLayers(double size);

    AvatarLook look_;
    QPointF contentOrigin_;
};

} // namespace brivio
