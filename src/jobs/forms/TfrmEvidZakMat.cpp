/*
 * Runs a register with two views on one tab: the list of m_material and a grid of totals computed
 * from it, one hidden while the other shows. The totals grid's visibility is the state: both
 * switch methods read it to choose between computing totals and going back through showList(). The
 * locate edit moves along with the view, to m_totalCodes and back. Printing works on the list's
 * dataset whichever view is shown.
 */
#include "jobs/forms/TfrmEvidZakMat.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/services/forms/WaitCursor.h"
#include "jobs/forms/RecordRegisterCommands.h"
#include "jobs/registers/RegisterPrintLayouts.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/StoredReport.h"
#include "reporting/reports/PrintPatterns.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/kit/RegisterFilter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

// The buttons show what they switch to: red for the list, lime for the totals.
void colour(QPushButton *button, bool totals)
{
    button->setStyleSheet(totals ? u"background-color: lime;"_s : u"background-color: red;"_s);
}

} // namespace

// The cursors are made first because the private constructor needs them twice: to declare the base
// and then to take them over.
TfrmEvidZakMat::TfrmEvidZakMat(core::AppContext &context, const core::ScreenRegistry &screens,
                               QWidget *owner)
    : TfrmEvidZakMat(context, screens,
                     MaterialRegister::cursors(context.connection, ui::forms::dataModules(context)),
                     owner)
{
}

// The base is initialised before the members, so declaration() still finds the cursor that own()
// moves away right after.
TfrmEvidZakMat::TfrmEvidZakMat(core::AppContext &context, const core::ScreenRegistry &screens,
                               MaterialRegister::Cursors cursors, QWidget *owner)
    : RegisterWindow(MaterialRegister::declaration(*cursors.material), context, owner)
    , m_material(own(std::move(cursors.material)))
{
    core::data::TableDataset &catalogue = own(std::move(cursors.catalogue));
    setWindowTitle(tr("Evidence materiálu podsestav"));
    resize(1000, 600);
    // An error is shown and construction goes on, possibly with a closed list, so code that reads
    // the current row tests isActive() first.
    core::data::runShowingErrors(&context.prompt, [&] {
        catalogue.open();
        m_material.open();
    });
    m_commands = std::make_unique<RecordRegisterCommands>(
        *this, context, screens, m_material,
        RecordRegisterCommands::Print{
            .item = tr("Materiál podsestav"),
            .key = RegisterPrintLayouts::materialKey,
            .builtIn = &RegisterPrintLayouts::material,
            .run = [this](reporting::StoredReport &report) {
                reporting::PrintPatterns::filterMemo(report.report(), [this] {
                    return filter() && filter()->lit() ? filter()->text() : QString();
                });
                // Printed by code; the list keeps its own order.
                const QString order = m_material.indexName();
                // Set up before the order changes, so the filter handler is removed and the list's
                // order restored even when printing throws.
                const auto putBack = qScopeGuard([this, &report, order] {
                    report.report().events.beforeElement.remove(u"memFiltr"_s);
                    m_material.setIndexName(order);
                });
                m_material.setIndexName(u"byKodMat"_s);
                report.print(m_material);
            }});

    m_allTotals = new QPushButton(tr("Součet za KodMat"), listBar());
    m_allTotals->setObjectName(u"LEDButton1"_s);
    colour(m_allTotals, false);
    listBarRow()->addWidget(m_allTotals);
    connect(m_allTotals, &QPushButton::clicked, this, &TfrmEvidZakMat::switchTotals);
    m_codeTotal = new QPushButton(tr("1 KodMat"), listBar());
    m_codeTotal->setObjectName(u"LEDButton2"_s);
    listBarRow()->addWidget(m_codeTotal);
    connect(m_codeTotal, &QPushButton::clicked, this, &TfrmEvidZakMat::switchCodeTotal);

    // The six columns must keep the order in which showTotals() builds its rows.
    m_totals = new QStandardItemModel(0, 6, this);
    m_totals->setHorizontalHeaderLabels({tr("Kód materiálu"), tr("Název mat."), tr("Množství"),
                                         tr("Jednotka"), tr("Jakost"), tr("Rozměr")});
    QWidget *list = page(MaterialRegister::listTab);
    m_totalsGrid = new QTableView(list);
    m_totalsGrid->setObjectName(u"SMDBGrid2"_s);
    m_totalsGrid->setModel(m_totals);
    m_totalsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_totalsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_totalsGrid->verticalHeader()->hide();
    m_totalsGrid->hide();
    list->layout()->addWidget(m_totalsGrid);
    m_totalCodes.declareField(u"KodMat"_s, core::data::FieldType::String, 25);
    // A hit of the locate edit moves the cursor of m_totalCodes, and this carries it over to the
    // grid. The record number is used directly as the row, which relies on both holding the same
    // totals in the same order.
    connect(&m_totalCodes, &core::data::Dataset::currentChanged, this, [this] {
        if (m_totalsGrid->isVisible() && !m_totalCodes.isEmpty())
            m_totalsGrid->selectRow(m_totalCodes.recNo());
    });
    showTab(MaterialRegister::listTab);
}

TfrmEvidZakMat::~TfrmEvidZakMat() = default;

void TfrmEvidZakMat::showTotals(const std::vector<MaterialRegister::Total> &totals)
{
    // Removes the rows of the previous totals but keeps the header labels, which clear() would
    // drop as well.
    m_totals->removeRows(0, m_totals->rowCount());
    const QString current = m_material.isActive() && !m_material.isEmpty()
        ? m_material[u"KodMat"_s].asString()
        : QString();
    // Stays -1 when no total has the list's current code; no row is then selected from it.
    int currentRow = -1;
    for (const MaterialRegister::Total &total : totals) {
        if (total.code == current)
            currentRow = m_totals->rowCount();
        // The cell shows text with three decimals in the user's locale, 2.5 as "2,500" with a
        // decimal comma; the exact number is kept under UserRole.
        auto *quantity = new QStandardItem(QLocale().toString(total.quantity, 'f', 3));
        quantity->setData(total.quantity, Qt::UserRole);
        quantity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totals->appendRow(
            {new QStandardItem(total.code), new QStandardItem(total.name.toString()), quantity,
             new QStandardItem(total.unit.toString()), new QStandardItem(total.quality.toString()),
             new QStandardItem(total.size.toString())});
    }
    masterGrid()->hide();
    m_totalsGrid->show();
    if (currentRow >= 0)
        m_totalsGrid->selectRow(currentRow);
    locateInTotals(totals);
}

void TfrmEvidZakMat::locateInTotals(const std::vector<MaterialRegister::Total> &totals)
{
    if (!m_totalCodes.isActive())
        m_totalCodes.open();
    // Emptied each time, or the codes of earlier totals would shift the record numbers against the
    // grid's rows.
    m_totalCodes.emptyTable();
    for (const MaterialRegister::Total &total : totals) {
        m_totalCodes.append();
        m_totalCodes[u"KodMat"_s] = total.code;
        m_totalCodes.post();
    }
    ui::forms::TDBFinderEdit *locate = locateEdit();
    if (!locate)
        return;
    // Saved before the edit is redirected, for locateInList() to put back. The switches return
    // through showList() before showing totals again, so the values saved are the list's and not
    // those set below.
    m_listLocateField = locate->DataField();
    m_listLocateTitle = locateTitle() ? locateTitle()->text() : QString();
    locate->clear();
    locate->setDataSource(&m_totalCodes);
    locate->setDataField(u"KodMat"_s);
    if (locateTitle())
        locateTitle()->setText(tr("Kód materiálu"));
}

void TfrmEvidZakMat::locateInList()
{
    ui::forms::TDBFinderEdit *locate = locateEdit();
    // When the edit was not redirected there is nothing to restore, and the saved field may still
    // be empty.
    if (!locate || locate->DataSource() != &m_totalCodes)
        return;
    locate->clear();
    locate->setDataSource(&m_material);
    locate->setDataField(m_listLocateField);
    if (locateTitle())
        locateTitle()->setText(m_listLocateTitle);
}

void TfrmEvidZakMat::showList()
{
    m_totalsGrid->hide();
    masterGrid()->show();
    locateInList();
    // Resets both buttons, whichever one led to the totals, since the other was disabled
    // meanwhile.
    m_allTotals->setText(tr("Součet za KodMat"));
    colour(m_allTotals, false);
    m_allTotals->setEnabled(true);
    m_codeTotal->setText(tr("1 KodMat"));
    m_codeTotal->setEnabled(true);
}

void TfrmEvidZakMat::switchTotals()
{
    if (m_totalsGrid->isVisible()) {
        showList();
        return;
    }
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [this] {
        // Totals are computed before anything is switched: an error in totals() leaves the list
        // and the buttons as they were.
        showTotals(MaterialRegister::totals(m_material));
        m_allTotals->setText(tr("Zpět na celkový přehled"));
        colour(m_allTotals, true);
        m_codeTotal->setEnabled(false);
    });
}

void TfrmEvidZakMat::switchCodeTotal()
{
    if (m_totalsGrid->isVisible()) {
        showList();
        return;
    }
    if (!m_material.isActive() || m_material.isEmpty())
        return;
    // Copied before totals() works on the same dataset, so the comparison does not depend on where
    // the cursor stands afterwards.
    const QString code = m_material[u"KodMat"_s].asString();
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [this, &code] {
        std::vector<MaterialRegister::Total> totals = MaterialRegister::totals(m_material);
        // The totals of all codes are computed and the others dropped: of A, B and C with the list
        // on B, only B remains. The comparison is case-sensitive.
        std::erase_if(totals,
                      [&code](const MaterialRegister::Total &total) { return total.code != code; });
        showTotals(totals);
        m_codeTotal->setText(tr("Zpět"));
        m_allTotals->setEnabled(false);
    });
}

} // namespace jobs::forms
