/*
 * Builds and runs the EWO page of a failure report: a picker row, category boxes and a read-only
 * grid over the analysis row, and two print buttons below. Each handler makes a short-lived
 * ReportEwo over the same analysis dataset, and that object decides what may be edited and writes
 * the answer. The widgets hold no truth of their own: refreshState reads the dataset and the
 * installation and sets them again, so it has to run whenever the page is shown or the analysis
 * changes. Pickers hand their answer back through the current row of a shared dataset or through a
 * list of strings. Both prints go through one routine and differ only in the rows they pass.
 */
#include "failures/forms/ReportEwoPage.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/requests/ToolPickerRequest.h"
#include "failures/actions/ReportEwo.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "core/requests/MachinePickerRequest.h"
#include "machines/AttachedTools.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// Used both to ask whether the screen is registered and to open it, so the button's enabled state
// and its handler test the same name.
const QString whenPicker = u"TfrmCisEwoKdy"_s;
// The analysis and the maintenance sheet print under one report, as users
// keep their layouts for it.
const QString ewoKey = u"EWO"_s;

} // namespace

// The context, the screens and both datasets are kept as references, so they must outlive the
// page.
ReportEwoPage::ReportEwoPage(core::AppContext &context, const core::ScreenRegistry &screens,
                             Rows rows, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_rows(rows)
    , m_analysisPage(new QWidget(this))
{
    setObjectName(u"ReportEwoPage"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_analysisPage->setObjectName(ReportTabs::EwoAnalysis);
    auto *analysis = new QVBoxLayout(m_analysisPage);
    analysis->setContentsMargins(0, 0, 0, 0);
    auto *pickers = new QHBoxLayout;
    analysis->addLayout(pickers);
    auto *grid = new ui::forms::DatasetGrid(m_rows.analysis, context.prompt, m_analysisPage);
    grid->setObjectName(u"SMDBGrid9"_s);
    grid->setDesignReadOnly(true);
    analysis->addWidget(grid);
    layout->addWidget(m_analysisPage);

    // The button starts as a child of the page, but adding it to a row moves it to the widget that
    // owns the row's layout. Buttons in the picker row therefore go grey with the analysis page,
    // while those in the print row stay usable on a completed analysis.
    const auto button = [this](QBoxLayout *row, const QString &name, const QString &caption,
                               void (ReportEwoPage::*run)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, run);
        return b;
    };
    m_when = button(pickers, u"JvDBComboEdit8"_s, tr("Kdy ..."),
                    &ReportEwoPage::JvDBComboEdit8ButtonClick);
    button(pickers, u"JvDBComboEdit6"_s, tr("Kde - nástroj ..."),
           &ReportEwoPage::JvDBComboEdit6ButtonClick);
    m_who = new QComboBox(m_analysisPage);
    m_who->setObjectName(u"JvDBLookupCombo1"_s);
    m_who->setToolTip(tr("Kdo"));
    pickers->addWidget(m_who);
    // textActivated comes only from a user's choice, not from code that sets the index.
    connect(m_who, &QComboBox::textActivated, this, &ReportEwoPage::whoChosen);
    pickers->addStretch();
    m_categories = new QWidget(m_analysisPage);
    m_categories->setObjectName(u"PanelSolvanenew"_s);
    auto *boxes = new QHBoxLayout(m_categories);
    boxes->setContentsMargins(0, 0, 0, 0);
    // Paired by position with ReportEwo::categories(): the order must match, and that list needs
    // at least as many words as there are names here.
    const QStringList names{u"cbELEK"_s, u"cbMECH"_s, u"cbHYDR"_s, u"cbPNEU"_s, u"cbSOFT"_s};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString word = actions::ReportEwo::categories().at(i);
        auto *box = new QCheckBox(word, m_categories);
        box->setObjectName(names.at(i));
        boxes->addWidget(box);
        // clicked, unlike toggled, is not sent by setChecked, so refreshState can set the ticks
        // without storing a category again.
        connect(box, &QCheckBox::clicked, this,
                [this, word](bool ticked) { categoryClicked(word, ticked); });
        m_boxes.push_back(box);
    }
    boxes->addStretch();
    // Index 1 puts the boxes between the picker row at 0 and the grid, which moves to 2.
    analysis->insertWidget(1, m_categories);
    auto *printsRow = new QHBoxLayout;
    layout->addLayout(printsRow);
    m_printAnalysis =
        button(printsRow, u"btnTiskEWO"_s, tr("Tisk EWO"), &ReportEwoPage::btnTiskEWOClick);
    m_printSheet = button(printsRow, u"btnTiskEWO2"_s, tr("Tisk EWO prov.údržby"),
                          &ReportEwoPage::btnTiskEWO2Click);
    printsRow->addStretch();

    // The default chooser opens the attached-tools screen for the machine. Both a cancelled screen
    // and an accepted one without a choice give nullopt, which the caller treats as no change.
    m_chooseAttached =
        [this](const QString &machine) -> std::optional<std::pair<QString, QString>> {
        using core::requests::ToolPickerRequest;
        QStringList chosen;
        if (!m_screens.open(u"TfrmPripojNastroje"_s, ToolPickerRequest{machine}.toArgument(),
                            &chosen)
            || chosen.isEmpty())
            return std::nullopt;
        const auto tool = ToolPickerRequest::Answer::fromList(chosen);
        return std::pair{tool.number, tool.name};
    };
}

void ReportEwoPage::refreshState()
{
    const actions::ReportEwo analysis(m_context, m_rows.analysis);
    const actions::EwoInstallations &installations = analysis.installations();
    const bool boxes = analysis.here(installations.categories);
    // Disabling the page disables its children too, so the when button stays grey on a closed
    // analysis even if the next line enables it.
    m_analysisPage->setEnabled(analysis.editable());
    m_when->setEnabled(m_screens.contains(whenPicker));
    m_categories->setVisible(boxes);
    // The category boxes and the analysis print exclude each other: an installation with the boxes
    // does not get this button.
    m_printAnalysis->setVisible(!boxes);
    m_printSheet->setVisible(analysis.here(installations.maintenanceSheetPrint));
    // The isActive test comes first so that a closed dataset is not asked for its rows or fields.
    const bool present = m_rows.analysis.isActive() && !m_rows.analysis.isEmpty();
    const QString type = present ? m_rows.analysis[u"TypPoruchy"_s].asString() : QString();
    {
        // Refilling the combo changes its index several times; the blocker keeps those changes
        // from reaching any listener.
        const QSignalBlocker quiet(m_who);
        m_who->clear();
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { m_who->addItems(analysis.whoChoices()); });
        // findText gives -1 for a stored name that is not among the choices, so the combo then
        // shows no selection although Ana4 has a value.
        m_who->setCurrentIndex(present ? m_who->findText(m_rows.analysis[u"Ana4"_s].asString())
                                       : -1);
    }
    // A box is ticked only if its word equals TypPoruchy exactly. With no analysis row the type is
    // empty and is compared in the same way.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(actions::ReportEwo::categories().at(qsizetype(i)) == type);
}

void ReportEwoPage::whoChosen(const QString &fullName)
{
    // Stays false both when setWho refuses and when it throws. In either case the combo already
    // shows the new name, so the refresh puts the stored one back.
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        taken = actions::ReportEwo(m_context, m_rows.analysis).setWho(fullName);
    });
    if (!taken)
        refreshState();
}

void ReportEwoPage::categoryClicked(const QString &word, bool ticked)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        actions::ReportEwo(m_context, m_rows.analysis).setCategory(word, ticked);
    });
    // Needed after success as well as failure: Qt has already flipped the clicked box, and the box
    // of the previous category must lose its tick.
    refreshState();
}

void ReportEwoPage::JvDBComboEdit8ButtonClick()
{
    // The method is public and can be called without the button, so it repeats the conditions that
    // refreshState uses to enable it.
    actions::ReportEwo analysis(m_context, m_rows.analysis);
    if (!analysis.editable() || !m_screens.contains(whenPicker))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &answers =
            m_context.modules->get<core::modules::TDMdiag>().nxCisEwoKdy;
        // The picker leaves its choice as the current row of this shared dataset, which is read
        // only after the screen was accepted and if it has a row.
        if (m_screens.open(whenPicker) && answers.isActive() && !answers.isEmpty())
            analysis.setWhen(answers[u"Kdy"_s].asString());
    });
}

void ReportEwoPage::JvDBComboEdit6ButtonClick()
{
    actions::ReportEwo analysis(m_context, m_rows.analysis);
    if (!analysis.editable())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const QString machine = analysis.machine();
        // Attached tools take precedence. With one or more of them the general picker is not
        // offered, even when the user cancels the choice; the return leaves only the lambda.
        if (machines::attachedToolCount(m_context.connection, machine) > 0) {
            if (const auto tool = m_chooseAttached(machine))
                analysis.setTool(tool->first, tool->second);
            return;
        }
        if (!m_screens.contains(core::requests::machinePickerName))
            return;
        // Tools only, standing on the present answer when it is a tool's number.
        const core::requests::MachinePickerRequest request{
            {}, u"JeNastroj = true"_s, m_rows.analysis[u"Ana3"_s].asString()};
        core::data::TableDataset &tools =
            m_context.modules->get<core::modules::TDMrep>().fftStrojeAll;
        // The chosen tool is the current row of fftStrojeAll once the picker is accepted, so
        // nothing may move that dataset before both fields are read.
        if (m_screens.open(core::requests::machinePickerName, request.toArgument())
            && !tools.isEmpty())
            analysis.setTool(tools[u"EvidCislo"_s].asString(), tools[u"Nazev"_s].asString());
    });
}

void ReportEwoPage::btnTiskEWOClick()
{
    if (!m_rows.analysis.isActive() || m_rows.analysis.isEmpty())
        return;
    print(m_rows.analysis);
}

void ReportEwoPage::btnTiskEWO2Click()
{
    // An error while looking for the sheet is shown and leaves this false, so nothing is printed
    // after it.
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        found = actions::ReportEwo(m_context, m_rows.analysis).hasMaintenanceSheet(m_rows.sheets);
    });
    if (found)
        print(m_rows.sheets);
}

void ReportEwoPage::print(core::data::TableDataset &rows)
{
    // Without reporting services in the context the print buttons do nothing.
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        reporting::TfrmTisky &form = prints->frmTisky();
        // The print form names the report without a layout of its own.
        reporting::Report *known = form.reportForKey(ewoKey);
        // A report already known under the key is used as it is if its built-in layout has a
        // detail band. Otherwise a plain list of seven columns is registered under the same key.
        reporting::Report &report = known && known->builtInLayout().detail.exists()
            ? *known
            : form.registerReport(u"rEWO"_s,
                                  reporting::ListLayout::build(
                                      ewoKey,
                                      tr("List pro zásah při poruše a analýza poruchy (EWO)"),
                                      {{u"PorHlas"_s, tr("Hlášení"), 16},
                                       {u"EvidCisloStroje"_s, tr("Evid.č."), 24},
                                       {u"NazevStroje"_s, tr("Název"), 40},
                                       {u"Datum"_s, tr("Datum"), 20, u"dd.MM.yyyy"_s},
                                       {u"TypPoruchy"_s, tr("Typ poruchy"), 22},
                                       {u"Ana2"_s, tr("Kdy"), 30},
                                       {u"Ana3"_s, tr("Kde"), 30}}));
        reporting::CurrentReportData data(rows);
        report.setData(&data);
        // The report outlives this call but the data object is local. The guard is declared after
        // it and so runs first, also on an exception, and the report never keeps a pointer to a
        // destroyed object.
        const auto putBack = qScopeGuard([&report] { report.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &report;
        job.wholeTime = true;
        prints->print(job);
    });
}

} // namespace failures
