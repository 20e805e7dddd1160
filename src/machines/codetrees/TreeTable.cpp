/*
 * Describes each code list by position, in the order of the struct's members, so reordering those
 * members means changing each list here; lists that omit the last two values keep the default key
 * fields.
 */
#include "machines/codetrees/TreeTable.h"

using namespace Qt::StringLiterals;

namespace machines::codetrees {

TreeTable TreeTable::modules()
{
    return {u"Moduly"_s, u"KodModul"_s, u"NazevModul"_s, u"SkMod"_s, {}};
}

TreeTable TreeTable::shutdownPoints()
{
    return {u"BodyOdstavky"_s, u"Kod"_s, u"Nazev"_s, {}, u"BodOdstavky"_s};
}

TreeTable TreeTable::locations()
{
    return {u"Umisteni"_s, u"Kod"_s, u"Nazev"_s, {}, u"Umisteni"_s};
}

TreeTable TreeTable::costCentres()
{
    return {u"NaklStrediska"_s, u"Kod"_s,     u"Nazev"_s,        {},
            u"NaklStredisko"_s, u"Blok_ID"_s, u"BlokParent_ID"_s};
}

} // namespace machines::codetrees
