#pragma once

#include "journeys/support/GamePilot.h"
#include "pilot/Commands.h"
#include "pilot/Sight.h"
#include "server/Server.h"

namespace brivio {

/// How far a player got on the way to a screen.
struct Passage {
    /// Those shown on the way, each once in a row.
    QStringList screens;
    bool hasArrived = false;
    /// The two-player turns that the device finished meanwhile.
    QStringList turnIds;
};

/// The touchable button on the same line as a visible text, such as a row's action: the rightmost of several.
[[nodiscard]] std::optional<pilot::Seen> buttonBeside(const QString& text);

/// Taps on through the flows as a player in a hurry would, up to that screen or until so much game time has passed:
/// answers every question, the first ones of each turn wrongly; takes a free theme and the stake offered; goes
/// forward; on the home screen, closes what it offers.
Passage playOnTo(GamePilot& pilot, const QString& screen, Millis most, int wrongAnswers = 0);

/// The commands that play mixed games on one device and watch what it holds, beside the server of that launch:
/// - `through SCREEN [SECONDS [WRONG]]`: `playOnTo`, which answers `screens`, `arrived` and `turns`;
/// - `take [NAME]`: on the challenges tab, takes up a challenge offered, that player's if there is one, and
///   answers `taken`, with what was `seen` when it could not;
/// - `tournament`: on the tournaments tab, enters the round that its button offers;
/// - `collect`: on the challenges tab, opens a challenge of one's own that has ended, if any;
/// - `agreement`: the app updates compared since the launch, with the `disagreements` found, the `corrections` that
///   they made, and the clock's `now` in milliseconds since 1970;
/// - `ledger`: what the signed-in player holds on the device and on the server.
/// These two read the server of this launch, and fail when the game plays against a server in another process.
void addLedgerCommands(pilot::Commands& commands, GamePilot& pilot, const std::shared_ptr<server::Server>& server);

} // namespace brivio
