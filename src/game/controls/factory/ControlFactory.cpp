/*
 * Builds the game's controls from platform classes, so that styles, sounds, clipping and word wrap
 * are applied in one place. The richer makers rest on the simpler ones: name and markup labels
 * start from getLabel, tabs from getToggleButton and hint buttons from getButton. Templates in the
 * anonymous namespace hold what the button and group makers share while keeping the concrete type.
 * Nothing is stored between calls, and the caller receives the control to place it.
 */
#include "game/controls/factory/ControlFactory.h"

#include "game/assets/SoundManager.h"
#include "game/device/Device.h"
#include "game/theme/ControlThemes.h"

namespace brivio {

namespace {

// Connects the handler before the sound. The handler is tied to the button as its owner, while the
// sound is tied to an owner that lasts. An empty handler is not connected at all, and an empty
// sound leaves the button silent.
template<class Kind>
Ptr<Kind> makeButton(const QString& label, const QString& style, ControlFactory::Callback onTriggered,
                     ControlFactory::TriggerSound sound)
{
    auto button = make<Kind>(label);
    button->setStyleName(style);
    if (onTriggered)
        button->onTriggered(button.get(), std::move(onTriggered));
    // Not the button's own, since it must still sound when its handler has disposed it.
    if (sound)
        button->onTriggered(runtime::forever(), [sound] { SoundManager::play(*sound); });
    return button;
}

template<class Group>
Ptr<Group> clipped(Ptr<Group> group, Clip clip)
{
    group->setClipContent(clip == Clip::On);
    return group;
}

// Gives an object that is already a control back as it is. Anything else gets a wrapper, whose
// size is read once here: resizing the object later does not resize the wrapper.
ui::ControlPtr asControl(const ui::ObjectPtr& object)
{
    if (auto control = std::dynamic_pointer_cast<ui::Control>(object))
        return control;
    auto wrapper = make<ui::Control>();
    wrapper->setSize(object->size());
    wrapper->addChild(object);
    return wrapper;
}

} // namespace

Ptr<ui::Label> ControlFactory::getLabel(const QString& text, const QString& style, WordWrap wrap)
{
    auto label = make<ui::Label>(text);
    label->setStyleName(style);
    label->setWordWrap(wrap == WordWrap::On);
    return label;
}

Ptr<ui::Label> ControlFactory::getNameLabel(const QString& name, const QString& style)
{
    auto label = getLabel(name, style);
    fitAsName(*label);
    return label;
}

void ControlFactory::fitAsName(ui::Label& label)
{
    // Narrower than this, letters run into each other.
    constexpr double LEAST_SQUEEZE = 0.8;
    // A name 100 wide still fits room of 85 by being narrowed. Room of 70 would need a squeeze of
    // 0.7, below the limit, so there the name is cut with an ellipsis.
    label.setLeastSqueeze(LEAST_SQUEEZE);
}

Ptr<ui::Label> ControlFactory::getMarkupLabel(const vec::Markup& markup, const QString& style, WordWrap wrap)
{
    // The label is made without text, and its content comes from the markup alone.
    auto label = getLabel({}, style, wrap);
    label->setMarkup(markup);
    return label;
}

Ptr<ui::Button> ControlFactory::getButton(const QString& label, const QString& style, Callback onTriggered,
                                          TriggerSound sound)
{
    return makeButton<ui::Button>(label, style, std::move(onTriggered), sound);
}

Ptr<ui::ToggleButton> ControlFactory::getToggleButton(const QString& label, const QString& style, Callback onTriggered,
                                                      TriggerSound sound)
{
    auto button = makeButton<ui::ToggleButton>(label, style, std::move(onTriggered), sound);
    // Turned off so that a tap runs the handler without changing the selection.
    button->setToggle(false);
    return button;
}

Ptr<ui::TextInput> ControlFactory::getTextInput(const TextInputOptions& options)
{
    auto input = make<ui::TextInput>();
    // The request for an email keyboard counts only on Android and iOS; elsewhere the flag stays
    // false.
    input->softKeyboard().email = options.emailKeyboard && (Device::isAndroid() || Device::isIos());
    input->setDisplayAsPassword(options.password);
    input->setText(options.text);
    input->setPrompt(options.prompt);
    input->setMaxChars(options.maxChars);
    // An empty set means no restriction, so it is not passed on as a set of allowed characters.
    if (!options.allowedChars.isEmpty())
        input->setRestrict(options.allowedChars);
    return input;
}

Ptr<ui::Header> ControlFactory::getHeader(const QString& title, ui::Objects left, ui::Objects center, ui::Objects right)
{
    auto header = make<ui::Header>(title);
    header->setLeftItems(std::move(left));
    header->setCenterItems(std::move(center));
    header->setRightItems(std::move(right));
    return header;
}

Ptr<ui::TabBar> ControlFactory::getTabBar(QStringList labels, const QString& style)
{
    auto bar = make<ui::TabBar>(std::move(labels));
    // Tabs are made with no text, style or handler of their own, but with the default button
    // sound.
    bar->setTabFactory([] { return getToggleButton({}); });
    bar->setStyleName(style);
    return bar;
}

Ptr<ui::ScrollContainer> ControlFactory::getScrollContainer(ui::ScrollPolicy horizontal, ui::ScrollPolicy vertical)
{
    auto container = make<ui::ScrollContainer>();
    container->setScrollPolicies(horizontal, vertical);
    return container;
}

Ptr<HGroup> ControlFactory::getHGroup(const ui::Objects& children, const ui::HorizontalLayout& layout, Clip clip)
{
    return clipped(make<HGroup>(layout, children), clip);
}

Ptr<VGroup> ControlFactory::getVGroup(const ui::Objects& children, const ui::VerticalLayout& layout, Clip clip)
{
    return clipped(make<VGroup>(layout, children), clip);
}

Ptr<AnchorGroup> ControlFactory::getAnchorGroup(const std::vector<AnchoredItem>& items, Clip clip)
{
    auto group = make<AnchorGroup>();
    for (const auto& [content, anchors] : items) {
        // Empty content is skipped, so a caller can list an optional child without checking it
        // first.
        if (content)
            group->addAnchored(asControl(content), anchors);
    }
    return clipped(group, clip);
}

Ptr<Spacer> ControlFactory::getSpacer(const Spacer::Size& designSize)
{
    return make<Spacer>(designSize);
}

Ptr<ui::Alert> ControlFactory::getTutorialHint(const vec::Markup& message, const QString& title,
                                               ui::ButtonDescriptors buttons)
{
    auto hint = make<ui::Alert>(message, title, std::move(buttons));
    // The style depends on the title alone: an empty one selects the look without a header.
    hint->setStyleName(title.isEmpty() ? AlertsTheme::TUTORIAL_NO_HEADER : AlertsTheme::TUTORIAL_HEADER);

    ui::ButtonGroup& group = hint->buttonGroup();
    group.setButtonFactory([] { return getButton({}); });
    // Without buttons the group is held to no height, so that it takes no room under the message.
    // One button keeps the group's usual style, and two or more switch to the double style.
    if (group.descriptors().empty())
        group.setMaxHeight(0);
    else if (group.descriptors().size() > 1)
        group.setStyleName(ButtonsTheme::ALERT_DOUBLE_TUTORIAL_GROUP);
    return hint;
}

} // namespace brivio
