#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Label.h"

namespace brivio {

class ChatMessage;

/// A message in a speech bubble, as plain text. It wraps at the bubble's maximum width and shrinks to its maximum
/// height. The bubble's position is that of the bottom corner where its tail is.
class ChatBubble : public ui::Control {
protected:
    struct Variant {
        const char* background;
        /// Left or right: of the text, and of the tail.
        Align side;
        /// From the corner to the bubble's position, in design pixels.
        QPointF anchorOffset;
    };

    ChatBubble(const Ref<ChatMessage>& message, const Variant& variant);

private:
    void draw() override;
    void fitText(QSizeF room);

    Variant variant_;
    ui::ObjectPtr background_;
    Ptr<ui::Label> label_;
};

/// In the chat, the player's own messages.
class ChatBubbleRB : public ChatBubble {
public:
    explicit ChatBubbleRB(const Ref<ChatMessage>& message);
};

/// In the chat, the opponent's messages.
class ChatBubbleLB : public ChatBubble {
public:
    explicit ChatBubbleLB(const Ref<ChatMessage>& message);
};

/// In a versus header, the left player's message.
class ChatBubbleBR : public ChatBubble {
public:
    explicit ChatBubbleBR(const Ref<ChatMessage>& message);
};

/// In a versus header, the right player's message.
class ChatBubbleBL : public ChatBubble {
public:
    explicit ChatBubbleBL(const Ref<ChatMessage>& message);
};

} // namespace brivio
