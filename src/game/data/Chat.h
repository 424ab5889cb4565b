#pragma once

#include "game/model/BackendError.h"
#include "game/model/ChatMessage.h"

namespace brivio {

/// The messages loaded so far and the unread count, for each opponent.
class Chat {
public:
    /// How many messages one load of the chat service brings.
    static constexpr int MESSAGES_TO_SEND_EACH_LOAD = 4;

    /// Counts as reading those addressed to the player. Returns whether any was new.
    static bool cacheMessages(const RefList<ChatMessage>& messages, const Ref<Player>& opponent);
    [[nodiscard]] static RefList<ChatMessage> getMessagesWith(const Ref<Player>& opponent, bool newestFirst = true);
    [[nodiscard]] static Ref<ChatMessage> getOldestMessage(const Ref<Player>& opponent);
    [[nodiscard]] static Ref<ChatMessage> getNewestMessage(const Ref<Player>& opponent);

    static void updateNotifs(const RefList<ChatNotifCount>& counts);
    [[nodiscard]] static Ref<ChatNotifCount> getNotifFrom(const Ref<Player>& opponent);
    static void resetNotifsWith(const Ref<Player>& opponent);

    /// The messages loaded, and whether any of them was new to the device.
    using LoadCallback = std::function<void(const RefList<ChatMessage>& messages, bool anyNew)>;
    /// Keeps the messages newer than the newest kept.
    static void loadNewer(const Ref<Player>& opponent, LoadCallback onLoaded, FailureCallback onFailure);
    /// Keeps the messages older than the oldest kept, or than now when none is.
    static void loadOlder(const Ref<Player>& opponent, LoadCallback onLoaded, FailureCallback onFailure);
    /// A message sent at the end of a turn goes with it, and the turn's record keeps it.
    static void send(const Ref<Player>& recipient, const QString& text, const Ref<Turn>& turn = {});
};

} // namespace brivio
