#pragma once

#include "game/controls/home/HomeListItem.h"
#include "game/data/Challenges.h"
#include "platform/ui/Button.h"

namespace brivio {

/// One of the player's own challenges. It has one button or none, by the challenge's state.
class HomePlayerChallengeDisplayer : public HomeListItem {
public:
    explicit HomePlayerChallengeDisplayer(std::function<void(const Ref<ChallengeGame>&, ChallengeState)> onButton);

    [[nodiscard]] const Ref<ChallengeGame>& challenge() const { return challenge_; }
    [[nodiscard]] ChallengeState state() const { return state_.value(); }
    /// A row stays with one challenge, and follows its changes.
    void show(const Ref<ChallengeGame>& challenge);

private:
    [[nodiscard]] ui::ObjectPtr makeAccessory();
    [[nodiscard]] QString bottomText() const;

    std::function<void(const Ref<ChallengeGame>&, ChallengeState)> onButton_;
    Ref<ChallengeGame> challenge_;
    Ref<Player> opponent_;
    std::optional<ChallengeState> state_;
};

/// Somebody else's challenge, with the button that picks it up for its stake.
class HomeChallengeToFaceDisplayer : public HomeListItem {
public:
    explicit HomeChallengeToFaceDisplayer(Ref<ChallengeGame> challenge, Callback onPickUp = {});

    [[nodiscard]] const Ref<ChallengeGame>& challenge() const { return challenge_; }

private:
    Ref<ChallengeGame> challenge_;
};

/// A theme's name as markup, in its category's colour.
[[nodiscard]] vec::Markup coloredThemeName(const Theme& theme);

} // namespace brivio
