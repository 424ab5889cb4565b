#pragma once

#include "platform/runtime/Owner.h"
#include "platform/ui/Label.h"

namespace brivio {

/// The waiting indicator: a lemon with an optional line of text. It is the one loading pop-up, or an ordinary child.
class LoadingDialog : public ui::Control {
public:
    enum Type { JUMPING, ROTATING_DARK, ROTATING_LIGHT };

    /// One wait of the player's. The loading pop-up shows while any wait lives, with the text and type of the one that
    /// opened it, and goes when the last has ended: released, dropped by all its holders, or ended with the owner that
    /// it was tied to. Copies share one wait, so that the two callbacks of a request can both hold it: releasing any
    /// copy ends it, and so does the end of the last.
    class Wait {
    public:
        Wait() = default;

        void release();
        /// A callback that ends this wait: for whatever hears of its end, such as a failure handler.
        [[nodiscard]] std::function<void()> releaser() const;
        [[nodiscard]] bool isOver() const;

    private:
        friend class LoadingDialog;
        struct Token;
        explicit Wait(std::shared_ptr<Token> token);

        std::shared_ptr<Token> token_;
    };

    explicit LoadingDialog(QString text = {}, Type type = JUMPING);

    [[nodiscard]] static Wait wait(const QString& text = {}, Type type = JUMPING, bool isModal = true);
    /// A wait that also ends when `holder` is disposed: a screen left mid-wait can no longer end it itself.
    static Wait waitFor(runtime::Owner& holder, const QString& text = {}, Type type = JUMPING);
    [[nodiscard]] static bool isShown();

private:
    static void open(const QString& text, Type type, bool isModal);
    static void close();

    void initialize() override;
    void draw() override;

    QString text_;
    Type type_;
    ui::ControlPtr animation_;
    display::Ptr<ui::Label> label_;
};

} // namespace brivio
