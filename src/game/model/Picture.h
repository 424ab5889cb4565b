#pragma once

#include "platform/runtime/Owner.h"

#include <QImage>
#include <QString>
#include <vector>

namespace brivio {

/// A question's picture, decoded only when it is to be shown.
class Picture {
public:
    using Callback = std::function<void(Picture&)>;

    explicit Picture(QString picData);

    /// Base64 JPEG, or empty.
    [[nodiscard]] const QString& picData() const { return picData_; }
    [[nodiscard]] bool isDecoded() const { return !image_.isNull(); }
    [[nodiscard]] bool isDecoding() const { return !callbacks_.empty(); }
    [[nodiscard]] const QImage& bitmapData() const;

    /// Calls back at once when already decoded, and never when the data is no JPEG or the picture goes away first.
    void decodeJPEG(Callback onComplete);
    /// Back to undecoded.
    void dispose();

private:
    void decode();

    QString picData_;
    QImage image_;
    std::vector<Callback> callbacks_;
    runtime::Owner decoding_;
};

} // namespace brivio
