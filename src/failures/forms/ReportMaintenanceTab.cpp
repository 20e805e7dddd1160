/*
 * Builds a page of a maintenance count, a read-only grid and a block of cost labels, all fed from
 * the shared ReportDetailData. The constructor lays the widgets out once and binds the grid to
 * tblUdrzby; refresh() later fills the labels, finding each cost label by an object name made from
 * its field. The page stores no figures itself, so refresh() shows what the detail data gives at
 * that moment.
 */
#include "failures/forms/ReportMaintenanceTab.h"

#include "failures/forms/RegisterText.h"
#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "failures/actions/RepairInstallations.h"
#include "failures/forms/ReportNavigationMenu.h"
#include "failures/register/ReportDetailData.h"
#include "failures/resolve/ResolutionSave.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"

#include <QColor>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The order is tied to the captions in the constructor, which are paired by index. Each name
// serves twice more: as the column read from ffqNaklady and, after "lbl", as the label's object
// name.
const QStringList costFields = {u"CelkemNaklady"_s, u"Pocet"_s,         u"Trvani"_s,
                                u"Prostoj"_s,       u"IntNaklady"_s,    u"ExtNaklady"_s,
                                u"MatNaklady"_s,    u"ProstojNaklady"_s};

} // namespace

ReportMaintenanceTab::ReportMaintenanceTab(ui::forms::RegisterWindow &owner,
                                           core::AppContext &context, ReportDetailData &details,
                                           ReportNavigationMenu &navigation, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_details(details)
{
    setObjectName(u"ReportMaintenanceTab"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_count = new QLabel(this);
    m_count->setObjectName(u"lPocetUdrzeb"_s);
    column->addWidget(m_count);
    auto *records = new ui::forms::DatasetGrid(details.tblUdrzby, context.prompt, this);
    records->setObjectName(u"SMDBGrid4"_s);
    records->setDesignReadOnly(true);
    connect(records, &ui::forms::DatasetGrid::rowDoubleClicked, &owner,
            [&navigation] { navigation.SMDBGrid4DblClick(); });
    // Unconfirmed maintenance (JeNP) in white on orange.
    records->setCellStyle([&details](int row, int, int role) -> QVariant {
        // The column argument is ignored, so the whole row takes the colours. A missing JeNP field
        // leaves the row in the grid's normal look.
        const core::data::TableDataset &rows = details.tblUdrzby;
        const core::data::Field *unconfirmed = rows.findField(u"JeNP"_s);
        if (!unconfirmed || !rows.valueAt(row, unconfirmed->index()).toBool())
            return {};
        if (role == Qt::BackgroundRole)
            return QColor(255, 128, 0);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::white);
        return {};
    });
    column->addWidget(records);
    m_costs = new QWidget(this);
    m_costs->setObjectName(u"PanelNaklady"_s);
    auto *costs = new QFormLayout(m_costs);
    const char *const captions[] = {
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Celkem náklady :"),
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Počet údržeb :"),
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Počet hodin trvání :"),
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Počet hodin prostojů :"),
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "interní"),
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "externí"),
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "materiálové"),
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "prostoje")};
    // The loop runs over costFields but also indexes captions, so a field added without its
    // caption would read past the end of that array. Index 0 pairs CelkemNaklady with "Celkem
    // náklady :".
    for (qsizetype i = 0; i < costFields.size(); ++i) {
        auto *value = new QLabel(m_costs);
        value->setObjectName(u"lbl"_s + costFields[i]);
        costs->addRow(registerText(captions[i]), value);
    }
    column->addWidget(m_costs);
}

void ReportMaintenanceTab::refresh()
{
    // Where the repair row marks the report, the mark stays while the
    // repair waits in the plan.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Just this step runs inside the error display; the labels below are filled outside it.
        if (!resolve::ResolutionSave::isInstallation(
                m_context, actions::RepairInstallations::read(m_context.registry).repairFlagAtKind))
            m_details.keepRepairFlag();
    });
    m_count->setText(registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Počet údržeb : %1"))
                         .arg(m_details.maintenanceCount()));
    core::data::QueryDataset &sums = m_details.ffqNaklady;
    // With the sums closed or empty the labels are cleared, so the figures of the report shown
    // before do not stay on the page.
    for (const QString &field : costFields)
        if (auto *value = m_costs->findChild<QLabel *>(u"lbl"_s + field))
            value->setText(sums.isActive() && !sums.isEmpty() ? sums[field].asString() : QString());
}

void ReportMaintenanceTab::setCostsVisible(bool visible)
{
    // Hides the whole panel, captions included; refresh() still fills the hidden labels.
    m_costs->setVisible(visible);
}

} // namespace failures
