#include "reporting/forms/FilteredListPrint.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"

#include <QCoreApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

void addTotals(ReportLayout &layout, const ListTotals &totals)
{
    if (!layout.detail.element(u"fld"_s + totals.amount))
        return;
    // "Celkem" and the amount's sum, under the amount's own column.
    const QString caption = QCoreApplication::translate("costs::TfrmEvidFEXTNR", "Celkem");
    for (const QString &field : totals.groups) {
        ReportGroup group;
        group.name = u"grp"_s + field;
        group.field = field;
        group.footer = ListLayout::sumBand(layout, u"GroupFooter"_s + field, caption, totals.amount,
                                           group.name);
        layout.groups.push_back(std::move(group));
    }
    layout.summary = ListLayout::sumBand(layout, u"Summary"_s, caption, totals.amount, {});
}

} // namespace

Report &filteredListReport(ReportingServices &services, core::data::Dataset &list,
                           const QString &key, const QString &caption,
                           const std::vector<ListColumn> &columns,
                           QPageLayout::Orientation orientation, const ListTotals &totals,
                           const std::function<void(ReportLayout &)> &amend)
{
    if (Report *stored = services.frmTisky().reportForKey(key))
        return *stored;
    ReportLayout layout = ListLayout::build(key, caption, columns, {orientation, false, true});
    if (!totals.amount.isEmpty())
        addTotals(layout, totals);
    if (amend)
        amend(layout);
    Report &report = services.frmTisky().registerReport(key, std::move(layout));
    core::data::Dataset *shown = &list;
    PrintPatterns::filterMemo(
        report, [shown] { return shown->isFiltered() ? shown->filterText() : QString(); });
    return report;
}

void printFilteredList(ReportingServices &services, core::data::Dataset &list, const QString &key,
                       const QString &caption, const std::vector<ListColumn> &columns,
                       QPageLayout::Orientation orientation, const ListTotals &totals)
{
    filteredListReport(services, list, key, caption, columns, orientation, totals);
    services.printList(list, key, caption, columns);
}

void addLayoutItems(QMenu &menu, core::AppContext &context, const QString &key)
{
    QAction *edit = menu.addAction(
        QCoreApplication::translate("costs::TfrmEvidFEXTNR", "Editace vlastní šablony"));
    edit->setObjectName(u"Editacevlastnablony1"_s);
    QObject::connect(edit, &QAction::triggered, &menu, [&context, key] {
        if (ReportingServices *services = printsOf(context))
            services->frmTisky().editTemplate(key);
    });
    QAction *reset = menu.addAction(
        QCoreApplication::translate("costs::TfrmEvidFEXTNR", "Nastavit zpět původní šablonu"));
    reset->setObjectName(u"Nastavitzptpvodnablonu1"_s);
    QObject::connect(reset, &QAction::triggered, &menu, [&context, key] {
        if (ReportingServices *services = printsOf(context))
            core::data::runShowingErrors(&context.prompt,
                                         [&] { services->templates().resetTemplate(key); });
    });
}

} // namespace reporting
