#pragma once

#include "game/model/RuleContext.h"

namespace brivio {

struct PrePlayerTestGroup {
    QString name;
};

/// Shapes the registration form.
struct SubscriptionTestGroup : PrePlayerTestGroup {
    bool withEmail = false;
    bool withPassword = false;
    bool withBlankEmailConfirmation = false;
    bool withBlankEmailConfirmationOKGreen = false;
};

/// The index of the first group whose running sum of the configured weights reaches `draw`, which lies in [0, 1).
[[nodiscard]] std::size_t drawGroupIndex(const QString& splitsKey, std::size_t groupCount, double draw,
                                         const RuleContext& context);

/// A test whose group is drawn on the device, before anybody has signed in.
template<class Group>
struct PrePlayerTest {
    QString name;
    QString splitsKey;
    std::vector<Group> groups;

    [[nodiscard]] const Group& drawGroup(double draw, const RuleContext& context = gameContext()) const
    {
        return groups[drawGroupIndex(splitsKey, groups.size(), draw, context)];
    }

    [[nodiscard]] const Group* getGroupByName(const QString& groupName) const
    {
        const auto found = std::ranges::find(groups, groupName, &Group::name);
        return found == groups.end() ? nullptr : &*found;
    }
};

} // namespace brivio
