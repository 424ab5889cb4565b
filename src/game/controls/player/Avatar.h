#pragma once

#include "game/Design.h"
#include "platform/ui/Control.h"

namespace brivio {

class AvatarPicture;
class ChatNotifCount;

struct AvatarOptions {
    /// A tap opens the chat when there are unread messages, else the profile. Only for the screens of the home flow.
    bool linkToProfile = false;
    bool displayMedal = true;
    bool displayCrown = true;
    bool displayRoamly = true;
    /// The side, in design pixels.
    double size = 80;

    /// The picture alone.
    [[nodiscard]] static constexpr AvatarOptions plain(double size = 80) { return {false, false, false, false, size}; }
};

/// A player's picture, with the week's medal, the friends' crown, the nearby badge and the unread-chat badge:
/// `add<Avatar>(opponent, AvatarOptions{.linkToProfile = true})`. Without a player it shows nobody.
class Avatar : public ui::Control {
public:
    static constexpr double DEFAULT_SIZE = AvatarOptions{}.size;
    /// The side of the avatar on which the parts' offsets are measured.
    static constexpr double DESIGN_SIZE = 100;

    /// Newer looks, from the profiles store, are written into the record.
    explicit Avatar(Ref<Player> player, const AvatarOptions& options = {});

    /// For whoever has changed something that avatars show.
    static void updateAllAvatars();

    [[nodiscard]] const Ref<Player>& player() const { return player_; }
    /// The picture, the chat badge, the medal, the crown and the nearby badge, in that order.
    void update();
    /// Null unless the avatar shows nearby players; shown only on a linked avatar, to a player met nearby.
    [[nodiscard]] const ui::ControlPtr& roamlyButton() const { return roamlyButton_; }

private:
    void initialize() override;
    void draw() override;

    /// Tells whether the look has changed.
    bool refreshFromProfiles();
    void showPicture();
    [[nodiscard]] ui::ObjectPtr addBadge(const QString& symbol);
    void updateChatBadge();
    void updateMedal();
    void updateCrown();
    void updateRoamly();
    static constexpr int NONE = -1;

    [[nodiscard]] bool isLinked() const { return options_.linkToProfile && player_; }
    [[nodiscard]] bool hasUnreadMessages() const;
    void touchEnded(const display::Touch& touch);

    Ref<Player> player_;
    AvatarOptions options_;
    /// Shared with the chat store, which resets it in place.
    Ref<ChatNotifCount> unread_;
    Ptr<AvatarPicture> picture_;
    std::vector<ui::ObjectPtr> medals_;
    std::vector<ui::ObjectPtr> crowns_;
    ui::ObjectPtr roamlyBadge_;
    ui::ControlPtr roamlyButton_;
    ui::ObjectPtr chatBadge_;
    int medalShown_ = NONE;
    int crownShown_ = NONE;
};

} // namespace brivio
