#pragma once

#include "game/model/Types.h"
#include "platform/amf/Record.h"

namespace brivio {

/// A position on the week's ladder, written cup.championship.round, each from 0.
class TournamentStep : public amf::Record {
    AMF_RECORD

    explicit TournamentStep(int cup = -1, int championship = -1, int round = -1);

    int cup;
    int championship;
    int round;

    /// The unset step, -1.-1.-1.
    [[nodiscard]] static Ref<TournamentStep> getDefault() { return make<TournamentStep>(); }

    [[nodiscard]] bool isDefault() const { return cup == -1 && championship == -1 && round == -1; }
    [[nodiscard]] bool isSameStep(const Ref<TournamentStep>& other) const;
    [[nodiscard]] bool isInSameChampionship(const Ref<TournamentStep>& other) const;
    /// Every step is higher than none.
    [[nodiscard]] bool isHigherStepThan(const Ref<TournamentStep>& other) const;
    [[nodiscard]] QString toString() const override;
};

} // namespace brivio
