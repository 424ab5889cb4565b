#pragma once

#include "game/model/Player.h"

namespace brivio {

class ChatMessage : public Entity {
    AMF_RECORD

    /// What a message may hold, as a text input's restriction: from the space to the end of the Arabic block.
    static constexpr auto ALLOWED_CHARS = " -\u06FF";

    explicit ChatMessage(Ref<Player> from = {}, Ref<Player> to = {}, QString content = {}, OptionalDate sentAt = {},
                         Ref<Turn> turn = {}, bool readByRecipient = false);

    Ref<Player> from;
    Ref<Player> to;
    QString content;
    bool readByRecipient;
    OptionalDate sentAt;
    /// The sender's turn that the message accompanies, if any.
    Ref<Turn> turn;

    [[nodiscard]] bool isTurnMessage() const;
};

/// How many messages from `opponent` the player has not read.
class ChatNotifCount : public Entity {
    AMF_RECORD

    Ref<Player> player;
    Ref<Player> opponent;
    int count = 0;
};

} // namespace brivio
