#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Label.h"

namespace brivio {

/// One player against a row of others. Its owner gives it a width.
class TournamentVersus : public ui::Control {
public:
    explicit TournamentVersus(const Ref<Player>& leftPlayer, const RefList<Player>& rightPlayers = {});

private:
    struct Contestant {
        Ptr<ui::Label> name;
        ui::ObjectPtr avatar;

        /// The avatar goes to `corner`, and the name above it, from `nameLeft`.
        void place(QPointF corner, double nameLeft, double nameWidth) const;
    };

    void draw() override;
    [[nodiscard]] Contestant addContestant(const Ref<Player>& player, const char* nameStyle);

    Contestant left_;
    ui::ObjectPtr versus_;
    std::vector<Contestant> right_;
};

} // namespace brivio
