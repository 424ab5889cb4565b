#pragma once

#include "platform/ui/Label.h"

namespace display {
class Quad;
}

namespace ui {

/// What a text input shows inside its padding: the line, its selection and the caret, scrolled to keep that in view.
class TextEditor : public Control {
public:
    /// Positions are indices into `text`.
    struct View {
        QString text;
        int cursor = 0;
        int selectionStart = 0;
        int selectionEnd = 0;
        bool focused = false;

        bool operator==(const View&) const = default;
    };

    TextEditor();

    void setTextFormat(TextFormat format);
    void show(View view);
    [[nodiscard]] int positionAt(QPointF globalPoint) const;

protected:
    void arrange() override;

private:
    void blink();

    Ptr<display::Quad> selection_;
    Ptr<Label> label_;
    Ptr<display::Quad> caret_;
    View view_;
    display::Animation blinking_;
    double scroll_ = 0;
};

} // namespace ui
