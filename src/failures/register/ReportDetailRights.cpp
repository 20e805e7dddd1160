/*
 * Builds the list in steps, from the edit right to the administrator's additions.
 */
#include "failures/register/ReportDetailRights.h"

using namespace Qt::StringLiterals;

namespace failures {

QStringList ReportDetailRights::editableFields(bool administrator, bool editHlas, bool ludrow)
{
    // Checked first, so an administrator without the edit right gets no fields either.
    if (!editHlas)
        return {};
    QStringList fields{u"EvidCislo"_s, u"JineEvidCislo"_s, u"TypHlas"_s,
                       u"VyresitDo"_s, u"Popis"_s,         u"ZkratkaHlas"_s};
    if (!administrator)
        return fields;
    fields << u"KodModul"_s << u"NaklStredisko"_s << u"BodOdstavky"_s << u"Umisteni"_s
           << u"ProstojOd"_s << u"Zdroj"_s << u"IDalarmu"_s << u"Safety"_s << u"Partner"_s
           << u"ZodOsobaSafety"_s;
    // TypRes therefore needs all three: the edit right, an administrator and ludrow false.
    if (!ludrow)
        fields << u"TypRes"_s;
    return fields;
}

} // namespace failures
