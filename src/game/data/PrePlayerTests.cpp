/*
 * Draws the installation's group of the subscription test on the first launch, stores it in the
 * cache as one id, and later turns that id back into the group. VersionChecker::init must have run
 * before init(), because until then no launch counts as the first.
 */
#include "game/data/PrePlayerTests.h"

#include "game/cache/Cache.h"
#include "game/data/VersionChecker.h"
#include "platform/runtime/Random.h"

namespace brivio {

namespace {

const PrePlayerTest<SubscriptionTestGroup> subscriptionTest{
    PrePlayerTests::SUBSCRIPTION_TEST,
    "SUBSCRIBE_TEST_GROUPS_SPLITS",
    {
        // e-mail, password, confirmation of a blank e-mail, green OK button
        {{"Password / Email / Red OK pop up"}, true, true, true, false},
        {{"Password / Email / Green OK pop up"}, true, true, true, true},
        {{"Password / No Email"}, false, true, false, false},
        {{"Password / Email / No pop up"}, true, true, false, false},
        {{"No password / No Email"}, false, false, false, false},
        {{"No password / Email / No pop up"}, true, false, false, false},
        {{"No password / Email / Red OK pop up"}, true, false, true, false},
        {{"No password / Email / Green OK pop up"}, true, false, true, true},
    },
};

void draw()
{
    // Later launches do not draw again, so the id is flushed at once.
    const auto& group = subscriptionTest.drawGroup(runtime::Random::real());
    Cache::prePlayerTests.put(QStringList{subscriptionTest.name + PrePlayerTests::GROUP_PREFIX + group.name});
    Cache::prePlayerTests.flush();
}

} // namespace

void PrePlayerTests::init()
{
    if (VersionChecker::isFirstLaunch())
        runtime::guarded(draw);
}

std::optional<QStringList> PrePlayerTests::getSelectedGroupIDs()
{
    return Cache::prePlayerTests.get();
}

const SubscriptionTestGroup* PrePlayerTests::getSubscribeTestGroup()
{
    // An id such as "Test subscribe_::_No password / No Email" splits into the test's name and the
    // group's name. The group is looked up by that name, so renaming a group cuts off
    // installations that stored the old one.
    for (const auto& id : getSelectedGroupIDs().value_or(QStringList())) {
        if (const auto names = getNamesFromID(id); names.value(0) == SUBSCRIPTION_TEST)
            return subscriptionTest.getGroupByName(names.value(1));
    }
    return nullptr;
}

} // namespace brivio
