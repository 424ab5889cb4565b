#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Label.h"

namespace brivio {

class ChatMessage;

/// What one side of a two-player header shows. Everything may be missing.
struct VersusSide {
    Ref<Player> player;
    Ref<ChatMessage> message;
    /// The turn's time.
    std::optional<double> seconds;
    /// Gives the side an add-as-friend button.
    std::function<void()> onAddAsFriend;
};

/// One player's half of the header. Its inner edge is the one next to the versus picture.
class VersusColumn : public ui::Control {
public:
    /// The design height of the band at the top that is kept for the message.
    static constexpr double CHAT_BUBBLE_MAX_HEIGHT = 130;
    /// In design pixels: between the rows, and between a column and the versus picture.
    static constexpr double GAP = 10;
    static constexpr double AVATAR_SIZE = 100;

    /// `side` is left or right.
    VersusColumn(Align side, const VersusSide& content, bool isWinner);

    [[nodiscard]] const Ref<Player>& player() const { return player_; }
    // These three are 0 for what the side lacks.
    [[nodiscard]] double nameHeight() const;
    [[nodiscard]] double timeHeight() const;
    [[nodiscard]] double flareHeight() const { return flareHeight_; }
    void setAvatarCenterY(double y) { update(avatarCenterY_, y); }

    void showMessage(double delay);
    void displayTime();
    /// Does nothing on a side that has not won.
    void win(double duration);
    void hideAddAsFriendButton();

private:
    /// A label, and the one that replaces it when this side wins.
    struct Caption {
        Ptr<ui::Label> plain;
        Ptr<ui::Label> winner;

        void place(const QRectF& row, Align align) const;
        void win(double duration, double shift) const;
    };

    void draw() override;
    [[nodiscard]] bool isLeft() const { return side_ == Align::Left; }
    using LabelMaker = Ptr<ui::Label> (*)(const QString& text, const QString& style);
    [[nodiscard]] Caption addCaption(const QString& text, const char* style, const char* winnerStyle, LabelMaker make);
    void addBubble(const Ref<ChatMessage>& message);

    Align side_;
    Ref<Player> player_;
    double avatarCenterY_ = 0;
    double flareHeight_ = 0;
    ui::ObjectPtr flare_;
    ui::ObjectPtr avatar_;
    Caption name_;
    Caption time_;
    ui::ControlPtr bubble_;
    ui::ObjectPtr addAsFriendButton_;
};

} // namespace brivio
