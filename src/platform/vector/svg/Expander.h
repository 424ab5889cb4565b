#pragma once

#include "platform/vector/svg/Sources.h"

#include <memory>

namespace vec::svg {

/// Resolves the shorthands of the source format: values, palettes, classes, uses, repeats and frames.
/// What remains is groups, shapes, texts and masks with literal attributes.
class Expander {
public:
    explicit Expander(std::shared_ptr<const Sources> sources);

    [[nodiscard]] Element expand(const Sources::Definition& symbol) const;

private:
    [[nodiscard]] Element expand(const Element& source, Attributes attributes, Attributes values) const;
    [[nodiscard]] Element expandUse(const Element& use, const Attributes& values) const;
    [[nodiscard]] std::vector<Element> expandChildren(const Element& parent, const Attributes& values) const;
    [[nodiscard]] std::vector<Element::Frame> framesOf(const Element& source, const QString& labels,
                                                       const Attributes& values) const;
    [[nodiscard]] Element::Frame frame(const Element& timeline, const Element* source, const Attributes& row,
                                       Attributes values) const;
    [[nodiscard]] Attributes withClasses(const Attributes& attributes, const Attributes& values) const;
    void resolve(Attributes& attributes, Attributes& values, bool definesValues) const;

    std::shared_ptr<const Sources> sources_;
};

} // namespace vec::svg
