#pragma once

#include "platform/vector/Container.h"

#include <QByteArray>
#include <QDataStream>

#include <memory>

/// Vector trees in a compact binary form that is read without parsing: shapes as outlines with their pens and
/// brushes, letters as outlines, transforms and styles resolved, every frame of a timeline included.
namespace vec::prepared {

/// Trees written one after another. The content of a frame is kept once however often it recurs: a picture used in
/// every frame of another, or by several symbols, costs its size once.
class Writer {
public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Writes the tree as it stands, and returns where it begins in `trees`. Its timelines are shown at each of
    /// their frames in turn and then at the frame that they showed before.
    qint64 add(Node& tree);

    [[nodiscard]] const QByteArray& trees() const;
    /// The frames' contents, which the trees refer to.
    [[nodiscard]] const QByteArray& frames() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// What a reader needs: the written trees and frames in one block, and where the frames begin in it.
struct Data {
    QByteArray bytes;
    qint64 framesAt = 0;
};

/// The tree written at `offset` of the data. Timelines read their frames from it when they are shown.
[[nodiscard]] NodePtr read(const std::shared_ptr<const Data>& data, qint64 offset);

/// Throws when the stream has run short or holds nonsense.
void check(const QDataStream& stream);

} // namespace vec::prepared
