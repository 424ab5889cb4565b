#pragma once

#include "game/Design.h"
#include "game/assets/Sounds.h"
#include "game/controls/Groups.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/LabelsTheme.h"
#include "platform/ui/Alert.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"

namespace brivio {

enum class WordWrap { Off, On };
enum class Clip { Off, On };

struct TextInputOptions {
    bool emailKeyboard = false;
    bool password = false;
    QString text;
    vec::Markup prompt;
    /// 0 for no limit.
    int maxChars = 0;
    /// What can be typed, with ranges such as "a-z"; anything when empty.
    QString allowedChars;
};

/// A child of an anchor group. A bare image is wrapped in a control of its size.
struct AnchoredItem {
    ui::ObjectPtr content;
    ui::Anchors anchors;
};

/// Makes the game's standard controls. A style is one of the names in game/theme.
class ControlFactory {
public:
    using Callback = std::function<void()>;
    /// What a button plays after its handler has run; nothing for a silent one.
    using TriggerSound = std::optional<SoundClass>;

    [[nodiscard]] static Ptr<ui::Label> getLabel(const QString& text, const QString& style = {},
                                                 WordWrap wrap = WordWrap::Off);
    /// A player's name on one line, in the room that its width, its maximum width or its layout gives: narrowed a
    /// little where the room is short, and cut with an ellipsis where it is shorter still.
    [[nodiscard]] static Ptr<ui::Label> getNameLabel(const QString& name, const QString& style = {});
    /// Has a label that shows names on one line fit them as those of getNameLabel do.
    static void fitAsName(ui::Label& label);
    /// For the styles that read markup.
    [[nodiscard]] static Ptr<ui::Label> getMarkupLabel(const vec::Markup& markup, const QString& style = {},
                                                       WordWrap wrap = WordWrap::Off);
    [[nodiscard]] static Ptr<ui::Button> getButton(const QString& label, const QString& style = {},
                                                   Callback onTriggered = {}, TriggerSound sound = ButtonDefaultSnd);
    /// Only code selects it, until it is given setToggle(true).
    [[nodiscard]] static Ptr<ui::ToggleButton> getToggleButton(const QString& label, const QString& style = {},
                                                               Callback onTriggered = {},
                                                               TriggerSound sound = ButtonDefaultSnd);
    [[nodiscard]] static Ptr<ui::TextInput> getTextInput(const TextInputOptions& options = {});
    [[nodiscard]] static Ptr<ui::Header> getHeader(const QString& title, ui::Objects left = {}, ui::Objects center = {},
                                                   ui::Objects right = {});
    [[nodiscard]] static Ptr<ui::TabBar> getTabBar(QStringList labels, const QString& style = {});

    [[nodiscard]] static Ptr<ui::ScrollContainer>
    getScrollContainer(ui::ScrollPolicy horizontal = ui::ScrollPolicy::Auto,
                       ui::ScrollPolicy vertical = ui::ScrollPolicy::Auto);
    [[nodiscard]] static Ptr<HGroup> getHGroup(const ui::Objects& children, const ui::HorizontalLayout& layout = {},
                                               Clip clip = Clip::On);
    [[nodiscard]] static Ptr<VGroup> getVGroup(const ui::Objects& children, const ui::VerticalLayout& layout = {},
                                               Clip clip = Clip::On);
    [[nodiscard]] static Ptr<AnchorGroup> getAnchorGroup(const std::vector<AnchoredItem>& items, Clip clip = Clip::On);
    [[nodiscard]] static Ptr<Spacer> getSpacer(const Spacer::Size& designSize);

    /// Not shown yet: it goes into a screen or becomes a pop-up. It has none, one or two buttons.
    [[nodiscard]] static Ptr<ui::Alert> getTutorialHint(const vec::Markup& message, const QString& title = {},
                                                        ui::ButtonDescriptors buttons = {});
};

} // namespace brivio
