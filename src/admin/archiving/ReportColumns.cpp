/*
 * Builds the one column list that the live and the archived reports share, pairing each field name
 * with a Czech title that is marked for translation but not yet translated.
 */
#include "admin/archiving/ReportColumns.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace admin::archiving {

// QT_TRANSLATE_NOOP hands back the source text unchanged and only lets the translation tools find
// it, so whoever shows the titles must translate them with reportColumnsContext. The context
// literal in each entry has to equal that constant, or the look-up finds no translation. The
// constant cannot replace the literals, because the tools read the source text and do not evaluate
// names.
std::vector<ui::kit::ListColumn> reportColumns()
{
    return {
        {u"PorHlas"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Poř.")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Kdy_zapsáno")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Kdo_zapsal")},
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Evid.č.")},
        {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "ZkratkaHlášení")},
        {u"TypHlas"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Typ_hlášení")},
        {u"Vyrizeno"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Vyřízeno?")},
        {u"Odsunuto"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Odsunuto?")},
        {u"Prevzato"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Převzato?")},
        {u"KdyVyr"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Kdy_vyřízeno")},
        {u"KdoVyr"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Kdo_vyřídil")},
        {u"ReDoba"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Reakční doba(hod)")},
        {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "JinéEvid.č.")},
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Bod odstávky")},
        {u"NaklStredisko"_s,
         QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Nákl.středisko")},
        {u"Umisteni"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Umístění")},
        {u"TypRes"_s, QT_TRANSLATE_NOOP("admin::archiving::ReportColumns", "Typ řešení")}};
}

} // namespace admin::archiving
