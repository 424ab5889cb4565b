#pragma once

#include "game/model/BackendError.h"
#include "platform/display/Types.h"
#include "platform/ui/ButtonGroup.h"

namespace vec {
class Markup;
}

namespace ui {
class Alert;
}

namespace brivio {

class ScreenManager;

/// What the screens do for the layers below them, which know no screen: one member per reaction. The screens install
/// the whole table once, at start-up (StoreReactions::connect); the stores, requests, rules and controls call
/// through get(). A lower layer that has a fact to tell raises an event on App's bus instead; it calls a reaction
/// when the screens must act at one point of its own steps, such as after a bus event has reached every listener.
///
/// Each member is named after what the screens do, verb first: `show` an alert or a flow, `start` a wait, `open` a
/// screen, `finish` what waited, `is` for what the screens answer. Until the install, a member shows nothing, runs
/// what it is given to run and answers that nothing is shown; an offer, without which its call cannot go on, fails.
struct ScreenReactions {
    /// A request's offer to retry or to wait, with its title and buttons. The request takes it away when the call
    /// ends otherwise, and ends the call when something else takes it away.
    std::function<display::Ptr<ui::Alert>(const vec::Markup& message, const QString& title, ui::ButtonDescriptors)>
        showRequestOffer =
            [](const vec::Markup&, const QString&, const ui::ButtonDescriptors&) -> display::Ptr<ui::Alert> {
        throw Error("No screen shows the offers of the calls that wait for the player");
    };
    /// A failure: the message under its title, with a button that runs `closed`.
    std::function<void(const vec::Markup& message, const QString& title, Callback closed)> showFailure =
        [](const vec::Markup&, const QString&, const Callback& closed) { callIfSet(closed); };
    /// Hands the player to that flow, or to the home flow when there is none.
    std::function<void(std::shared_ptr<ScreenManager> flow)> showFlow = [](const std::shared_ptr<ScreenManager>&) {};
    /// The player has signed out and every listener of the sign-out has heard it: back to the sign-in.
    Callback showSignIn = [] {};
    /// The game has entered the maintenance and every listener of it has heard it: the maintenance flow, with the
    /// server's message.
    std::function<void(const QString& message)> showMaintenance = [](const QString&) {};
    /// Thanks the player for a rating paid with `coins`, then runs `closed`.
    std::function<void(int coins, Callback closed)> showRatingThanks = [](int, const Callback& closed) {
        callIfSet(closed);
    };
    /// Starts a wait that the player sees, such as for the next tournament step, and gives what ends it.
    std::function<Callback()> startWait = [] { return Callback(); };
    /// A tap on a linked avatar: the player's chat when it has unread messages, else their profile.
    std::function<void(const Ref<Player>& player, bool toChat)> openFromAvatar = [](const Ref<Player>&, bool) {};
    /// The ticket gifts' pop-ups, which come up on the home screen only, are done there.
    Callback finishTicketPopUps = [] {};
    /// The player stands on the home screen.
    std::function<bool()> isHomeShown = [] { return false; };

    [[nodiscard]] static const ScreenReactions& get();
    /// Once per process.
    static void install(ScreenReactions reactions);
};

} // namespace brivio
