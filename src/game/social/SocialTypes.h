#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// The three ends of a dialog of a social network.
template<class Success = Callback>
struct DialogCallbacks {
    Success onSuccess;
    Callback onCancel;
    FailureCallback onFailure;
};

/// Success comes with the recipients' Facebook ids.
using AppRequestCallbacks = DialogCallbacks<ResultCallback<QStringList>>;

/// A message from the player to Facebook friends, which their game finds in its inbox.
struct AppRequest {
    static constexpr auto ACTION_ASK_FOR = "askfor";
    static constexpr auto ACTION_SEND = "send";

    QString title;
    QString message;
    QString data;
    /// Without any, the player picks them in the dialog.
    QStringList to;
    QStringList excludeIDs;
    QString actionType;
    QString objectId;
};

/// A link on the player's Facebook feed.
struct FeedPost {
    QString link;
    QString name;
    QString caption;
    QString description;
    /// An address.
    QString picture;
    std::map<QString, QString> extraParams;
    /// The only text when the system's own composer stands in for the feed dialog.
    QString systemFlowMessage;
};

using GraphObjects = std::vector<amf::Map>;

} // namespace brivio
