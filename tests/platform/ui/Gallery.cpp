/*
 * Builds two screens that put the interface controls on show, one with buttons, switches and text
 * fields, the other with lists in swipeable pages. open() registers both with a navigator on the
 * stage and shows the first, and the screens then switch to each other by name through owner().
 * Small helpers create labels, icons, buttons and rows in one manner. Each screen builds its
 * content in initialize(), and its callbacks are tied to the screen and reach controls they need
 * later through members.
 */
#include "platform/ui/Gallery.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/List.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"

using namespace ui;

namespace gallery {

namespace {

// Long enough to show how a list copes with far more rows than fit on a screen.
constexpr int LONG_LIST_ROWS = 10'000;

Ptr<Label> label(const QString& text, const QString& style)
{
    const auto label = make<Label>(text);
    label->setStyleName(style);
    label->setWordWrap(true);
    return label;
}

ObjectPtr icon(double size = 40)
{
    return make<display::Quad>(dp(size), dp(size), 0xFFD93B);
}

// The action is tied to the given owner as well as to the button, so pass the object whose members
// it uses.
template<class Owner, class Action>
Ptr<Button> button(const QString& text, Owner* owner, Action action)
{
    const auto button = make<Button>(text);
    button->onTriggered(owner, action);
    return button;
}

Ptr<Group> row(const Objects& children, Align align = Align::Justify)
{
    return make<Group>(HorizontalLayout{.gap = dp(12), .horizontalAlign = align, .verticalAlign = Align::Middle},
                       children);
}

class ControlsScreen : public PanelScreen {
    void initialize() override
    {
        setTitle("Controls");
        setRightItems({button("Lists", this, [this] { owner()->showScreen("Lists"); })});
        setLayout(VerticalLayout{.gap = dp(20), .padding = dp(20)});
        addChild(label("Text that wraps, with <font color='#ffd93b'>colour</font>, <i>emphasis</i>, <u>lines</u>, "
                       "àçñß’, Ελλάδα, Привет, שלום and 🍋",
                       "Body"));
        addButtons();
        addInputs();
        // The status line is created last so that it stands below the other controls. The
        // callbacks set up before it read status_ only when they run, by which time it is filled.
        status_ = addChild(label("Ready", "Body"));
    }

    void addButtons()
    {
        // The text appears only if a disabled button can still be triggered, which makes such a
        // mistake visible.
        const auto disabled = button("Disabled", this, [this] { status_->setText("Impossible"); });
        disabled->setEnabled(false);
        const auto alert = button("Alert", this, &ControlsScreen::showAlert);
        alert->setIcons({.up = icon(32)});
        // The callout points at the button that opens it. The button does not exist yet while its
        // action is being written, so the action finds it through hint_ at the time of the tap.
        hint_ = button("Hint", this, [this] { Callout::show(label("Tap outside to close", "Dark"), hint_); });
        addChild(row({alert, disabled, make<Button>("Much too long to fit")}));

        const auto toggle = make<ToggleSwitch>();
        toggle->setStyleName("Switch");
        // The listener belongs to the toggle itself, so it captures a plain reference instead of
        // another Ptr to it.
        toggle->addEventListener(CHANGE, this, [this, &toggle = *toggle] {
            status_->setText(toggle.isSelected() ? "Switched on" : "Switched off");
        });
        addChild(row({make<ToggleButton>("Toggle"), toggle, hint_}, Align::Center));
    }

    void addInputs()
    {
        const auto name = add<TextInput>();
        name->setPrompt("Your <i>name</i>"_markup);
        name->addEventListener(TextInput::ENTER, this,
                               [this, &name = *name] { status_->setText("Hello " + name.text()); });
        const auto password = add<TextInput>();
        password->setPrompt("Password"_markup);
        password->setDisplayAsPassword(true);
    }

    void showAlert()
    {
        // "No" has no action of its own. "Yes" goes through bind(), so it does nothing once this
        // screen's lifetime has ended.
        const ButtonDescriptors buttons{{"No"}, {"Yes", bind([this] { status_->setText("Confirmed"); })}};
        const auto alert = make<Alert>("Do you really want to <u>give up</u> this game?"_markup, "Question", buttons);
        alert->setIcon(icon(100));
        PopUps::add(alert);
    }

    Ptr<Label> status_;
    Ptr<Button> hint_;
};

class ListsScreen : public Screen {
    void initialize() override
    {
        // Set before the header is built, because the Back button below takes a copy of this
        // handler. Both ways back therefore do the same.
        backButtonHandler = [this] { owner()->showScreen("Controls"); };
        setLayout(AnchorLayout{});
        // Header, tabs and pager are added in this order because each is anchored to the one above
        // it, which must already exist.
        const auto header = addAnchored(make<Header>("Lists"), {.top = 0, .right = 0, .left = 0});
        header->setLeftItems({button("Back", this, backButtonHandler)});
        tabs_ = addAnchored(make<TabBar>(QStringList{"Long", "Grouped"}),
                            {.top = dp(12), .right = dp(12), .left = dp(12), .topAnchor = header});
        pager_ = addAnchored(make<ScrollContainer>(HorizontalLayout{.verticalAlign = Align::Justify}),
                             {.top = dp(12), .right = 0, .bottom = 0, .left = 0, .topAnchor = tabs_});
        pager_->setSnapToPages(true);
        // The pages must follow the order of the tabs, since both are matched by index. Each takes
        // the screen's width as it is now, so the screen must have its size before initialize()
        // runs.
        pager_->addChild(longList())->setWidth(width());
        pager_->addChild(groupedList())->setWidth(width());
        // Tabs and pager follow each other: choosing a tab scrolls to its page within 0.2 seconds,
        // and a finished swipe selects the tab of the page it stopped at.
        tabs_->addEventListener(CHANGE, this, [this] { pager_->scrollToPage(tabs_->selectedIndex(), 0.2); });
        pager_->addEventListener(Scroller::SCROLL_COMPLETE, this,
                                 [this] { tabs_->setSelectedIndex(pager_->pageIndex()); });
    }

    static ControlPtr longList()
    {
        std::vector<RowData> rows;
        // Every third row, beginning with index 2, has three lines, so the list must handle rows
        // of different heights.
        for (int index = 0; index < LONG_LIST_ROWS; ++index)
            rows.push_back({.label = vec::Markup::format(
                                index % 3 == 2 ? "Row {0}<br>has<br>three lines"_markup : "Row {0}"_markup, index)});
        const auto list = make<List<>>();
        list->setLayout({.gap = dp(4), .padding = {0, dp(12)}});
        list->setItems(std::move(rows));
        return list;
    }

    ControlPtr groupedList()
    {
        const auto list = make<GroupedList>();
        // The button sits in the last group, so the first tap removes the very group that contains
        // it, while its own action is still running.
        const auto drop = button("Drop", this, [&list = *list] { list.editGroups().pop_back(); });
        list->setLayout({.gap = dp(4), .padding = {0, dp(12)}});
        list->setGroups(
            {{"Your turn", {{icon(), "Marguerite"_markup, make<Button>("Play")}, {icon(), "quizzard"_markup}}},
             {"Waiting", {{icon(), "A name so long that it has to go on to a second line"_markup, drop}}}});
        return list;
    }

    Ptr<TabBar> tabs_;
    Ptr<ScrollContainer> pager_;
};

} // namespace

Ptr<Navigator> open()
{
    const auto navigator = display::stage().add<Navigator>();
    // These names are the ones the screens pass to showScreen(), so a change here must be made
    // there too.
    navigator->addScreen<ControlsScreen>("Controls");
    navigator->addScreen<ListsScreen>("Lists");
    navigator->setTransition(Slide{});
    navigator->showScreen("Controls");
    return navigator;
}

} // namespace gallery
