/*
 * Shows one conversation from the messages that Chat holds, and rebuilds the whole column when a
 * load or a sent text adds to them. Opening the screen draws what is held, the end of the
 * transition asks for newer messages, and the button at the top asks for older ones. After
 * displayMessages() each path raises a scroll flag, which the next arrange() uses, since the new
 * scroll range is read there. Sent texts are kept in echoes_ and drawn after the held messages.
 */
#include "game/screens/friends/ChatScreen.h"

#include "game/analytics/Analytics.h"
#include "game/backend/ServerDate.h"
#include "game/controls/chat/ChatMessageDescriptor.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/data/Chat.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/screens/friends/NoteCard.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ChatScreen"};

} // namespace

ChatScreen::ChatScreen()
    : HeadedScreen(getLS("CHAT_SCREEN_TITLE"))
{
}

// The opponent comes from the screen's inputs and must be set before this runs, or it throws.
void ChatScreen::initialize()
{
    HeadedScreen::initialize();
    if (!opponent)
        throw Error("No opponent!");
    // Room under the header and over the sender, so that no bubble touches either.
    setLayout(ui::VerticalLayout{.gap = 4_dp, .padding = dp({16, 0, 16})});
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
    setHidesChildrenOutOfView(true);
    displayMessages();
    // The first layout then opens on the latest message instead of the top of the column.
    scrollToBottom_ = true;

    sender_ = make<ChatMessageSender>(ChatSenderOptions{
        .onSend = bind(&ChatScreen::sendMessage),
        .displayBackground = true,
    });
    setFooter(sender_);
}

void ChatScreen::transitionComplete()
{
    HeadedScreen::transitionComplete();
    loadNewMessages();
    const Ref<ChatNotifCount> unread = Chat::getNotifFrom(opponent);
    // Read before the reset below, which would otherwise leave nothing to tell whether the badges
    // need a refresh.
    const bool hadUnread = unread && unread->count != 0;
    Chat::resetNotifsWith(opponent);
    // The avatars of the screens below still show the unread badge.
    if (hadUnread)
        Avatar::updateAllAvatars();
}

void ChatScreen::arrange()
{
    HeadedScreen::arrange();
    const double maxScroll = maxVerticalScrollPosition();
    // Older messages go in above the rest, so the growth of the scroll range is where the former
    // top now stands: a range that goes from 600 to 1500 scrolls to 900. This wins over a request
    // for the bottom.
    if (keepPosition_)
        setVerticalScrollPosition(maxScroll - lastMaxScroll_);
    else if (scrollToBottom_)
        setVerticalScrollPosition(maxScroll);
    lastMaxScroll_ = maxScroll;
    // Both requests serve a single layout, so that later ones leave the player's own scrolling
    // alone.
    keepPosition_ = scrollToBottom_ = false;
}

void ChatScreen::displayMessages()
{
    // The loop walks a copy of the children, so that disposing of one cannot disturb the walk.
    for (const auto& child : display::Container::Children(children()))
        child->dispose();
    loadMoreBtn_ = nullptr;
    loadMoreRow_ = nullptr;

    const RefList<ChatMessage> messages = Chat::getMessagesWith(opponent, false);
    // Fewer messages than one load brings are taken as the whole conversation, so no button is
    // offered. Once an older load has come back empty, noMoreMessages_ keeps the button away
    // whatever the count.
    if (!noMoreMessages_ && std::ssize(messages) >= Chat::MESSAGES_TO_SEND_EACH_LOAD) {
        loadMoreBtn_ = ControlFactory::getButton(getLS("CHAT_LOAD_MORE_MESSAGES"), ButtonsTheme::BLUE,
                                                 bind(&ChatScreen::loadOldMessages));
        // Inset from the screen's edges like the sender below, so that it reads as a button and not as a band.
        loadMoreRow_ = addChild(ControlFactory::getVGroup({loadMoreBtn_}, {.padding = dp({0, 10})}, Clip::Off));
    }
    for (const auto& message : messages)
        add<ChatMessageDescriptor>(message, opponent);
    for (const auto& echo : echoes_)
        add<ChatMessageDescriptor>(echo, opponent);
    if (messages.empty() && echoes_.empty()) {
        // The rows keep their own margins; the card takes the screen's.
        addChild(ControlFactory::getVGroup({makeNoteCard(getLS("CHAT_EMPTY", opponent->name()))},
                                           {.padding = dp({24, 15, 0})}, Clip::Off));
    }
}

void ChatScreen::loadNewMessages()
{
    logger.info("Loading new messages...");
    auto wait = LoadingDialog::waitFor(*this);
    // The messages are kept even when the player has left meanwhile; only the showing needs the screen.
    const auto show = bind([this] {
        displayMessages();
        scrollToBottom_ = true;
    });
    // The loading dialog ends on either outcome: through release() on success, and through the
    // settle callback on an error.
    Chat::loadNewer(
        opponent,
        [show, wait](const RefList<ChatMessage>&, bool anyNew) mutable {
            if (anyNew) {
                logger.info("New messages found, displaying them.");
                show();
            }
            logger.info("Messages updated.");
            wait.release();
        },
        AppError::getHandler({.settle = wait.releaser()}));
}

void ChatScreen::loadOldMessages()
{
    logger.info("Loading older messages ...");
    // Disabled while the page is on its way, so that a second tap does not ask for it again.
    loadMoreBtn_->setEnabled(false);
    const auto show = bind([this](const RefList<ChatMessage>& messages, bool anyNew) {
        if (messages.empty()) {
            noMoreMessages_ = true;
            if (loadMoreRow_)
                loadMoreRow_->dispose();
            loadMoreBtn_ = nullptr;
            loadMoreRow_ = nullptr;
            logger.info("No more messages.");
        }
        if (anyNew) {
            logger.info("Loaded {0} more messages, displaying them.", messages.size());
            displayMessages();
            keepPosition_ = true;
        }
        logger.info("Messages updated.");
        // After a rebuild this is a new button, after an empty page it is null, and otherwise it
        // is the one disabled above.
        if (loadMoreBtn_)
            loadMoreBtn_->setEnabled(true);
    });
    Chat::loadOlder(opponent, show, AppError::getHandler());
}

void ChatScreen::sendMessage(const QString& text)
{
    // The trimmed text serves only this check; what is sent and echoed is the text as typed.
    if (text.trimmed().isEmpty()) {
        AlertBlue::show(getLSMarkup("CHAT_MESSAGE_EMPTY"), {.title = getLS("STD_OUPS")});
        return;
    }
    logger.info("Sending a new message ...");
    Chat::send(opponent, text);
    echoes_.push_back(make<ChatMessage>(GameData::player, opponent, text, ServerDate::get()));
    displayMessages();
    scrollToBottom_ = true;
    sender_->disableSendBtn(SEND_LOCK_SECONDS);
    Analytics::sentChatMessage("Profile");
}

} // namespace brivio
