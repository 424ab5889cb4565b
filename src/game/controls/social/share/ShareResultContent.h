#pragma once

#include "game/model/Types.h"

namespace brivio {

/// The text that goes with a shared result.
class ShareResultContent {
public:
    explicit ShareResultContent(Ref<Player> sharingPlayer);
    virtual ~ShareResultContent() = default;

    [[nodiscard]] virtual QString getMessageToDisplay() const;

protected:
    Ref<Player> sharingPlayer;
};

/// Won, lost or timed out, against the opponent by their Facebook name when it has come.
class TwoPlayersShareResultContent : public ShareResultContent {
public:
    TwoPlayersShareResultContent(Ref<TwoPlayersGame> game, Ref<Player> sharingPlayer);

    /// The answer may come after the text has been asked for; that text uses the name in the game.
    void loadOpponentFBProfileIfAny();
    [[nodiscard]] QString getMessageToDisplay() const override;
    [[nodiscard]] const QString& opponentNameToUseInMessage() const { return *opponentName_; }

private:
    Ref<TwoPlayersGame> game_;
    Ref<Player> opponent_;
    std::shared_ptr<QString> opponentName_;
};

/// The place reached, and the cup.
class TournamentShareResultContent : public ShareResultContent {
public:
    static constexpr std::array LS_FOR_RANK{"SHARE_RESULT_FIRST", "SHARE_RESULT_SECOND", "SHARE_RESULT_THIRD",
                                            "SHARE_RESULT_FOURTH"};

    TournamentShareResultContent(Ref<TournamentGame> game, Ref<TournamentWeek> tournamentWeek,
                                 Ref<Player> sharingPlayer);

    [[nodiscard]] QString getMessageToDisplay() const override;

private:
    Ref<TournamentGame> game_;
    Ref<TournamentWeek> tournamentWeek_;
};

} // namespace brivio
