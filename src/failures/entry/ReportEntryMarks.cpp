/*
 * Holds the current mark of each report field and passes a change to one callback, so what is
 * stored and what is painted move together.
 */
#include "failures/entry/ReportEntryMarks.h"

using namespace Qt::StringLiterals;

namespace failures::entry {

const QStringList &ReportEntryMarks::typeFields()
{
    static const QStringList fields{u"TypRes"_s,   u"KodModul"_s, u"RozbTyp1"_s,      u"RozbTyp2"_s,
                                    u"RozbTyp3"_s, u"RozbTyp4"_s, u"ZodOsobaStroj"_s, u"Partner"_s,
                                    u"Zdroj"_s,    u"IDalarmu"_s, u"Objednavka"_s,    u"Zakazka"_s,
                                    u"CinKod"_s,   u"Naklady"_s,  u"ZkratkaHlas"_s};
    return fields;
}

void ReportEntryMarks::set(const QString &field, Mark mark)
{
    // An unset field already reads as Plain, so the contains test lets its first Plain through
    // once; repeats stay silent.
    if (this->mark(field) == mark && m_marks.contains(field))
        return;
    // Stored before the callback runs, so a callback that asks mark() gets the new value.
    m_marks.insert(field, mark);
    if (changed)
        changed(field, mark);
}

void ReportEntryMarks::clearMissing(const QString &field, Mark to)
{
    if (mark(field) == Mark::Missing)
        set(field, to);
}

void ReportEntryMarks::resetTypeFields()
{
    for (const QString &field : typeFields())
        set(field, Mark::Plain);
}

} // namespace failures::entry
