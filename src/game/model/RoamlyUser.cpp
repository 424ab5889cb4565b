/*
 * Turns the nearby-players service's JSON object into a record, field by field, and prints it for
 * diagnosis.
 */
#include "game/model/RoamlyUser.h"

#include "game/model/RecordFields.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Text.h"

namespace brivio {

// These names also match the JSON keys read in fromObject, but the two lists are separate: a new
// field has to go into both, and into toString. registerRecordTypes does not list this type.
RECORD(RoamlyUser, amf::Record, "RoamlyUser", FIELD(id), FIELD(name), FIELD(nickname), FIELD(age), FIELD(distance),
       FIELD(photoURL))

amf::Ref<RoamlyUser> RoamlyUser::fromObject(const amf::Value& object)
{
    auto user = std::make_shared<RoamlyUser>();
    user->id = amf::textOf(object["id"]);
    user->name = amf::textOf(object["name"]);
    user->nickname = amf::textOf(object["nickname"]);
    user->age = amf::integerOf(object["age"]);
    user->distance = amf::textOf(object["distance"]);
    user->photoURL = amf::textOf(object["photoURL"]);
    return user;
}

QString RoamlyUser::toString() const
{
    return runtime::format("<RoamlyUser[{0}, name:{1}, nickname:{2}, age:{3}, distance:{4}, photoURL:{5}]>", id, name,
                           nickname, age, distance, photoURL);
}

} // namespace brivio
