#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/ui/Label.h"

namespace brivio {

class Avatar;

/// One player's figure in an overtaking: the avatar under its name, with the place in the ranking hidden behind it.
/// The one who overtakes also has a flare and a rising arrow. Its origin is the avatar's centre.
class FriendJostledAvatar : public display::Container {
public:
    static constexpr double AVATAR_SIZE = 100;

    /// A rank of -1 shows no place.
    FriendJostledAvatar(const Ref<Player>& player, bool isJostler, int rank);

    /// The flare opens and the arrow rises; nothing happens for the one overtaken.
    void jostle(double seconds);
    /// The place slides out to the right of the avatar.
    void showRank(double seconds);
    /// The widest that the name may be, centred over the avatar.
    void setNameRoom(double width);

private:
    Ptr<display::Image> flare_;
    Ptr<ui::Label> rank_;
    Ptr<ui::Label> name_;
    Ptr<Avatar> avatar_;
    Ptr<display::Image> arrow_;
};

} // namespace brivio
