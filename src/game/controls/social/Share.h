#pragma once

#include "game/assets/Sounds.h"
#include "game/model/Types.h"

namespace ui {
class Button;
}

namespace brivio {

class Achievement;

struct ShareButtonOptions {
    std::function<void()> onSuccess;
    /// A text key; empty for no label.
    QString label = "SHARE_DEFAULT_BTN";
    /// Blue, unless one is named.
    QString style;
    std::optional<SoundClass> sound = ButtonDefaultSnd;
};

/// Makes the share buttons and decides what each sends. It also pays the coins that it promises for sharing a result.
class Share {
public:
    using ButtonPtr = std::shared_ptr<ui::Button>;

    enum class Overtaking { Tournament, Ranking };

    /// The extended media are WhatsApp and e-mail.
    [[nodiscard]] static ButtonPtr getShareAppButton(bool withExtendedMedias, const ShareButtonOptions& options = {});
    [[nodiscard]] static ButtonPtr getShareAchievementButton(const Ref<Achievement>& achievement,
                                                             const ShareButtonOptions& options = {});
    [[nodiscard]] static ButtonPtr getShareFriendJostledButton(const Ref<Player>& overtaken, Overtaking type,
                                                               const ShareButtonOptions& options = {});
    [[nodiscard]] static ButtonPtr getShareMedalButton(int medalIndex, const ShareButtonOptions& options = {});
    /// For a finished game. Making one withdraws the reward that an earlier one has promised.
    [[nodiscard]] static ButtonPtr getShareResultButton(const Ref<Game>& game, const ShareButtonOptions& options = {});

    [[nodiscard]] static bool canShowCallout();
    /// Promises coins for sharing, over a result's button, unless that was done too recently.
    static void shareResultScreenCallout(const ButtonPtr& button);
    /// Pays what the callout promised, once; the result buttons call it after a share on Facebook or Twitter.
    static void onShare();
    /// The promise stands.
    static void closeShareResultScreenCallout();
};

} // namespace brivio
