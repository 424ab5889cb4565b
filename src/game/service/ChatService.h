#pragma once

#include "game/model/Turn.h"
#include "game/service/BackendService.h"

namespace brivio {

class ChatService : BackendService {
public:
    using MessagesCallback = ResultCallback<RefList<ChatMessage>>;

    /// The turn, if any, is the sender's heads-up or challenge turn. Its game may have no recipient yet.
    static void sendMessage(const Ref<Player>& recipient, const QString& text, const Ref<Turn>& turn = {});
    static void loadNewMessages(const Ref<Player>& opponent, OptionalDate newerThan, MessagesCallback onSuccess,
                                FailureCallback onFailure);
    static void loadOldMessages(const Ref<Player>& opponent, OptionalDate olderThan, MessagesCallback onSuccess,
                                FailureCallback onFailure);

private:
    static constexpr auto SERVICE = "ChatService";
};

} // namespace brivio
