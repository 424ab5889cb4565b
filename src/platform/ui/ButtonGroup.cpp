/*
 * Makes one button per descriptor, but not at once: a change marks the buttons as stale, and the
 * next arrange() disposes the old ones and builds new ones before the group lays out its children.
 * A tap runs the descriptor's own function and then dispatches the group's event with that
 * descriptor.
 */
#include "platform/ui/ButtonGroup.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

QString PositionStyles::at(int index, int count) const
{
    if (count == 1 && !single.isEmpty())
        return single;
    if (index == 0 && !first.isEmpty())
        return first;
    // An only item is also the last, so with neither `single` nor `first` it takes `last` before
    // `all`.
    return index == count - 1 && !last.isEmpty() ? last : all;
}

ButtonGroup::ButtonGroup(ButtonDescriptors descriptors)
    : Group(VerticalLayout{})
    , descriptors_(std::move(descriptors))
{
    setClipContent(false);
}

void ButtonGroup::setDescriptors(ButtonDescriptors descriptors)
{
    descriptors_ = std::move(descriptors);
    invalidateButtons();
}

void ButtonGroup::setButtonFactory(ButtonFactory factory)
{
    factory_ = std::move(factory);
    invalidateButtons();
}

void ButtonGroup::setButtonStyles(PositionStyles styles)
{
    // The |= keeps an earlier mark when the styles turn out to be unchanged.
    stale_ |= update(buttonStyles_, std::move(styles));
}

void ButtonGroup::invalidateButtons()
{
    stale_ = true;
    invalidate();
}

const std::vector<Ptr<Button>>& ButtonGroup::buttons()
{
    validate();
    return buttons_;
}

void ButtonGroup::arrange()
{
    if (std::exchange(stale_, false))
        rebuild();
    Group::arrange();
}

void ButtonGroup::rebuild()
{
    for (const auto& button : std::exchange(buttons_, {}))
        button->dispose();
    const int count = static_cast<int>(descriptors_.size());
    for (int index = 0; index < count; ++index) {
        const QString style = buttonStyles_.at(index, count);
        const auto& button = buttons_.emplace_back(factory_());
        button->setLabel(descriptors_[index].label);
        button->addStyleName(style.isEmpty() ? BUTTON_STYLE : style);
        // The listener holds its own copy of the descriptor, as the function it runs may replace
        // descriptors_.
        button->onTriggered(this, [this, descriptor = descriptors_[index]] { press(descriptor); });
        addChild(button);
    }
}

void ButtonGroup::press(const ButtonDescriptor& descriptor)
{
    if (descriptor.triggered)
        descriptor.triggered();
    dispatchEventWith(TRIGGERED, descriptor);
}

void ButtonGroup::applyStyle()
{
    styles<ButtonGroup>().apply(*this);
}

void ButtonGroup::onDispose()
{
    descriptors_.clear();
    Group::onDispose();
}

} // namespace ui
