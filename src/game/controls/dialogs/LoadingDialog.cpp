#include "game/controls/dialogs/LoadingDialog.h"

#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingLemons.h"
#include "game/controls/dialogs/TweenPopUpManager.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/request/RequestHandler.h"
#include "platform/runtime/Timer.h"

namespace brivio {

namespace {

constexpr double GAP = 20;
constexpr double GAP_DARK = 0;
constexpr runtime::Millis WAITERS_CHECK{100};

std::weak_ptr<LoadingDialog> shownDialog;

} // namespace

LoadingDialog::LoadingDialog(QString text, Type type)
    : text_(std::move(text))
    , type_(type)
{
}

void LoadingDialog::show(const QString& text, Type type, bool isModal)
{
    open(text, type, isModal).waitsForAnyone_ = true;
}

void LoadingDialog::showFor(const runtime::Owner& waiter, const QString& text, Type type)
{
    open(text, type, true).waiters_.emplace_back(&waiter);
}

LoadingDialog& LoadingDialog::open(const QString& text, Type type, bool isModal)
{
    if (isShown())
        return *shownDialog.lock();
    const auto dialog = make<LoadingDialog>(text, type);
    shownDialog = dialog;
    runtime::Timer::every(WAITERS_CHECK, runtime::Timer::endless, dialog.get(), &LoadingDialog::endWhenWaitersHaveGone);
    TweenPopUpManager::setNextPopUpProperties(TweenPopUpManager::INSTANT);
    // An offer to retry stays within reach: the call that shows this dialog may be queued behind it.
    ui::PopUps::add(dialog, ui::PopUpOptions{.modal = isModal, .beneath = RequestHandler::waitingAlert()});
    return *dialog;
}

void LoadingDialog::hide()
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

void LoadingDialog::endWhenWaitersHaveGone()
{
    const auto hasGone = [](const runtime::Lifetime& waiter) { return waiter.isOver(); };
    if (!waitsForAnyone_ && std::ranges::all_of(waiters_, hasGone) && shownDialog.lock().get() == this)
        hide();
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
