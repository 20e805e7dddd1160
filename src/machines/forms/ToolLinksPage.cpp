/*
 * Shows one link list between machines and tools, seen from either side, with the note of the
 * current link below it. One flag, toolsOfMachine, decides the columns, the object names, the
 * field that holds the link's number and whether printing is offered. A click on the ellipsis of
 * the number column leads to pickLink(), which opens the machine picker and writes the chosen
 * number into the link; the print button leads to printLinks(). Both work on the dataset given to
 * the constructor, which has to outlive the page.
 */
#include "machines/forms/ToolLinksPage.h"
#include "machines/forms/DiagnosticPrints.h"
#include "machines/forms/DiagnosticsPageParts.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "core/requests/MachinePickerRequest.h"
#include "machines/MachineRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

ToolLinksPage::ToolLinksPage(core::AppContext &context, const core::ScreenRegistry &screens,
                             core::data::TableDataset &links, bool toolsOfMachine, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_links(links)
    , m_toolsOfMachine(toolsOfMachine)
{
    // The same pointer as this under a local name; it serves as the parent of the widgets below,
    // so Qt deletes them with the page.
    QWidget *page = this;
    setObjectName(toolsOfMachine ? MachineTabs::ToolsOfMachine : MachineTabs::MachinesOfTool);
    auto *column = new QVBoxLayout(page);
    auto *grid = new ui::forms::DatasetGrid(links, m_context.prompt, page);
    grid->setObjectName(toolsOfMachine ? u"SMDBGrid4"_s : u"SMDBGrid5"_s);
    if (toolsOfMachine) {
        // The titles are marked in the MachineDiagnosticsTab context, the same one the class
        // declares for its own tr(), so the grid is given that context too. A title marked under
        // another context would stay untranslated.
        grid->setColumns(
            {{u"EvcNastroj"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Nástroj")},
             {u"NazevNastrojeCalc"_s,
              QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Název")},
             {u"SumaDg"_s,
              QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Součet diagnostik")},
             {u"DatPosl"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Posl. V-pohyb")},
             {u"Prior"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Preference")},
             {u"PrumTrvaniNasaz"_s,
              QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Prům.trvání nasazení")}},
            DiagnosticsPageParts::context);
        // A tool out of service is painted yellow on red.
        const int outOfService =
            links.fieldCount() > 0 ? grid->columnOf(u"JeMimoProvozCalc"_s) : -1;
        // The column index is found once, before this call, and is -1 when the list has no fields
        // yet; the style then colours nothing. The cell's column is ignored, so a row whose
        // JeMimoProvozCalc is true is coloured across its whole width. An empty QVariant leaves
        // the cell's usual look for other roles and rows.
        grid->setCellStyle([&links, outOfService](int row, int, int role) -> QVariant {
            if (outOfService < 0 || !links.valueAt(row, outOfService).toBool())
                return {};
            if (role == Qt::BackgroundRole)
                return QColor(Qt::red);
            if (role == Qt::ForegroundRole)
                return QColor(Qt::yellow);
            return {};
        });
    } else {
        grid->setColumns(
            {{u"EvcStroj"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Stroj")},
             {u"NazevStrojeCalc"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Název")},
             {u"SumaDg"_s,
              QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Součet diagnostik")},
             {u"DatPosl"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Posl. V-pohyb")},
             {u"Prior"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Preference")},
             {u"PrumTrvaniNasaz"_s,
              QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Prům.trvání nasazení")}},
            DiagnosticsPageParts::context);
    }
    // Other columns may have an edit button as well, so the clicked index is compared with the
    // number column. That index is looked up at each click, not remembered from the construction.
    connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            [this, toolsOfMachine, grid](int clicked) {
                if (clicked == grid->columnOf(toolsOfMachine ? u"EvcNastroj"_s : u"EvcStroj"_s))
                    pickLink();
            });
    column->addWidget(grid, 1);
    auto *note = new ui::forms::FieldEditor(links[u"Pozn"_s], m_context.prompt, page);
    note->setObjectName(toolsOfMachine ? u"edtPoznStrojNastr"_s : u"edtPoznNastrStroj"_s);
    column->addWidget(note);
    auto *row = new QHBoxLayout;
    row->addWidget(new ui::forms::DatasetNavigator(links, m_context.prompt, page));
    // Printing exists for the tools of a machine only, since printLinks() takes its heading data
    // from the current machine.
    if (toolsOfMachine) {
        auto *print = DiagnosticsPageParts::button(u"LMDButton61"_s, tr("Tisk"), page);
        connect(print, &QPushButton::clicked, this, &ToolLinksPage::printLinks);
        row->addWidget(print);
    }
    column->addLayout(row);
}

// Goes through three stages: describe the request, let the user choose, write the choice. For the
// tools of a machine the key is EvcNastroj and the picker is limited to JeNastroj = true; for the
// other side it is EvcStroj and JeNastroj = false. The link is left in edit state, and nothing is
// posted here.
void ToolLinksPage::pickLink()
{
    const bool tool = m_toolsOfMachine;
    core::data::TableDataset &links = m_links;
    const QString key = tool ? u"EvcNastroj"_s : u"EvcStroj"_s;
    core::requests::MachinePickerRequest request;
    request.caption = tool ? tr("Výběr nástroje") : tr("Výběr stroje");
    request.condition = tool ? u"JeNastroj = true"_s : u"JeNastroj = false"_s;
    // The picker starts on the number already in the link. An empty list or a row just being
    // inserted has no number to start from, so the position stays empty.
    request.position = links.isEmpty() || links.state() == core::data::Dataset::State::Insert
        ? QString()
        : links[key].asString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // When the picker is not confirmed, the link is left exactly as it was, and no row is
        // opened for editing.
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
            return;
        // The choice comes back as the current record of fftStrojeAll, not as a return value, so
        // it has to be read before anything moves that dataset.
        core::data::TableDataset &all =
            ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
        if (all.isEmpty())
            return;
        // A row already being inserted or edited is kept, so its other entries survive. Otherwise
        // an empty list gets a new row and a filled one has its current row opened; with three
        // links and the second current, the second one receives the new number.
        if (!links.isEditing())
            links.isEmpty() ? links.append() : links.edit();
        links[key] = all[u"EvidCislo"_s].asString();
    });
}

// Without printing services the call ends silently. The number and name passed along come from the
// current record of fftStroje, so that record has to be the machine whose links are listed.
void ToolLinksPage::printLinks()
{
    if (!reporting::printsOf(m_context))
        return;
    const core::data::TableDataset &machines =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStroje;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        DiagnosticPrints(*reporting::printsOf(m_context), m_context.connection, m_context.registry)
            .printLinks(m_links, machines[u"EvidCislo"_s].asString(),
                        machines[u"Nazev"_s].asString());
    });
}

} // namespace machines
