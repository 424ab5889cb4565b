#pragma once

#include "game/controls/chat/ChatMessageSender.h"
#include "game/model/ChatMessage.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/ScreenInputs.h"

namespace brivio {

/// The conversation with one opponent: what the device holds at once, the newer messages once the screen is in, and
/// older pages on demand. What the player sends shows at once, and lasts on this screen until the backend's copy of
/// it comes with a later load.
class ChatScreen : public HeadedScreen, public ChatInputs {
public:
    ChatScreen();

private:
    static constexpr double SEND_LOCK_SECONDS = 1;

    void initialize() override;
    void transitionComplete() override;
    void arrange() override;

    void displayMessages();
    void loadNewMessages();
    void loadOldMessages();
    void sendMessage(const QString& text);

    bool noMoreMessages_ = false;
    Ptr<ui::Button> loadMoreBtn_;
    /// The button's row, which gives it its side margins.
    ui::ObjectPtr loadMoreRow_;
    Ptr<ChatMessageSender> sender_;
    bool scrollToBottom_ = false;
    bool keepPosition_ = false;
    double lastMaxScroll_ = 0;
    RefList<ChatMessage> echoes_;
};

} // namespace brivio
