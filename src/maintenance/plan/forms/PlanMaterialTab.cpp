/*
 * Shows the materials of the current plan row and lets the user pick them from the material list.
 * The constructor builds the grid over the shared fftPlanMatForm table, and the tab's visibility
 * governs that table: showing opens it when there is a plan row, hiding posts a pending edit and
 * closes it. A picked material is left unposted in the row, so hiding the tab also stores it.
 */
#include "maintenance/plan/forms/PlanMaterialTab.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/MachineRegisterDeclaration.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

PlanMaterialTab::PlanMaterialTab(core::AppContext &context, const core::ScreenRegistry &screens,
                                 QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(MachineTabs::PlanMaterial);
    core::modules::TDM &dm = tdm(context);
    auto *column = new QVBoxLayout(this);
    addPlanKindHeader(this, column, u"DBEdit3"_s, dm.fftPlanDetail);
    // The list has a container of its own so that showEvent can disable it when there is no plan
    // row, without touching the header above.
    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    m_grid = addResourceList(body, m_body, tr(" Materiál"), dm.fftPlanMatForm, u"RxDBGrid2"_s,
                             u"DBNavigator8"_s,
                             {{u"KodMat"_s, QT_TR_NOOP("Kód materiálu"), 20},
                              {u"NazevMatLookUp"_s, QT_TR_NOOP("Název"), 30},
                              {u"Mnozstvi"_s, QT_TR_NOOP("Množství"), 0},
                              {u"MnozstviMatLookUp"_s, QT_TR_NOOP("Množství na skladu"), 0},
                              {u"RozdilMnozstviMatCalc"_s, QT_TR_NOOP("Rozdíl"), 0},
                              {u"KodModul"_s, QT_TR_NOOP("Modul"), 10},
                              {u"JeKritickyLookUp"_s, QT_TR_NOOP("Kritický?"), 0},
                              {u"CenaMatCalc"_s, QT_TR_NOOP("Cena"), 0}},
                             "machines::PlanMaterialTab", context.prompt);
    // The index is tested because indexOfField answers a negative number for a field the grid has
    // no column for.
    for (const QString &field : {u"KodModul"_s, u"JeKritickyLookUp"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].designReadOnly = true;
    if (const int index = m_grid->columns().indexOfField(u"KodMat"_s); index >= 0)
        m_grid->columns()[index].ellipsisButton = true;
    const int difference = m_grid->columnOf(u"RozdilMnozstviMatCalc"_s);
    // An empty QVariant leaves the cell's usual look. The value is read by row number and not from
    // the current record, so painting does not depend on the cursor.
    m_grid->setCellStyle([this, difference](int row, int modelColumn, int role) -> QVariant {
        if (modelColumn != difference)
            return {};
        core::data::TableDataset &m = tdm(m_context).fftPlanMatForm;
        const QVariant value = m.valueAt(row, difference);
        if (value.isNull())
            return {};
        // Zero counts as enough: a difference of 0 or 5 is dark green in the normal font, -3 is
        // red and bold. An empty difference has been left uncoloured above.
        const bool negative = value.toDouble() < 0;
        if (role == Qt::ForegroundRole)
            return negative ? QColor(Qt::red) : QColor(Qt::darkGreen);
        if (role == Qt::FontRole && negative) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    });
    column->addWidget(m_body, 1);
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &PlanMaterialTab::RxDBGrid2EditButtonClick);
}

void PlanMaterialTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::modules::TDM &dm = tdm(m_context);
    const bool row = dm.fftPlanDetail.isActive() && !dm.fftPlanDetail.isEmpty();
    m_body->setEnabled(row);
    // Without a plan row the table stays as it is. The open runs inside runShowingErrors because
    // an exception must not leave a Qt event handler.
    if (row)
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!dm.fftPlanMatForm.isActive())
                dm.fftPlanMatForm.open();
        });
}

void PlanMaterialTab::hideEvent(QHideEvent *event)
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The post has to come before the close below, which ends the edit; a material just picked
        // would otherwise not be stored.
        if (dm.fftPlanMatForm.isEditing())
            dm.fftPlanMatForm.post();
    });
    dm.fftPlanMatForm.close();
    QWidget::hideEvent(event);
}

void PlanMaterialTab::RxDBGrid2EditButtonClick()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::TableDataset &row = dm.fftPlanMatForm;
    const QStringList chosen =
        core::pickMaterials(m_screens, m_context.shellValues,
                            row.isEmpty() ? QString() : row[u"KodMat"_s].asString())
            .chosen;
    // A pick that ends with nothing chosen leaves the row untouched and not in edit.
    if (chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (row.isEmpty())
            row.append();
        else
            row.edit();
        // Only the first chosen material is used, as the button fills a single row. The row stays
        // in edit so that the quantity can still be entered before it is posted.
        row[u"KodMat"_s].setValue(chosen.first());
    });
}

} // namespace machines
