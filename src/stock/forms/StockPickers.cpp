/*
 * Opens a selection screen and turns the outcome into plain values for a stock document. For
 * machines, partners, cost centres and failure reports the screen and this code meet in a dataset
 * of the data modules: the row current after the screen closes is the choice, so an empty dataset
 * counts as no choice. Workers can also come back by personal number, and the dimension is asked
 * from its dialog directly.
 */
#include "stock/forms/StockPickers.h"

#include "stock/DocumentDimensions.h"
#include "stock/forms/TfrmCisDimenze.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "ui/filters/StoredFilterRow.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Checks the registry first, so a screen that is not registered answers false just as a cancelled
// one does.
bool opened(const core::ScreenRegistry &screens, const QString &name, const QString &argument = {})
{
    return screens.contains(name) && screens.open(name, argument);
}

} // namespace

StockPickers::StockPickers(core::AppContext &context, const core::ScreenRegistry &screens,
                           QWidget *owner)
    : m_context(context)
    , m_screens(screens)
    , m_owner(owner)
{
}

bool StockPickers::machine(const QString &current, Machine &chosen) const
{
    const core::requests::MachinePickerRequest request{tr("Výběr stroje", "IDS_17"), {}, current};
    if (!opened(m_screens, core::requests::machinePickerName, request.toArgument()))
        return false;
    const core::data::Dataset &list =
        ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
    if (list.isEmpty())
        return false;
    chosen = {list[u"EvidCislo"_s].asString(), list[u"NaklStredisko"_s].asString(),
              list[u"Typ2"_s].asString()};
    return true;
}

bool StockPickers::worker(QString &dim4) const
{
    // A line's worker comes from the active workers the user's stored input
    // filter leaves.
    core::requests::WorkerPickerRequest request;
    request.currentFirst = true;
    core::modules::TDM &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    core::data::TableDataset &stored = main.UISfiltrVstupni;
    if (!stored.isActive())
        stored.open();
    // The stored filter is kept per user and list. When the user has no input filter for the
    // workers, the request goes out with its filter fields at their defaults.
    if (stored.locate(u"User;File;JeVstupni"_s, {main.loggedUserCode(), u"Pracovnici"_s, true})) {
        const ui::filters::StoredFilterRow row = ui::filters::StoredFilterRow::read(stored);
        request.filter = core::requests::WorkerPickerRequest::Filter::User;
        request.text = row.Filter;
        request.caseInsensitive = row.CaseInsensitive;
        request.noPartialCompare = row.NoPartialCompare;
        // The SQL condition needs both flags: SqlWhere set on a row without JePokroc does not
        // count.
        request.sqlWhere = row.JePokroc && row.SqlWhere;
    }
    QString surname;
    QString firstName;
    if (!workerNames(surname, firstName, request.toArgument()))
        return false;
    dim4 = DocumentDimensions::workerDimension(surname, firstName);
    return true;
}

bool StockPickers::workerNames(QString &surname, QString &firstName, const QString &request) const
{
    if (!m_screens.contains(u"TfrmCisPrac"_s))
        return false;
    core::data::Dataset &workers =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftPracovnici;
    // A filtered list answers the worker chosen: its filter goes as it closes.
    QStringList chosen;
    // With an empty request nothing is collected and the row left current in the dataset is the
    // choice. Otherwise the screen fills chosen, and the worker has to be found again by the
    // number in it.
    if (!m_screens.open(u"TfrmCisPrac"_s, request, request.isEmpty() ? nullptr : &chosen))
        return false;
    if (!request.isEmpty()
        && (chosen.isEmpty() || !workers.locate(u"OsobniCislo"_s, {chosen.first().toUInt()})))
        return false;
    if (workers.isEmpty())
        return false;
    // The caller's names are written at the very end, so they keep their values on every false
    // answer.
    surname = workers[u"Prijmeni"_s].asString();
    firstName = workers[u"Jmeno"_s].asString();
    return true;
}

bool StockPickers::dimension(const QString &current, QString &chosen) const
{
    auto &diag = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    TfrmCisDimenze list(diag, m_context.prompt, false, m_owner);
    list.positionOn(current.isEmpty() ? QVariant() : QVariant(current));
    if (list.exec() != QDialog::Accepted)
        return false;
    // Accepting the dialog without a dimension empties chosen and still answers false, so callers
    // have to go by the answer and not by the string.
    chosen = list.chosenDimension();
    return !chosen.isEmpty();
}

bool StockPickers::partner(const QVariant &current, QVariant &chosen, QString *name) const
{
    if (!opened(m_screens, u"TfrmPartneri"_s, current.isNull() ? QString() : current.toString()))
        return false;
    const core::data::Dataset &partners =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
    if (partners.isEmpty())
        return false;
    // The key is returned as a variant, in the type the dataset holds; it becomes text only as the
    // argument that opens the screen.
    chosen = partners[u"Kod"_s].value();
    if (name)
        *name = partners[u"Nazev"_s].asString();
    return true;
}

bool StockPickers::costCentre(const QString &current, QString &chosen) const
{
    auto &centres = ui::forms::dataModules(m_context).get<core::modules::TDM>().fftNaklStrediskaAll;
    // The dataset is made current and positioned before the screen opens, because this screen gets
    // no argument telling it where to stand. A blank or unknown centre falls back to the first
    // row.
    centres.isActive() ? centres.refresh() : centres.open();
    if (current.trimmed().isEmpty() || !centres.locate(u"Kod"_s, {current.trimmed()}))
        centres.first();
    if (!opened(m_screens, u"TfrmVyberNS"_s) || centres.isEmpty())
        return false;
    chosen = centres[u"Kod"_s].asString();
    return !chosen.isEmpty();
}

bool StockPickers::failureReport(QVariant &chosen) const
{
    if (!opened(m_screens, u"TfrmHlaseniVyber"_s))
        return false;
    const core::data::Dataset &reports =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
    if (reports.isEmpty())
        return false;
    chosen = reports[u"PorHlas"_s].value();
    return true;
}

} // namespace stock
