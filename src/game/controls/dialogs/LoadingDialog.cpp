#include "game/controls/dialogs/LoadingDialog.h"

#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingLemons.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/request/RequestHandler.h"
#include "game/theme/TweenPopUpManager.h"

namespace brivio {

namespace {

constexpr double GAP = 20;
constexpr double GAP_DARK = 0;

std::weak_ptr<LoadingDialog> shownDialog;
int openWaits = 0;

} // namespace

struct LoadingDialog::Wait::Token {
    Token() { ++openWaits; }
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { end(); }

    void end()
    {
        if (!std::exchange(isOver, true) && --openWaits == 0)
            LoadingDialog::close();
    }

    bool isOver = false;
};

LoadingDialog::Wait::Wait(std::shared_ptr<Token> token)
    : token_(std::move(token))
{
}

void LoadingDialog::Wait::release()
{
    if (const auto token = std::exchange(token_, {}))
        token->end();
}

std::function<void()> LoadingDialog::Wait::releaser() const
{
    return [wait = *this]() mutable { wait.release(); };
}

bool LoadingDialog::Wait::isOver() const
{
    return !token_ || token_->isOver;
}

LoadingDialog::LoadingDialog(QString text, Type type)
    : text_(std::move(text))
    , type_(type)
{
}

LoadingDialog::Wait LoadingDialog::wait(const QString& text, Type type, bool isModal)
{
    // Counted first, so that a pop-up that fails to open leaves no count behind.
    auto token = std::make_shared<Wait::Token>();
    // The pop-up may have been taken away under a wait, by the maintenance screen for one: a new wait shows it again.
    if (!isShown())
        open(text, type, isModal);
    return Wait(std::move(token));
}

LoadingDialog::Wait LoadingDialog::waitFor(runtime::Owner& holder, const QString& text, Type type)
{
    Wait wait = LoadingDialog::wait(text, type);
    struct Ender {
        std::weak_ptr<Wait::Token> token;
        ~Ender()
        {
            if (const auto held = token.lock())
                held->end();
        }
    };
    holder.keep(std::make_shared<const Ender>(wait.token_));
    return wait;
}

void LoadingDialog::open(const QString& text, Type type, bool isModal)
{
    const auto dialog = make<LoadingDialog>(text, type);
    shownDialog = dialog;
    TweenPopUpManager::setNextPopUpProperties(TweenPopUpManager::INSTANT);
    // An offer to retry stays within reach: the call that shows this dialog may be queued behind it.
    ui::PopUps::add(dialog, ui::PopUpOptions{.modal = isModal, .beneath = RequestHandler::waitingAlert()});
}

void LoadingDialog::close()
{
    if (isShown())
        ui::PopUps::remove(shownDialog.lock(), true);
}

bool LoadingDialog::isShown()
{
    // Asked of the pop-ups, so that it stays true to the screen whoever removes the dialog.
    return !shownDialog.expired() && ui::PopUps::isPopUp(shownDialog.lock());
}

void LoadingDialog::initialize()
{
    if (type_ == JUMPING)
        animation_ = add<LoadingJumpingLemonMC>();
    else
        animation_ = add<LoadingRotatingLemonMC>(type_ == ROTATING_LIGHT);
    if (!text_.isEmpty())
        label_ = addChild(
            ControlFactory::getLabel(text_, type_ == ROTATING_DARK ? LabelsTheme::LOADING_DARK : LabelsTheme::LOADING));
}

void LoadingDialog::draw()
{
    if (!label_)
        return setMeasuredSize(animation_->size());
    label_->validate();
    label_->setY(animation_->height() + dp(type_ == ROTATING_DARK ? GAP_DARK : GAP));
    animation_->setX((label_->width() - animation_->width()) / 2);
    setMeasuredSize(label_->width(), label_->y() + label_->height());
}

} // namespace brivio
