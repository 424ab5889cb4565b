/*
 * Checks which themes the picker offers and how it avoids repeating them. Each test sets the
 * configured number of themes for sale, stocks the cache from a short text, and then creates a
 * ThemePicker, which makes sure there is a current list. That list is static and outlives the
 * picker, so it can be read without one and has to be reset between stocks. generateNewThemesList
 * then draws again, steering clear of themes shown before.
 */
#include "game/controls/theme/ThemePicker.h"
#include "game/cache/Cache.h"
#include "game/data/Themes.h"
#include "game/support/GameFixture.h"

#include <QRegularExpression>

namespace brivio {

namespace {

// Starts with one theme for sale per list. A test that wants another number configures it before
// it creates its picker.
class Picking : public SignedInFixture {
protected:
    Picking() { configure(ThemePicker::THEME_PICKER_BUYABLE_THEMES_AMOUNT, 1); }

    /// Categories "a", "b"... with themes such as "a1" (free), "a$" (to buy) or "a1 a2 c$".
    static void stock(const QString& themes)
    {
        RefList<Category> categories;
        RefList<Theme> list;
        for (const QString& name : themes.split(' ')) {
            const QString categoryId = name.left(1);
            // Themes with the same first letter share one category object: "a1 a2 c$" makes two
            // categories, a and c.
            if (!findFirst(categories, hasId(categoryId))) {
                categories.push_back(withId<Category>(categoryId, at(0)));
                categories.back()->active = true;
            }
            const auto theme = withId<Theme>(name, at(0));
            theme->category = findFirst(categories, hasId(categoryId));
            theme->active = true;
            // The dollar sign remains part of the id and name, so an expected list shows which
            // themes cost something.
            theme->price = name.endsWith('$') ? 100 : 0;
            theme->name = name;
            list.push_back(theme);
        }
        Cache::categories.put(categories);
        Cache::themes.put(list);
        // Ownership left from an earlier stock would turn themes for sale into playable ones.
        // Purchases must therefore come after stock.
        Cache::playerThemes.put(nullptr);
        // The current list is static and would otherwise still hold themes of the previous stock.
        ThemePicker::resetCurrentThemes();
    }

    static QString offered() { return idsOf(ThemePicker::currentThemes()); }
};

TEST_F(Picking, EveryThemeOfACategoryComesOnceBeforeAnyComesAgain)
{
    configure(ThemePicker::THEME_PICKER_BUYABLE_THEMES_AMOUNT, 0);
    stock("a1 a2 a3");
    ThemePicker picker;
    // Creating the picker has already drawn the first list, so two further draws complete the
    // three themes.
    QStringList seen{offered()};
    picker.generateNewThemesList();
    seen << offered();
    picker.generateNewThemesList();
    seen << offered();
    EXPECT_THAT(seen, testing::UnorderedElementsAre("a1", "a2", "a3"));
    picker.generateNewThemesList();
    EXPECT_NE(offered(), seen.back()) << "The memory starts again with the last one";
}

TEST_F(Picking, ALoneThemeIsOfferedEveryTimeButOnlyOnceInAList)
{
    // One theme each from a, b and c makes three, and d$ takes one of the three places for sale.
    // Two places remain, but just b has an unused theme, so the list ends at 3 + 1 + 1 = 5.
    configure(ThemePicker::THEME_PICKER_BUYABLE_THEMES_AMOUNT, 3);
    stock("a1 b1 b2 c1 d$");
    ThemePicker picker;
    for (int list = 0; list < 4; ++list) {
        const RefList<Theme> themes = ThemePicker::currentThemes();
        EXPECT_EQ(std::ranges::count(themes, "d$", &Theme::id), 1) << offered().toStdString();
        EXPECT_EQ(themes.at(0)->id, "a1");
        EXPECT_EQ(themes.size(), 5U) << "Of two places left to fill, only b has a theme to spare";
        QStringList ids;
        for (const auto& theme : themes)
            ids << theme->id;
        ids.removeDuplicates();
        EXPECT_EQ(ids.size(), 5) << offered().toStdString();
        picker.generateNewThemesList();
    }
}

TEST_F(Picking, AKeptListIsShownAgainAndItsThemesAvoidedNextTime)
{
    configure(ThemePicker::THEME_PICKER_BUYABLE_THEMES_AMOUNT, 0);
    stock("a1 a2 b1");
    // This picker is gone when the lambda returns; its list stays behind.
    const QString first = [] {
        ThemePicker picker;
        return offered();
    }();
    ThemePicker again;
    EXPECT_EQ(offered(), first);
    const QString kept = ThemePicker::currentThemes().at(0)->id;
    // The category has two themes, so the other one must come now, even though the kept one was
    // drawn by a different picker.
    again.generateNewThemesList();
    EXPECT_NE(ThemePicker::currentThemes().at(0)->id, kept);
}

TEST_F(Picking, WhatCanBeOfferedDependsOnPriceOwnershipAndCategory)
{
    struct Case {
        const char* stock;
        const char* owned;
        int amount;
        const char* expected;
    };
    // A "?" stands for whichever digit was drawn, and its presence also makes the order of the
    // list irrelevant. In the second row three categories give one theme each, and the two unsold
    // places are filled from a and b, as c has nothing left.
    const std::vector<Case> cases{
        {"a1 b$", "", 0, "a1"},
        {"a1 a2 b1 b2 c1", "", 2, "a? a? b? b? c?"}, // nothing to buy: fillers, each from another category
        {"a1 b$", "b$", 1, "a1 b$"}, // bought: playable, no longer for sale
        {"a1 a$ b1", "", 1, "a1 b1 a$"}, // to buy after the playable ones
    };
    for (const Case& each : cases) {
        configure(ThemePicker::THEME_PICKER_BUYABLE_THEMES_AMOUNT, each.amount);
        stock(each.stock);
        for (const QString& id : QString(each.owned).split(' ', Qt::SkipEmptyParts))
            Themes::addPlayerTheme(Themes::getThemeById(id));
        ThemePicker picker;
        QString shape = offered();
        if (QString(each.expected).contains('?')) {
            // Turns "b2 a1" into "b? a?" and sorts it to "a? b?". A name ending in a dollar sign
            // has no digit and is left as it is.
            QStringList categories = shape.replace(QRegularExpression("(\\w)\\d"), "\\1?").split(' ');
            std::ranges::sort(categories);
            shape = categories.join(' ');
        }
        EXPECT_EQ(shape, each.expected) << each.stock;
    }
}

TEST_F(Picking, AThemeWithoutItsCategoryMayBeSoldButNeverGivenFree)
{
    configure(ThemePicker::THEME_PICKER_BUYABLE_THEMES_AMOUNT, 2);
    stock("a1");
    RefList<Theme> themes = Themes::themes();
    for (const char* id : {"x1", "x$"}) {
        const auto stray = withId<Theme>(id, at(0));
        // This category is not among the stocked ones, so looking it up by its id finds nothing.
        stray->category = withId<Category>("gone");
        stray->category->isKey = true;
        stray->active = true;
        stray->price = QString(id).endsWith('$') ? 50 : 0;
        themes.push_back(stray);
    }
    Themes::update(themes);
    ThemePicker picker;
    // Two places are for sale and just x$ can take one. The other stays empty, since x1 may not
    // serve as a filler either.
    EXPECT_EQ(offered(), "a1 x$");
}

} // namespace

} // namespace brivio
