#pragma once

#include "game/controls/friends/FriendItemRenderer.h"
#include "platform/ui/List.h"

namespace brivio {

/// The friends, in the alphabetical order of their names whatever the case and the accents, each with its action.
/// The list never calls the backend: the rows' records carry the owning screen's callbacks.
class FriendList : public ui::List<Ref<ListFriendData>, FriendItemRenderer> {
public:
    /// The paddings are device pixels.
    explicit FriendList(double paddingTop = 0, double paddingBottom = 0, double paddingLeft = 0,
                        double paddingRight = 0);

    /// Sorts them. Until this is called, the list has no data.
    void setDataProvider(RefList<ListFriendData> rows);
    [[nodiscard]] bool hasDataProvider() const { return hasData_; }

    /// At its sorted place; the rest is not sorted again.
    void addItem(const Ref<ListFriendData>& row);
    /// The index of the row of the same player, or -1.
    [[nodiscard]] int getItemIndex(const FriendData& row) const;
    // These two do nothing while the list has no data.
    void setItemAt(const Ref<ListFriendData>& row, int index);
    void removeItemAt(int index);

    /// Negative, zero or positive, by the rows' names.
    [[nodiscard]] static int compare(const FriendData& first, const FriendData& second);

private:
    bool hasData_ = false;
};

} // namespace brivio
