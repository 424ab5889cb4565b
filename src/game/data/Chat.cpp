/*
 * Keeps one conversation for each opponent id, stored newest first, and a map of unread counts
 * beside it. loadNewer and loadOlder ask the service for messages beyond the newest or oldest
 * cached one, and the answer goes through cacheMessages, which drops known messages, marks those
 * to the player as read and restores the order. The lookups of the oldest and newest message rely
 * on that order. Reading a conversation throws when nobody is signed in.
 */
#include "game/data/Chat.h"

#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/service/ChatService.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Chat"};

// Wraps the caller's callback so that the messages are cached before it runs.
ChatService::MessagesCallback keeping(const Ref<Player>& opponent, Chat::LoadCallback onLoaded)
{
    return [opponent, onLoaded = std::move(onLoaded)](const RefList<ChatMessage>& messages) {
        const bool anyNew = Chat::cacheMessages(messages, opponent);
        callIfSet(onLoaded, messages, anyNew);
    };
}

} // namespace

bool Chat::cacheMessages(const RefList<ChatMessage>& messages, const Ref<Player>& opponent)
{
    auto conversation = getMessagesWith(opponent);
    const auto known = conversation.size();
    for (const auto& message : messages) {
        // The search covers messages added earlier in this loop, so a duplicate within the batch
        // is dropped too.
        if (findFirst(conversation, equivalentTo(message)))
            continue;
        // The flag is set on the message object itself, so the caller's list shows it as well.
        if (GameData::player->equivalent(message->to) && !message->readByRecipient) {
            message->readByRecipient = true;
            logger.info("Player read chat message {0}", message);
        }
        conversation.push_back(message);
        logger.info("Added {0} to cached chat messages.", message);
    }
    // The conversation only grows here, so an equal size means that nothing was new and no write
    // is needed.
    if (conversation.size() == known)
        return false;
    // Messages sent at 5, 9 and 7 end up as 9, 7, 5; those with equal dates keep their order.
    std::ranges::stable_sort(conversation, std::greater(), &ChatMessage::sentAt);
    Cache::messages.edit([&](auto& conversations) { conversations[opponent->id] = conversation; });
    return true;
}

RefList<ChatMessage> Chat::getMessagesWith(const Ref<Player>& opponent, bool newestFirst)
{
    if (!GameData::player)
        throw Error(runtime::format("GameData.getChatMessagesWith({0}) -> no current player !", opponent));
    // An opponent without a stored conversation gives an empty list.
    auto conversation = Cache::messages.get()[opponent->id];
    if (!newestFirst)
        std::ranges::reverse(conversation);
    return conversation;
}

Ref<ChatMessage> Chat::getOldestMessage(const Ref<Player>& opponent)
{
    return itemAt(getMessagesWith(opponent, false), 0);
}

Ref<ChatMessage> Chat::getNewestMessage(const Ref<Player>& opponent)
{
    return itemAt(getMessagesWith(opponent), 0);
}

void Chat::updateNotifs(const RefList<ChatNotifCount>& counts)
{
    if (!GameData::player)
        return;
    Cache::notifs.edit([&](auto& stored) {
        for (const auto& count : counts) {
            // Without an opponent there is no key to store the count under. Opponents absent from
            // the batch keep their old count.
            if (count && count->opponent)
                stored[count->opponent->id] = count;
        }
    });
    logger.info("Chat notifications updated and cached. ({0} updated)", counts.size());
}

Ref<ChatNotifCount> Chat::getNotifFrom(const Ref<Player>& opponent)
{
    return Cache::notifs.get()[opponent->id];
}

void Chat::resetNotifsWith(const Ref<Player>& opponent)
{
    const auto unread = getNotifFrom(opponent);
    // Past this check the entry exists, so the edit below can dereference it; a count that is
    // already zero costs no write.
    if (!unread || unread->count == 0)
        return;
    Cache::notifs.edit([&](auto& stored) { stored[opponent->id]->count = 0; });
    logger.info("Chat notifications with {0} reset.", opponent);
}

void Chat::loadNewer(const Ref<Player>& opponent, LoadCallback onLoaded, FailureCallback onFailure)
{
    // With nothing cached there is no lower limit, and an empty date is passed.
    const Ref<ChatMessage> newest = getNewestMessage(opponent);
    ChatService::loadNewMessages(opponent, newest ? newest->sentAt : OptionalDate{},
                                 keeping(opponent, std::move(onLoaded)), std::move(onFailure));
}

void Chat::loadOlder(const Ref<Player>& opponent, LoadCallback onLoaded, FailureCallback onFailure)
{
    const Ref<ChatMessage> oldest = getOldestMessage(opponent);
    ChatService::loadOldMessages(opponent, oldest ? oldest->sentAt : OptionalDate(ServerDate::get()),
                                 keeping(opponent, std::move(onLoaded)), std::move(onFailure));
}

void Chat::send(const Ref<Player>& recipient, const QString& text, const Ref<Turn>& turn)
{
    // The turn gets its message without waiting for the service. The cached conversation is not
    // changed here.
    if (turn)
        turn->chatMessage = std::make_shared<ChatMessage>(GameData::player, recipient, text, ServerDate::get(), turn);
    ChatService::sendMessage(recipient, text, turn);
}

} // namespace brivio
