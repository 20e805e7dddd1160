#include "purchasing/orders/OrderRegisterDeclaration.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

ui::kit::RegisterDeclaration orderRegisterDeclaration(core::modules::TDMobj &dm)
{
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmObjednavky"_s;
    d.master = &dm.fftObjH;
    d.keyField = u"CisObj"_s;
    d.tabs = {
        Tab{u"TabSheet1"_s, QT_TRANSLATE_NOOP("TfrmObjednavky", "Detail")},
        Tab{u"TabSheet2"_s, QT_TRANSLATE_NOOP("TfrmObjednavky", "Seznam")},
        Tab{u"TabSheet3"_s, QT_TRANSLATE_NOOP("TfrmObjednavky", "Dokumenty")},
        Tab{.name = u"TabSheet4"_s,
            .caption = QT_TRANSLATE_NOOP("TfrmObjednavky", "Schvalování"),
            .datasets = {&dm.fftSchvalObjF}},
        Tab{u"TabSheet6"_s, QT_TRANSLATE_NOOP("TfrmObjednavky", "Poznámka")},
        Tab{u"TabSheet7"_s, QT_TRANSLATE_NOOP("TfrmObjednavky", "Faktury")},
    };
    d.askedOnClose = {&dm.fftObjR};
    return d;
}

} // namespace purchasing::orders
