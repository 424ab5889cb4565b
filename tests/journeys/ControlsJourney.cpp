/*
 * Exercises the game's shared controls without the screens that normally hold them. The fixture
 * launches to the welcome screen, hides it, and lets each test put alerts, pop-ups, lists or
 * panels on the stage. Callbacks write into one shared log, so a test can check both that
 * something happened and in which order. Many checks depend on time: they look during an animation
 * and again after it.
 */
#include "game/art/Art.h"
#include "game/assets/Asset.h"
#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/LabelAutoSizer.h"
#include "game/controls/PullToRefresh.h"
#include "game/controls/TogglePanel.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/ListPanelPopUp.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/theme/ListsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/ui/Navigator.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

/// The themed controls, over the welcome screen.
class Controls : public Journey {
protected:
    Controls()
    {
        launch();
        pilot.until(Screens::WELCOME_SCREEN);
        // The screen stays active but invisible, so its controls do not mix with those under test.
        App::instance().activeScreen()->setVisible(false);
    }

    // A callback that adds this entry to the log. It captures the fixture, so it must not run
    // after the test has ended.
    [[nodiscard]] std::function<void()> note(const QString& entry)
    {
        return [this, entry] { log << entry; };
    }

    display::Stage& stage = display::stage();
    QStringList log;
};

TEST_F(Controls, TheArtGroupsServeEachSymbolAsItsKindOnly)
{
    // Fixed, 3-slice, 9-slice and clips of each group; the game's own four, then the look's.
    std::vector<std::size_t> counts;
    for (const ArtGroup group : ART_GROUPS) {
        const AssetList list = listAssets(group);
        // Adds four numbers per group, so the 20 values below are five groups of four. The first
        // group, for example, has 313 fixed symbols, 12 of 3 slices, 40 of 9 slices and no clips.
        // Adding or removing art means changing them.
        counts.insert(counts.end(), {list.fixed.size(), list.scale3.size(), list.scale9.size(), list.clips.size()});
    }
    EXPECT_THAT(counts, testing::ElementsAre(313, 12, 40, 0, 86, 1, 12, 0, 44, 7, 6, 1, 40, 0, 0, 0, 8, 0, 5, 0));
    EXPECT_NO_THROW((void)LookAssets::getScale9("VersusCardBG"));
    // Asking the wrong group, or the right one for the wrong kind, throws instead of returning a
    // substitute.
    EXPECT_THROW((void)AppAssets::getScale9("VersusCardBG"), Error);
    EXPECT_THROW((void)SecondaryAssets::getFixed("HomeLemonSymbol"), Error);
    EXPECT_THROW((void)AppAssets::getFixed("ButtonBlue"), Error);
    EXPECT_THROW(AppAssets::init(1, [] {}), Error);

    const QSizeF art = art::symbols().create("CoinsIncrementerBG")->bounds().size();
    EXPECT_NEAR(AppAssets::getFixed("CoinsIncrementerBG")->width(), art.width(), 1);
    // By default the width follows the drawing's own bounds, to within 1; with false it is over 10
    // wider.
    EXPECT_GT(AppAssets::getFixed("CoinsIncrementerBG", false)->width(), art.width() + 10);
}

TEST_F(Controls, OutsideTextStaysPlainInsideMarkup)
{
    const auto reads = [](const vec::Markup& markup) { return vec::plainText(markup, {}).simplified(); };
    // The same characters go in twice. As a plain string they are shown as written, "<b>&lt;"; as
    // markup the tag disappears and the entity becomes "<".
    EXPECT_EQ(reads(ListsTheme::getOfferwallText("<b>&lt;", "<b>&lt;"_markup)), "<b>&lt; <");
    EXPECT_EQ(reads(LabelsTheme::getStatDisplayerValueText("<b>", "&lt;")), "<b>&lt;");
    // Achievements are our server's own texts.
    EXPECT_EQ(reads(LabelsTheme::getAchievementDescriptionHTMLText("<b>x</b>"_markup, "&lt;"_markup)), "x <");
}

TEST_F(Controls, AnAlertHasAHeaderOnlyForATitleOrACloseButton)
{
    struct Case {
        const char* title;
        bool closeButton;
        bool hasHeader;
    };
    for (const Case& test : {Case{"Really?", false, true}, Case{"", true, true}, Case{"", false, false}}) {
        const auto alert = AlertBlue::show("Someone got there first."_markup,
                                           {.title = test.title, .showCloseButton = test.closeButton});
        pilot.wait(0.5);
        EXPECT_EQ(alert->headerHeight() > 0, test.hasHeader) << test.title << test.closeButton;
        // Each alert is gone before the next is shown, so that they never overlap.
        alert->hide();
        pilot.wait(0.5);
    }
}

TEST_F(Controls, AnAlertSlidesInRunsItsButtonAndSlidesOut)
{
    App::addEventListener(AppEvent::POPUP_APPEAR_COMPLETE, note("in place"));
    const auto alert =
        AlertOrange::show("Give up this <font color=\"#ef6100\">series</font>? Your opponent will win it."_markup,
                          {.title = "Really?", .buttons = {{"No"}, {"Yes", note("yes")}}, .showCloseButton = true});
    alert->addEventListener(ui::Alert::CLOSE, alert.get(), note("closed"));
    // It starts above the top edge and slides down from there.
    EXPECT_LT(alert->y(), 0);
    pilot.wait(0.5);
    // Centred on 320 and 560 wide, the alert reaches from 40 to 600.
    EXPECT_EQ(alert->bounds().center().toPoint().x(), 320);
    EXPECT_EQ(alert->width(), 560);
    shot("alert");

    pilot.tap("Yes");
    // The button's own callback runs before the close event, and both come before the alert has
    // slid out.
    EXPECT_EQ(log, (QStringList{"in place", "yes", "closed"}));
    EXPECT_STREQ(SoundManager::units().back()->sound().name, "ButtonDefaultSnd");
    pilot.wait(0.4);
    EXPECT_TRUE(alert->isDisposed());
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(Controls, APopUpRemovedWhileSlidingInNeverArrives)
{
    App::addEventListener(AppEvent::POPUP_APPEAR_COMPLETE, note("in place"));
    const auto alert = AlertBlue::show("Never mind"_markup);
    pilot.wait(0.2);
    alert->hide();
    // Hiding twice is allowed: the second call must not disturb the slide out or bring the alert
    // back.
    alert->hide();
    pilot.wait(0.25);
    EXPECT_FALSE(alert->isTouchable());
    EXPECT_TRUE(log.isEmpty());

    auto loading = LoadingDialog::wait("Loading");
    // While a loading dialog is up, a second request does not replace its text. Both handles are
    // released before the check that no pop-up is left.
    auto ignored = LoadingDialog::wait("Ignored");
    pilot.wait(0.2);
    shot("loading");
    EXPECT_FALSE(pilot.sees("Ignored"));
    loading.release();
    ignored.release();
    EXPECT_TRUE(ui::PopUps::all().empty());
}

// Two names are the same item if they differ only in case, but a row is up to date only if its
// label matches exactly. That difference lets the list tell a changed row from a new one.
struct NameRow : Descriptor {
    bool isEqual(const Descriptor& other) const override
    {
        return label.source().toLower() == other.label.source().toLower();
    }
    bool isUpToDate(const Descriptor& other) const override { return label == other.label; }
};

struct NamesPopUp : ListPanelPopUp {
    using ListPanelPopUp::ListPanelPopUp;

    int getCountDescriptors() const override { return 22; }
    ui::ScrollPolicy getVerticalScrollPolicy() const override { return ui::ScrollPolicy::Auto; }

    DescriptorPtr getDescriptor(int index) override
    {
        auto row = make<NameRow>();
        // The first and the last of the 22 rows are the same item in two spellings, "ann" and
        // "Ann". The list must show one of them, with the later spelling.
        row->label = vec::Markup::escape(index == 0 ? "ann" : index == 21 ? "Ann" : QString("Friend %1").arg(index));
        row->accessory = ControlFactory::getToggleButton({}, ButtonsTheme::CHECKBOX);
        return row;
    }
};

TEST_F(Controls, AListPopUpShowsEachItemOnceAndStaysOnTheScreen)
{
    const auto popUp = ui::PopUps::add(make<NamesPopUp>(note("closed")));
    pilot.wait(0.5);
    shot("list-pop-up");
    EXPECT_TRUE(pilot.sees("Ann") && !pilot.sees("ann"));
    // The rows would need more room than this, so the pop-up stops at 880 and scrolls.
    EXPECT_EQ(popUp->height(), 880);
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    EXPECT_EQ(log, QStringList{"closed"});
}

TEST_F(Controls, PullingRefreshesPastTheThresholdButNotTooOftenAndAlwaysClosesItsGap)
{
    const auto list = stage.addChild(ControlFactory::getVGroup({ControlFactory::getButton("Row")}));
    list->setSize(640, 900);
    const auto strip = PullToRefresh::attach(*list, note("refresh"));
    const auto pull = [&](double distance) { pilot.drag({300, 40}, {300, 40 + distance}, 0.1); };

    // Too short a pull to refresh; the 600 below is past the threshold.
    pull(100);
    pilot.wait(1);
    EXPECT_TRUE(log.isEmpty());
    pull(600);
    pilot.wait(1);
    shot("pull-to-refresh");
    EXPECT_TRUE(pilot.sees("PULL_TO_REFRESH_REFRESHING"));
    // The gap that holds the strip open while the refresh runs.
    EXPECT_EQ(list->paddingTop(), 60);

    strip->refreshComplete();
    // Comes straight after a refresh, so it is refused and the log stays at 1, yet its gap must
    // close again. After the 5 seconds that follow, a pull counts once more.
    pull(600);
    pilot.wait(5);
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(list->paddingTop(), 0);
    pull(600);
    EXPECT_EQ(log.size(), 2);
}

TEST_F(Controls, ATogglePanelEndsAtTheHeightOfContentThatGrewMeanwhile)
{
    const auto content = ControlFactory::getSpacer({.height = 100});
    const auto panel =
        stage.add<TogglePanel>(ControlFactory::getToggleButton("Search", ButtonsTheme::GREEN_BIG), content);
    pilot.tap("Search");
    pilot.wait(0.1);
    // The content grows from 100 to 150 while the panel is still opening. With its button of 94
    // the panel must end at 244, not at the 194 it was heading for when tapped.
    content->setHeight(150);
    pilot.wait(0.3);
    EXPECT_EQ(panel->height(), 94 + 150);
    pilot.tap("Search");
    pilot.wait(0.4);
    EXPECT_EQ(panel->height(), 94);
}

TEST_F(Controls, ALabelShrinksToTheLargestSizeThatFits)
{
    const auto label =
        ControlFactory::getLabel(QString("Many words ").repeated(12), LabelsTheme::PLAY_SCREEN_QUESTION, WordWrap::On);
    label->setWidth(400);
    LabelAutoSizer::process(*label, 120, 32, LabelsTheme::getPlayScreenQuestionTextRendererFactory);
    EXPECT_LE(label->height(), 120);
    // One size larger must no longer fit into 120, which shows that the size found is the largest
    // and not merely one that fits.
    label->setTextFormat(LabelsTheme::getPlayScreenQuestionTextRendererFactory(label->textFormat().size + 1));
    // Lays the label out again, so that the height read next belongs to the new size.
    label->validate();
    EXPECT_GT(label->height(), 120);
}

} // namespace

} // namespace brivio
