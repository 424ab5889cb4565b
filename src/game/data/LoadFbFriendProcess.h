#pragma once

#include "game/data/AsyncProcess.h"
#include "game/data/Friends.h"

namespace brivio {

/// Refreshes the three lists of social friends. Its pending requests keep it alive.
class LoadFbFriendProcess : public AsyncProcess, public std::enable_shared_from_this<LoadFbFriendProcess> {
public:
    /// Where the friends come from.
    struct Source {
        using Query = std::function<void(ResultCallback<FacebookFriends>, FailureCallback)>;

        std::function<bool()> hasSession;
        Query getInvitableFriends;
        Query getFriends;
    };

    explicit LoadFbFriendProcess(Callbacks callbacks, Source source = socialNetwork());

    void start() override;

private:
    [[nodiscard]] static Source socialNetwork();

    /// The callback for an answer, which aborts instead when its player has left meanwhile.
    template<class Result>
    [[nodiscard]] ResultCallback<Result> whilePlayerStays(void (LoadFbFriendProcess::*take)(const Result&));
    void takeInvitableFriends(const FacebookFriends& friends);
    void takeFriends(const FacebookFriends& friends);
    void takeGameData(const RefList<FriendData>& friends);
    void tryToFinish();

    Source source_;
    QString playerId_;
    bool hasInvitableFriends_ = false;
    bool hasGameData_ = false;
};

} // namespace brivio
