#include "purchasing/forms/RequestScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/TfrmEvidPozadR.h"
#include "purchasing/forms/TfrmObjednavky.h"
#include "purchasing/forms/TfrmPozadavky.h"
#include "purchasing/requests/RequestToOrder.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("purchasing::TfrmPozadavky", text);
}

// "Vytvořit objednávku": rights, an order already made, the series and the
// order form, the question and the partner come before the one transaction
// that makes the order.
void requestToOrder(core::AppContext &context, const core::ScreenRegistry &screens,
                    const OrderEntry &entry, qint64 request)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    core::Prompt &prompt = context.prompt;
    const auto rights = core::login::RoleRights::load(
        context.connection, modules.get<core::modules::TDM>().loggedUserRole());
    if (!rights.right(u"mniObj"_s)) {
        prompt.warning(tr("Nemáte přiděleno právo : Objednávky") + u"\n"_s
                       + tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    if (!rights.right(u"EditEWO"_s)) {
        prompt.warning(tr("Nemáte právo!"));
        return;
    }
    QString made;
    if (!core::data::runShowingErrors(&prompt, [&] {
            made = requests::RequestToOrder::existingOrder(context.connection, request);
        }))
        return;
    if (!made.isEmpty()) {
        prompt.warning(made);
        return;
    }
    if (!entry.chooseSeries())
        return;
    TfrmObjednavky *form = entry.showOrders();
    if (!form)
        return;
    auto &dm = modules.get<core::modules::TDMobj>();
    if (dm.fftObjH.isReadOnly()) {
        prompt.warning(tr("Nemáte právo vystavovat v dané řadě objednávek!!"));
        return;
    }
    if (!prompt.confirm(tr("Vytvořit objednávku dle vybraného požadavku?")))
        return;
    core::data::Dataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    if (!screens.open(u"TfrmPartneri"_s, QString()) || !partners.isActive() || partners.isEmpty())
        return;
    const int partner = partners[u"Kod"_s].asInt();
    requests::RequestToOrder conversion(dm, prompt);
    if (!core::data::runShowingErrors(&prompt, [&] { conversion.make(request, partner); }))
        return;
    prompt.message(tr("Objednávka dle požadavku č. ") + QString::number(request) + tr(" do řady ")
                   + dm.fftObjH[u"IDradyObj"_s].asString() + tr(" byla vytvořena!"));
    form->DBEdit12Change();
}

} // namespace

void registerRequestScreens(core::ScreenRegistry &screens, core::AppContext &context,
                            OrderEntry orders)
{
    screens.add({u"TfrmPozadavky"_s,
                 core::ScreenKind::EntityRegister,
                 u"Poadavky1"_s,
                 [&context, &screens, orders](const core::ScreenCall &call) {
                     return new TfrmPozadavky(
                         context, screens,
                         [&context, &screens, orders](qint64 request) {
                             requestToOrder(context, screens, orders, request);
                         },
                         call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidPozadR"_s,
                 core::ScreenKind::EntityRegister,
                 u"Evidencedkpoadavk1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmEvidPozadR(context, screens, call.owner);
                 },
                 {}});
}

} // namespace purchasing
