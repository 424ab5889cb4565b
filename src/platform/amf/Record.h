#pragma once

#include "platform/amf/Value.h"

#include <functional>

/// Opens the body of every record class. The class's source file defines staticType(); see Fields.h.
#define AMF_RECORD                                                                                                     \
public:                                                                                                                \
    static const ::amf::RecordType& staticType();                                                                      \
    const ::amf::RecordType& type() const override                                                                     \
    {                                                                                                                  \
        return staticType();                                                                                           \
    }

namespace amf {

using LinkVisitor = std::function<void(Record&)>;

/// One row of a record's field table.
struct Field {
    QString name;
    Value (*get)(const Record&);
    void (*set)(Record&, const Value&);
    void (*visitLinks)(const Record&, const LinkVisitor&);
    void (*clear)(Record&);
    bool travels = true;
};

struct RecordType {
    QString alias;
    /// Inherited fields come first.
    std::vector<Field> fields;
    /// Null for an abstract class.
    Record* (*construct)();

    [[nodiscard]] const Field* findField(const QString& name) const;
    /// The alias after its last dot.
    [[nodiscard]] QString className() const;
    [[nodiscard]] Ref<Record> create() const;
};

/// The base of everything that travels under an alias. Make one with std::make_shared. Records may point at each
/// other freely: sweep() frees the cycles. A record belongs to the thread that made it, which alone changes, sweeps and
/// frees it; other threads may only read one that nothing changes any more.
class Record : public std::enable_shared_from_this<Record> {
public:
    Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record();

    [[nodiscard]] virtual const RecordType& type() const = 0;
    [[nodiscard]] virtual QString toString() const;

    /// The handle of a record, for its own member functions: `handle(this)`.
    template<class T>
    [[nodiscard]] static Ref<T> handle(T* record)
    {
        return std::static_pointer_cast<T>(record->shared_from_this());
    }

private:
    friend class Sweep;

    Record* previous_ = nullptr;
    Record* next_ = nullptr;
};

/// Makes the decoder give records of this type for its alias.
void registerType(const RecordType& type);
[[nodiscard]] const RecordType* findType(const QString& alias);

/// Frees this thread's records that only other unreachable records hold. Call it between callbacks, not inside one.
void sweep();
/// This thread's records.
[[nodiscard]] std::size_t liveRecordCount();

/// A new record of the same class with the same travelling fields; linked records are shared, not copied.
[[nodiscard]] Ref<Record> shallowCopy(const Record& record);

template<class T>
[[nodiscard]] Ref<T> shallowCopy(const Ref<T>& record)
{
    return std::static_pointer_cast<T>(shallowCopy(*record));
}

} // namespace amf
