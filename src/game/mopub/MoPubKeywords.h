#pragma once

#include "game/model/Types.h"

namespace brivio {

/// What the ad network is told about the player.
struct MoPubKeywords {
    static constexpr auto GENDER_M = "m";
    static constexpr auto GENDER_F = "f";
    static const QStringList INMOBI_VALID_INTERESTS;

    int age = 0;
    OptionalDate dateOfBirth;
    OptionalText gender;
    OptionalText language;
    /// Entry i of the values belongs to entry i of the keys.
    std::optional<QStringList> additionalKeywordsKeys;
    std::optional<QStringList> additionalKeywordsValues;
    std::optional<QStringList> inMobiInterests;

    [[nodiscard]] std::optional<double> dateOfBirthTimestamp() const;
    void setAdditionalKeywords(const std::optional<std::map<QString, QString>>& additionalKeywords);
    /// Keeps the valid ones, each once.
    const QStringList& setInMobiInterests(const QStringList& interests);
    [[nodiscard]] QString toString() const;
};

} // namespace brivio
