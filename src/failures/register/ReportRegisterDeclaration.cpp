#include "failures/register/ReportRegisterDeclaration.h"

#include "core/modules/TDMdiag.h"
#include "failures/register/ReportDetailData.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace failures {

ui::kit::RegisterDeclaration reportRegisterDeclaration(core::modules::TDMdiag &diag,
                                                       ReportDetailData &details)
{
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmHlaseni"_s;
    d.master = &diag.fftHlaseniAll;
    d.keyField = u"PorHlas"_s;
    d.tabs = {
        Tab{u"TabSheet1"_s,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Zápis"),
            {},
            {},
            {},
            false,
            true,
            {},
            {}},
        Tab{u"TabSheet2"_s,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Seznam"),
            {},
            {},
            {},
            true,
            false,
            {},
            {}},
        Tab{u"TabSheet3"_s,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Vyřízení"),
            {},
            {},
            {},
            false,
            false,
            {},
            {}},
        Tab{ReportTabs::Detail,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Detail"),
            {},
            {},
            {},
            true,
            false,
            {},
            {}},
        Tab{u"TabSheet5"_s,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Převzetí"),
            {},
            {},
            {},
            false,
            false,
            {},
            {}},
        Tab{u"TabSheet6"_s,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Dokumenty"),
            {},
            {},
            {&diag.nxDokumentyHla},
            false,
            false,
            {},
            {}},
        Tab{ReportTabs::Maintenance,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Prov.údržby"),
            {},
            {},
            {&details.tblUkonyUdrzby, &details.tblUdrzby, &details.ffqNaklady},
            false,
            false,
            {},
            {}},
        Tab{u"TabSheet8"_s,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "EWO"),
            {},
            {},
            {&details.tblEWOhlas, &details.tblEWO},
            false,
            false,
            {},
            {}},
        Tab{u"tabHlaseniMat"_s,
            QT_TRANSLATE_NOOP("TfrmHlaseni", "Materiál"),
            {},
            {},
            {&diag.nxHlaseniMat},
            false,
            false,
            {},
            {}},
    };
    d.firstTab = 1; // "Seznam"
    return d;
}

} // namespace failures
