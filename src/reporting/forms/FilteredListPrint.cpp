/*
 * Builds and prints list reports whose layout is held under a key, optionally with sums and a
 * chosen period. The layout is put together only when the key has no report yet, while the filter
 * line is bound anew on each call. The period print narrows the dataset's own filter, hands over
 * to the plain print and puts the filter back when it leaves, whichever way that happens. The two
 * menu items edit or reset the template of the same key.
 */
#include "reporting/forms/FilteredListPrint.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/ReportOutput.h"
#include "reporting/reports/TemplateStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QScopeGuard>
#include <QMenu>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

// Each sum below the band's last line, as the band's first sum is printed.
void addGroupSums(ReportBand &band, const std::vector<std::pair<QString, QString>> &sums,
                  const QString &group)
{
    // The band's first aggregate is the pattern for position, font and format; a band without one
    // is left as it is.
    const auto first =
        std::ranges::find(band.elements, ElementKind::Aggregate, &ReportElement::kind);
    if (first == band.elements.end())
        return;
    // A copy, not a reference: the push_back calls below may reallocate band.elements, and a
    // reference into it would dangle.
    const ReportElement amount = *first;
    const double lineHeight = 5;
    for (const auto &[field, caption] : sums) {
        // Each line starts at the band's current bottom and lengthens the band by 5.5. With a band
        // 8 high, two sums stand at 8 and 13.5 and the band ends at 19.
        const double top = band.height;
        ReportElement label;
        label.kind = ElementKind::Label;
        label.name = u"lbl"_s + band.name + field;
        label.text = caption;
        label.font.bold = true;
        label.alignment = Qt::AlignRight | Qt::AlignVCenter;
        // The caption ends 1 before the amount's left edge: with the amount at 100 it reaches from
        // 70 to 99. An amount nearer than 30 to the margin gets its caption at 0 instead of a
        // negative position.
        label.rect = QRectF(std::max(amount.rect.left() - 30, 0.0), top, 29, lineHeight);
        ReportElement sum = amount;
        sum.name = u"sum"_s + band.name + field;
        sum.field = field;
        // Names the group whose change starts the sum again, the same one as the footer's own
        // amount.
        sum.resetGroup = group;
        sum.rect.moveTop(top);
        band.elements.push_back(std::move(label));
        band.elements.push_back(std::move(sum));
        band.height += lineHeight + 0.5;
    }
}

void addTotals(ReportLayout &layout, const ListTotals &totals)
{
    // The sums are aligned to the amount's detail element, so a list printed without that column
    // gets neither group footers nor a summary. For the amount "Cena" the element looked for is
    // "fldCena".
    if (!layout.detail.element(u"fld"_s + totals.amount))
        return;
    // "Celkem" and the amount's sum, under the amount's own column.
    const QString caption = QCoreApplication::translate("costs::TfrmEvidFEXTNR", "Celkem");
    // The order of the fields becomes the nesting order of the groups, so the outermost one has to
    // come first.
    for (const QString &field : totals.groups) {
        ReportGroup group;
        group.name = u"grp"_s + field;
        group.field = field;
        group.footer = ListLayout::sumBand(layout, u"GroupFooter"_s + field, caption, totals.amount,
                                           group.name);
        addGroupSums(group.footer, totals.groupSums, group.name);
        layout.groups.push_back(std::move(group));
    }
    // The empty reset group lets this sum run over the whole list.
    layout.summary = ListLayout::sumBand(layout, u"Summary"_s, caption, totals.amount, {});
}

} // namespace

Report &filteredListReport(ReportingServices &services, core::data::Dataset &list,
                           const QString &key, const QString &caption,
                           const std::vector<ListColumn> &columns,
                           QPageLayout::Orientation orientation, const ListTotals &totals,
                           const std::function<void(ReportLayout &)> &amend)
{
    // Columns, totals and amend count only when the report is made here; a later call with the
    // same key gets the existing report whatever it passes. Lists with different columns therefore
    // need different keys.
    Report *report = services.frmTisky().reportForKey(key);
    if (!report) {
        ReportLayout layout = ListLayout::build(key, caption, columns, {orientation, false, true});
        if (!totals.amount.isEmpty())
            addTotals(layout, totals);
        // Runs after the totals, so amend finds the groups and the summary in place and can change
        // them too.
        if (amend)
            amend(layout);
        report = &services.frmTisky().registerReport(key, std::move(layout));
    }
    // The filter line reads the list printed now: the report kept under its
    // key outlives the screen, and the list, that printed it first.
    core::data::Dataset *shown = &list;
    PrintPatterns::filterMemo(
        *report, [shown] { return shown->isFiltered() ? shown->filterText() : QString(); });
    return *report;
}

void printFilteredList(ReportingServices &services, core::data::Dataset &list, const QString &key,
                       const QString &caption, const std::vector<ListColumn> &columns,
                       QPageLayout::Orientation orientation, const ListTotals &totals)
{
    // Called for its effect: the report of the key exists and its filter line points to this list
    // before printList is given the same key.
    filteredListReport(services, list, key, caption, columns, orientation, totals);
    services.printList(list, key, caption, columns);
}

void printFilteredListForPeriod(core::AppContext &context, core::data::Dataset &list,
                                const QString &dateField, const QString &key,
                                const QString &caption, const std::vector<ListColumn> &columns,
                                QPageLayout::Orientation orientation, const ListTotals &totals,
                                const PeriodRowTest &withinMoments)
{
    ReportingServices *services = printsOf(context);
    if (!services)
        return;
    const QString filterText = list.filterText();
    const bool filtered = list.isFiltered();
    ParamTisk &dialog = services->frmParamTisk();
    // The dialog object is shared by other prints, so the time edits are switched on for this run
    // and off again by the guard.
    dialog.timesVisible = bool(withinMoments);
    const auto restore = qScopeGuard([&] {
        dialog.timesVisible = false;
        // The guard runs in a destructor, where an escaping exception would end the program; an
        // error while the filter is put back is shown here instead.
        core::data::runShowingErrors(&context.prompt, [&] {
            list.setFilterText(filterText);
            list.setFiltered(filtered);
        });
    });
    // Declared after the restore so that it leaves the list before the
    // list's own filter is applied again.
    core::data::Subscription moments;
    core::data::runShowingErrors(&context.prompt, [&] {
        list.checkBrowseMode();
        // Without a period the list is printed under the filter it already has.
        if (const auto period = services->choosePeriod(u"btnObecnyVyber"_s)) {
            if (withinMoments) {
                // The period itself carries days only; the times of day come from the print state
                // that the dialog has filled.
                const QDateTime start = services->printState().DatumTiskOd;
                const QDateTime end = services->printState().DatumTiskDo;
                // The test is held by reference and the moments by value. The reference stays
                // valid because the subscription is a local and ends before this function returns.
                moments = list.events.onFilterRecord.attach(
                    [&withinMoments, start, end](const core::data::Dataset &row) {
                        return withinMoments(row, start, end);
                    });
            }
            const auto quoted = [](const QDate &day) -> QString {
                return u'\'' + day.toString(u"dd.MM.yyyy"_s) + u'\'';
            };
            const QString field = u'[' + dateField + u']';
            // Both days are included. For 1 to 5 March 2024 on "Datum" the text is "[Datum] <=
            // '05.03.2024' AND [Datum] >= '01.03.2024'".
            const QString days = field + u" <= "_s + quoted(period->second) + u" AND "_s + field
                + u" >= "_s + quoted(period->first);
            // The list's text is joined only while its filter is on. A text left in a switched-off
            // filter does not narrow the print, yet the guard still brings it back.
            list.setFilterText(filtered && !filterText.isEmpty()
                                   ? u"("_s + filterText + u") AND ("_s + days + u')'
                                   : days);
            list.setFiltered(true);
        }
        printFilteredList(*services, list, key, caption, columns, orientation, totals);
    });
}

void addLayoutItems(QMenu &menu, core::AppContext &context, const QString &key,
                    LayoutReset resetMode)
{
    QAction *edit = menu.addAction(
        QCoreApplication::translate("costs::TfrmEvidFEXTNR", "Editace vlastní šablony"));
    edit->setObjectName(u"Editacevlastnablony1"_s);
    // The menu is the connection's context, so the handler goes with it. The key is copied because
    // the handler runs long after this call, and the printing is looked up at each click.
    QObject::connect(edit, &QAction::triggered, &menu, [&context, key] {
        if (ReportingServices *services = printsOf(context))
            services->frmTisky().editTemplate(key);
    });
    QAction *reset = menu.addAction(
        QCoreApplication::translate("costs::TfrmEvidFEXTNR", "Nastavit zpět původní šablonu"));
    reset->setObjectName(u"Nastavitzptpvodnablonu1"_s);
    QObject::connect(reset, &QAction::triggered, &menu, [&context, key, resetMode] {
        ReportingServices *services = printsOf(context);
        if (!services)
            return;
        if (resetMode == LayoutReset::NextStart) {
            core::data::runShowingErrors(&context.prompt,
                                         [&] { services->templates().resetTemplate(key); });
            return;
        }
        // Stays false when the reset fails, so the designer does not open after an error.
        bool othersLeft = false;
        core::data::runShowingErrors(
            &context.prompt, [&] { othersLeft = services->templates().resetOwnTemplate(key); });
        if (othersLeft)
            services->frmTisky().editTemplate(key, DesignerStart::BuiltIn);
    });
}

} // namespace reporting
