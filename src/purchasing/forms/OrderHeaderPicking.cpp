/*
 * Runs the pickers beside the order header's fields and carries the chosen row into the header.
 * Most screens return no value: the choice is the current row of a shared dataset in a data
 * module, read right after open() returns true, so nothing may move that dataset in between. Plain
 * choices are written here by edit, assign and post, while partner, movement, failure report,
 * phase and machine go through the HeaderChoices object. The changed callback follows only the
 * choices after which the form's state is shown anew. jumpToJob alone picks nothing and only
 * navigates.
 */
#include "purchasing/forms/OrderHeaderPicking.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMzak.h"
#include "core/requests/InvoicePickerRequest.h"
#include "core/requests/MachinePickerRequest.h"
#include "purchasing/forms/PurchasingCodeLists.h"
#include "purchasing/forms/TfrmTypyObj.h"
#include "purchasing/orders/HeaderChoices.h"
#include "purchasing/requests/OrderFromEnquiry.h"
#include "ui/forms/ScreenServices.h"

#include <QSqlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace purchasing {

// Only stores what it is given. All but the callback are references, so the window, context,
// screens, data module and choices must outlive this object.
OrderHeaderPicking::OrderHeaderPicking(QWidget &owner, core::AppContext &context,
                                       const core::ScreenRegistry &screens,
                                       core::modules::TDMobj &dm, orders::HeaderChoices &choices,
                                       std::function<void()> changed)
    : m_owner(owner)
    , m_context(context)
    , m_screens(screens)
    , m_dm(dm)
    , m_choices(choices)
    , m_changed(std::move(changed))
{
}

// The order's present partner goes to the screen as its argument, or an empty string when there is
// no order. A false result from the screen ends the method with the header untouched.
void OrderHeaderPicking::pickPartner()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    core::modules::TDM2 &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    const QString partner =
        order.isActive() && !order.isEmpty() ? order[u"Partner"_s].asString() : QString();
    if (!m_screens.open(u"TfrmPartneri"_s, partner))
        return;
    // Set inside the guarded block, so an error while taking the partner skips the question and
    // leaves it false. The evaluation form is then not opened, but m_changed still runs.
    bool evaluate = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_choices.takePartner(dm2.fftPartneri);
        evaluate = m_choices.askEvaluation(dm2.fftPartneri);
    });
    if (evaluate && m_screens.contains(u"TfrmPartHod"_s))
        m_screens.open(u"TfrmPartHod"_s, dm2.fftPartneri[u"Kod"_s].asString());
    m_changed();
}

void OrderHeaderPicking::pickMovement()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    if (!order.isActive() || order.isEmpty())
        return;
    // The journal hands back the chosen movement's number.
    QStringList chosen;
    // The present movement is part of the argument: PorPoh 1250 gives "select:1250". Success needs
    // both a true result and a returned number, since the screen may be closed without a choice.
    if (!m_screens.open(u"TfrmPohNastr"_s, u"select:"_s + order[u"PorPoh"_s].asString(), &chosen)
        || chosen.isEmpty())
        return;
    core::modules::TDM2 &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Only the first returned entry is used. toLongLong gives 0 for text that is not a number.
        m_choices.takeMovement(chosen.constFirst().toLongLong(), dm2.fftPartneri);
    });
    m_changed();
}

void OrderHeaderPicking::pickFailureReport()
{
    if (!m_screens.open(u"TfrmHlaseniVyber"_s))
        return;
    core::data::TableDataset &reports =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An inactive or empty list has no current row to read, so nothing is taken.
        if (reports.isActive() && !reports.isEmpty())
            m_choices.takeFailureReport(reports[u"PorHlas"_s].asLargeInt());
    });
}

// Shared first half of the code-list pickers: rereads the list, stands it on the header's present
// value and runs the dialog modally. True means that the dialog was accepted and the list has a
// current row, so callers may read from it at once. Writing the value to the header is left to
// them.
bool OrderHeaderPicking::pickCode(core::data::TableDataset &list,
                                  const ui::forms::CodeListDialog::Definition &definition,
                                  const QString &headerField, bool described)
{
    core::data::TableDataset &order = m_dm.fftObjH;
    // An open list is refreshed so that codes added since it was opened are offered. If this
    // fails, the error has been shown and the dialog does not appear.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&list] { list.isActive() ? list.refresh() : list.open(); }))
        return false;
    // Held through the base class so that positioning and exec are the same for both kinds of
    // dialog.
    std::unique_ptr<ui::forms::CodeListDialog> picker;
    if (described)
        picker = std::make_unique<DescribedCodeList>(list, definition, m_context.prompt, &m_owner);
    else
        picker = std::make_unique<ui::forms::CodeListDialog>(list, definition, m_context.prompt,
                                                             &m_owner);
    // Without an order an invalid QVariant is passed, as there is no value to stand on.
    picker->positionOn(order.isEmpty() ? QVariant() : order[headerField].value());
    return picker->exec() == QDialog::Accepted && !list.isEmpty();
}

void OrderHeaderPicking::pickCostCentre()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    // The order of the tests matters: the screen opens only for a header that exists and can be
    // written.
    if (order.isEmpty() || order.isReadOnly() || !m_screens.open(u"TfrmVyberNS"_s))
        return;
    const core::data::TableDataset &centres =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftNaklStrediskaAll;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!centres.isActive() || centres.isEmpty())
            return;
        // A header already in edit state is not put into it again, and its pending changes are
        // stored by the same post below.
        if (!order.isEditing())
            order.edit();
        order[u"NaklStred"_s] = centres[u"Kod"_s].value();
        order.post();
    });
}

void OrderHeaderPicking::pickInvoice()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    if (order.isEmpty() || order.isReadOnly())
        return;
    // The invoices not yet tied to an order, standing on the order's own.
    const core::requests::InvoicePickerRequest request{order[u"ICF"_s].asString(),
                                                       u"CisObj IS NULL"_s};
    if (!m_screens.open(u"TfrmExtNakl"_s, request.toArgument()))
        return;
    const core::data::TableDataset &heads =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().nxFEXTNH;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Leaves only the lambda; with no invoice row the header is neither edited nor posted.
        if (!heads.isActive() || heads.isEmpty())
            return;
        if (!order.isEditing())
            order.edit();
        order[u"ICF"_s] = heads[u"ICF"_s].value();
        order.post();
    });
}

void OrderHeaderPicking::pickEnquiry()
{
    core::modules::TDMobj &obj = m_dm;
    // The screen is opened in the middle of the condition: the tests before it decide whether a
    // choice makes sense, those after it whether one was made. Moving the fftPoptH tests ahead of
    // open() would check the state before the choice.
    if (obj.fftObjH.isEmpty() || obj.fftObjH.isReadOnly()
        || !m_screens.open(u"TfrmPoptavkyVyber"_s, obj.fftObjH[u"CisPopt"_s].asString())
        || !obj.fftPoptH.isActive() || obj.fftPoptH.isEmpty())
        return;
    if (!m_context.prompt.confirm(
            tr("Vytvořit objednávku dle vybrané poptávky a poptávku ukončit?")))
        return;
    // Both numbers are copied before the conversion, so the later steps do not depend on where
    // fftPoptH stands by then.
    const qint64 enquiry = obj.fftPoptH[u"CisPopt"_s].asLargeInt();
    const qint64 request = obj.fftPoptH[u"CisPozad"_s].asLargeInt();
    // One date serves both steps, so the chosen enquiry and the others get the same day even if
    // the questions are answered after midnight.
    const QDate today = m_context.clock.now().date();
    requests::OrderFromEnquiry conversion(obj, m_context.prompt);
    // A failed conversion stops here, so no other enquiry is closed for an order that was not
    // filled.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { conversion.takeInto(enquiry, today); }))
        return;
    // Zero means that the enquiry belongs to no request, so there are no related ones to look for.
    if (request > 0)
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The count is tested before the question, so the user is not asked when nothing else
            // is open. Declining leaves the others as they are and does not undo the conversion.
            if (requests::OrderFromEnquiry::othersOpen(m_context.connection, request, enquiry) > 0
                && m_context.prompt.confirm(
                    tr("Chcete ukončit i ostatní poptávky se stejným požadavkem?")))
                requests::OrderFromEnquiry::closeOthers(m_context.connection, request, enquiry,
                                                        today);
        });
    m_changed();
}

void OrderHeaderPicking::pickOrderType()
{
    core::modules::TDMobj &obj = m_dm;
    if (!pickCode(obj.fftTypyObj, TfrmTypyObj::definition, u"TypObj"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        // pickCode returned true, so fftTypyObj stands on the accepted row. Copying value() keeps
        // the field's own type instead of going through text.
        obj.fftObjH[u"TypObj"_s] = obj.fftTypyObj[u"TypObj"_s].value();
        obj.fftObjH.post();
    });
}

void OrderHeaderPicking::pickTransport()
{
    core::modules::TDMobj &obj = m_dm;
    if (!pickCode(obj.nxCisDoprava, transportList(), u"Doprava"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        // The code column is named Typ in the list and Doprava in the header, so the two names
        // must not be unified.
        obj.fftObjH[u"Doprava"_s] = obj.nxCisDoprava[u"Typ"_s].value();
        obj.fftObjH.post();
    });
}

void OrderHeaderPicking::pickOperationType()
{
    core::modules::TDMobj &obj = m_dm;
    if (!pickCode(obj.nxCisTypOpePozad, operationTypeList(), u"TypOperace"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        // The type and its Zabezpeceni are written in one edit and one post, so the header is not
        // stored with the new type beside the former Zabezpeceni.
        obj.fftObjH[u"TypOperace"_s] = obj.nxCisTypOpePozad[u"Typ"_s].value();
        obj.fftObjH[u"Zabezpeceni"_s] = obj.nxCisTypOpePozad[u"Zabezpeceni"_s].value();
        obj.fftObjH.post();
    });
}

void OrderHeaderPicking::pickPhase()
{
    core::modules::TDMobj &obj = m_dm;
    if (!pickCode(obj.nxFazeReseniObj, phaseList(), u"FazeReseniObj"_s))
        return;
    // The phase goes through m_choices together with the list's jeKon flag instead of being
    // written here. m_changed follows even after a shown error.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_choices.takePhase(obj.nxFazeReseniObj[u"FazeRes"_s].asString(),
                            obj.nxFazeReseniObj[u"jeKon"_s].asBool());
    });
    m_changed();
}

void OrderHeaderPicking::pickPriority()
{
    core::modules::TDMobj &obj = m_dm;
    // The last argument selects the DescribedCodeList dialog, as it does for groups and projects.
    if (!pickCode(obj.nxCisObjPriority, priorityList(), u"Priorita"_s, true))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        obj.fftObjH[u"Priorita"_s] = obj.nxCisObjPriority[u"Prior"_s].value();
        obj.fftObjH.post();
    });
}

void OrderHeaderPicking::pickGroup()
{
    core::modules::TDMobj &obj = m_dm;
    if (!pickCode(obj.nxCisObjSkupiny, groupList(), u"Skupina"_s, true))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        // The header's Skupina takes the list's Skup; the present Skupina was only used to
        // position the dialog.
        obj.fftObjH[u"Skupina"_s] = obj.nxCisObjSkupiny[u"Skup"_s].value();
        obj.fftObjH.post();
    });
}

void OrderHeaderPicking::pickProject()
{
    core::modules::TDMobj &obj = m_dm;
    if (!pickCode(obj.nxCisObjProjekty, projectList(), u"Projekt"_s, true))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        // Here the list and the header use the same field name, but they are two datasets: the
        // right side is the chosen row, the left side the order.
        obj.fftObjH[u"Projekt"_s] = obj.nxCisObjProjekty[u"Projekt"_s].value();
        obj.fftObjH.post();
    });
}

void OrderHeaderPicking::pickMachine()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    // The order's present machine gives the starting position; without an order it is empty.
    request.position = order.isEmpty() ? QString() : order[u"EvidCislo"_s].asString();
    if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
        return;
    core::data::TableDataset &machines =
        ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (machines.isActive() && !machines.isEmpty())
            m_choices.takeMachine(machines[u"EvidCislo"_s].asString(),
                                  machines[u"NaklStredisko"_s].asString());
    });
}

// Opens the job form on the order's job by narrowing the shared job dataset for the time of the
// call. It stops early when the order has no job number, the user's role lacks the right, or the
// number does not lead to exactly one job.
void OrderHeaderPicking::jumpToJob()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    const QString job = order.isEmpty() ? QString() : order[u"PCisZak"_s].asString();
    if (job.trimmed().isEmpty())
        return;
    core::modules::TDM &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The rights are loaded on each click for the user's role, and are checked before the job
    // table is queried.
    if (!core::login::RoleRights::load(m_context.connection, main.loggedUserRole())
             .right(u"mniZakazky"_s)) {
        m_context.prompt.message(tr("Nemáte přiděleno právo : Zakázky") + u"\n\r"_s
                                     + tr("Požádejte správce programu o přidělení práva."),
                                 core::Prompt::Icon::Warning);
        return;
    }
    // The job's number is compared as a bound value.
    QSqlQuery jobs =
        m_context.connection.exec(u"SELECT CisZak FROM ZakH WHERE PCisZak = ?"_s, {job});
    QList<qint64> found;
    while (jobs.next())
        found.append(jobs.value(0).toLongLong());
    // PCisZak is not taken to be unique: no match and two matches both end in the message, as
    // neither names one job. An unregistered job form is answered the same way.
    if (found.size() != 1 || !m_screens.contains(u"TfrmZakazky"_s)) {
        m_context.prompt.message(tr("Žádná navigace do zakázek!"), core::Prompt::Icon::Information);
        return;
    }
    core::data::TableDataset &zak =
        ui::forms::dataModules(m_context).get<core::modules::TDMzak>().fftZakH;
    // The filter belongs to a dataset shared with other users of the module, so its text and its
    // on/off state are both kept for restoring below.
    const QString before = zak.filterText();
    const bool filtered = zak.isFiltered();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Uses the internal number found by the query, not the text from the order. For CisZak
        // 4711 the filter reads "CisZak=4711", and being an integer it needs no quoting.
        zak.setFilterText(u"CisZak="_s + QString::number(found.front()));
        zak.setFiltered(true);
        zak.isActive() ? zak.refresh() : zak.open();
    });
    m_screens.open(u"TfrmZakazky"_s);
    // Stands in its own guarded block, so the former filter is put back even when filtering or
    // opening the dataset above ended in a shown error.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        zak.setFilterText(before);
        zak.setFiltered(filtered);
    });
}
} // namespace purchasing
