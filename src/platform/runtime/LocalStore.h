#pragma once

#include "platform/amf/Value.h"

namespace runtime {

/// A named map kept on the device. It is decoded when opened, so register record types first, and written only by
/// flush(). Opening creates nothing; a file that cannot be read is set aside and the store opens empty. A file that a
/// flush could not replace is marked stale, until a later flush replaces it, so that the next launch knows.
class LocalStore {
public:
    /// The one store of that name, which lives as long as the process.
    [[nodiscard]] static LocalStore& open(const QString& name);
    /// Reads the store from the device again, as the next launch would.
    [[nodiscard]] static LocalStore load(const QString& name);

    [[nodiscard]] amf::Map& data() { return data_; }
    [[nodiscard]] const amf::Map& data() const { return data_; }
    /// Null when there is no such key.
    [[nodiscard]] amf::Value get(const QString& key) const;

    /// Writes the whole store, atomically: the operating system has it on return, and the device soon after. False
    /// when the device refused.
    [[nodiscard]] bool flush();
    /// Whether what was read from the device is older than a write that the device refused, in this launch or an
    /// earlier one: what it holds may have changed since.
    [[nodiscard]] bool isStale() const { return isStale_; }
    /// Empties the store and removes its file. False when the device kept the file as it was.
    [[nodiscard]] bool clear();
    /// The bytes on the device.
    [[nodiscard]] qint64 size() const;
    [[nodiscard]] const QString& path() const { return path_; }

private:
    explicit LocalStore(QString path);

    [[nodiscard]] QString stalePath() const { return path_ + ".stale"; }
    void markStale();

    QString path_;
    amf::Map data_;
    bool isStale_ = false;
};

} // namespace runtime
