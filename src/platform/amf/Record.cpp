#include "platform/amf/Record.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>

namespace amf {

namespace {

// Each thread keeps a list of the records that it made, so that threads that share no records can each sweep their
// own. A record ends on the thread that made it.
thread_local Record* newestRecord = nullptr;
thread_local std::size_t recordCount = 0;

QHash<QString, const RecordType*>& registeredTypes()
{
    static QHash<QString, const RecordType*> types;
    return types;
}

// Decoded bytes can chain any number of records. Deleting them one after the other, rather than each from the
// destructor of the one before, keeps the stack flat.
void deleteWithoutRecursion(Record* record)
{
    thread_local std::vector<Record*>* waiting = nullptr;
    if (waiting) {
        waiting->push_back(record);
        return;
    }
    std::vector<Record*> released;
    waiting = &released;
    delete record;
    while (!released.empty()) {
        Record* next = released.back();
        released.pop_back();
        delete next;
    }
    waiting = nullptr;
}

void visitLinks(const Record& record, const LinkVisitor& visit)
{
    for (const Field& field : record.type().fields)
        field.visitLinks(record, visit);
}

} // namespace

/// A record whose use count exceeds the links to it from other records is held from outside: it is a root.
class Sweep {
public:
    void run()
    {
        countLinks();
        forgetReachable(roots());
        clearTheRest();
    }

private:
    void countLinks()
    {
        links_.reserve(recordCount);
        for (Record* record = newestRecord; record; record = record->previous_) {
            links_.try_emplace(record, 0);
            visitLinks(*record, [this](Record& target) { ++links_[&target]; });
        }
    }

    std::vector<Record*> roots() const
    {
        std::vector<Record*> found;
        for (const auto& [record, links] : links_) {
            const long holders = record->weak_from_this().use_count();
            if (holders == 0 || holders > links)
                found.push_back(record);
        }
        return found;
    }

    void forgetReachable(std::vector<Record*> pending)
    {
        while (!pending.empty()) {
            Record* record = pending.back();
            pending.pop_back();
            if (links_.erase(record))
                visitLinks(*record, [&pending](Record& target) { pending.push_back(&target); });
        }
    }

    void clearTheRest() const
    {
        std::vector<Ref<Record>> unreachable;
        unreachable.reserve(links_.size());
        for (const auto& entry : links_)
            unreachable.push_back(entry.first->shared_from_this());
        for (const Ref<Record>& record : unreachable) {
            for (const Field& field : record->type().fields)
                field.clear(*record);
        }
    }

    std::unordered_map<Record*, long> links_;
};

const Field* RecordType::findField(const QString& name) const
{
    const auto found = std::ranges::find_if(fields, [&](const Field& field) { return field.name == name; });
    return found != fields.end() && found->travels ? &*found : nullptr;
}

QString RecordType::className() const
{
    return alias.mid(alias.lastIndexOf('.') + 1);
}

Ref<Record> RecordType::create() const
{
    if (!construct)
        throw Error(alias + " is abstract");
    return {construct(), deleteWithoutRecursion};
}

Record::Record()
    : previous_(newestRecord)
{
    if (previous_)
        previous_->next_ = this;
    newestRecord = this;
    ++recordCount;
}

Record::~Record()
{
    if (previous_)
        previous_->next_ = next_;
    (next_ ? next_->previous_ : newestRecord) = previous_;
    --recordCount;
}

QString Record::toString() const
{
    return '<' + type().className() + '>';
}

void registerType(const RecordType& type)
{
    registeredTypes().insert(type.alias, &type);
}

const RecordType* findType(const QString& alias)
{
    return registeredTypes().value(alias);
}

void sweep()
{
    Sweep().run();
}

std::size_t liveRecordCount()
{
    return recordCount;
}

Ref<Record> shallowCopy(const Record& record)
{
    Ref<Record> copy = record.type().create();
    for (const Field& field : record.type().fields) {
        if (field.travels)
            field.set(*copy, field.get(record));
    }
    return copy;
}

} // namespace amf
