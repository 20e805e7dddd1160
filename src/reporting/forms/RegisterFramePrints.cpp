/*
 * Gives a register window its print button and prints the register's list as the declared frame
 * says. The button's menu leads to the print and to the layout items of the same report key. A
 * print takes a snapshot of the list's filter, narrows the list where a period is declared and
 * chosen, and composes the filter line from what the user chose. On leaving, the snapshot goes
 * back unless the frame prints the list as filtered.
 */
#include "reporting/forms/RegisterFramePrints.h"

#include "core/app/AppContext.h"
#include "core/data/AllOfFilter.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "reporting/forms/FilteredListPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/DayRange.h"
#include "ui/kit/FilterSnapshot.h"
#include "ui/kit/RegisterDeclaration.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

// The titles are translated in the register's own text context, given by the caller, so the
// printed headings come from the register's texts.
std::vector<ListColumn> printedColumns(const ui::kit::RegisterFrame &frame, const char *texts)
{
    std::vector<ListColumn> columns;
    for (const ui::kit::ListColumn &column : frame.printColumns)
        columns.push_back({column.field,
                           QCoreApplication::translate(texts, column.title),
                           double(column.width),
                           {}});
    return columns;
}

QByteArray textsOf(const ui::kit::RegisterDeclaration &d)
{
    // The form's name serves as the translation context when none is declared. The array is
    // returned by value; callers keep it in a local as long as they use its constData.
    return d.context ? QByteArray(d.context) : d.formName.toLatin1();
}

// The list narrowed to the days for the print: the days join the conditions
// the list has, whatever its text says; an unfiltered list prints its days
// alone.
void narrow(core::data::TableDataset &list, const ui::kit::RegisterFrame &frame, QDate first,
            QDate last)
{
    std::vector<std::shared_ptr<const core::data::FilterExpression>> parts;
    // setAddedFilter below replaces the condition, so the one in force has to be carried over as a
    // part. That of a switched-off filter is left out.
    if (list.isFiltered() && list.addedFilter())
        parts.push_back(list.addedFilter());
    // The end handed over is the day after the last: 1 to 5 March becomes 1 and 6 March, so that
    // the last day counts whole.
    parts.push_back(ui::kit::DayRange::on(list, frame.printPeriodField, first, last.addDays(1)));
    // A switched-off filter may still hold a text, and setFiltered(true) would bring it into
    // force. It is cleared here; the snapshot taken by print has it for later.
    if (!list.isFiltered()) {
        list.setFilterText(QString());
        list.setFilterOptions({});
    }
    list.setAddedFilter(std::make_shared<core::data::AllOfFilter>(std::move(parts)));
    list.setFiltered(true);
}

} // namespace

void RegisterFramePrints::add(ui::forms::RegisterWindow &window, core::AppContext &context)
{
    const ui::kit::RegisterDeclaration &d = window.behaviour().declaration();
    if (d.frame.reportKey.isEmpty())
        return;
    const QByteArray texts = textsOf(d);
    auto *prints = new QToolButton(window.listBar());
    prints->setObjectName(u"btnTisk"_s);
    prints->setText(QCoreApplication::translate("reporting::RegisterFramePrints", "Tisky"));
    prints->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(prints);
    menu->setObjectName(u"PopupMenuTisk"_s);
    // The action may run after the window has begun to go; the guarded pointer is then null and
    // nothing is printed.
    QPointer<ui::forms::RegisterWindow> shown(&window);
    menu->addAction(QCoreApplication::translate(texts.constData(), d.frame.printTitle), &window,
                    [shown, &context] {
                        if (shown)
                            print(*shown, context);
                    })
        ->setObjectName(u"Tisk1"_s);
    menu->addSeparator();
    addLayoutItems(*menu, context, d.frame.reportKey);
    prints->setMenu(menu);
    // Decided once, when the button is made; print asks for the printing again at each click.
    prints->setEnabled(printsOf(context));
    window.listBarRow()->addWidget(prints);
}

void RegisterFramePrints::finish(ui::forms::RegisterWindow &window,
                                 std::unique_ptr<core::data::TableDataset> rows,
                                 const QString &title, core::AppContext &context)
{
    // The window takes the rows first and opens them last, so a failed opening shows its error and
    // still leaves a complete window with an empty list.
    core::data::TableDataset &list = window.own(std::move(rows));
    window.setObjectName(window.behaviour().declaration().formName);
    window.setWindowTitle(title);
    add(window, context);
    core::data::runShowingErrors(&context.prompt, [&list] { list.open(); });
}

void RegisterFramePrints::print(ui::forms::RegisterWindow &window, core::AppContext &context)
{
    ReportingServices *services = printsOf(context);
    // The added condition used for a period belongs to TableDataset, so a register over another
    // kind of dataset is not printed.
    auto *list = dynamic_cast<core::data::TableDataset *>(&window.behaviour().master());
    if (!services || !list)
        return;
    const ui::kit::RegisterDeclaration &d = window.behaviour().declaration();
    const ui::kit::RegisterFrame &frame = d.frame;
    const QByteArray texts = textsOf(d);
    const QString caption = QCoreApplication::translate(texts.constData(), frame.printTitle);
    const std::vector<ListColumn> columns = printedColumns(frame, texts.constData());
    // Taken before anything below touches the filter, so it holds the user's state and not the
    // narrowed one.
    const ui::kit::FilterSnapshot before(*list);
    const bool restores = frame.print != ui::kit::FramePrint::AsFiltered;
    QString period;
    const auto restore = qScopeGuard([&] {
        if (restores)
            core::data::runShowingErrors(&context.prompt, [&] { before.restore(*list); });
    });
    core::data::runShowingErrors(&context.prompt, [&] {
        list->checkBrowseMode();
        if (frame.print == ui::kit::FramePrint::ForPeriod) {
            // The whole time prints the list as it is filtered.
            if (const auto days = services->choosePeriod(u"btnObecnyVyber"_s)) {
                narrow(*list, frame, days->first, days->second);
                // This text is only printed, never set as a filter, so it may use the user's short
                // date format; the narrowing itself works with the dates.
                const QString format = QLocale().dateFormat(QLocale::ShortFormat);
                const QString field = u'[' + frame.printPeriodField + u']';
                period = field + u" >= '"_s + days->first.toString(format) + u"' AND "_s + field
                    + u" <= '"_s + days->second.toString(format) + u'\'';
            }
        }
        // Binds its own filter line to the list's text, which is why the line composed below is
        // set after this call; in the reverse order it would be lost.
        Report &report = filteredListReport(*services, *list, frame.reportKey, caption, columns,
                                            QPageLayout::Landscape);
        // The filter line names what the user chose, a period or a
        // condition the text does not show included.
        ui::kit::RegisterFilter *filter = window.filter();
        const QString chosen = filter && filter->lit() ? filter->text() : QString();
        // With both present the user's text goes into parentheses: "Stav = 1 OR Stav = 2" and a
        // period give "(Stav = 1 OR Stav = 2) AND [Datum] >= ...". With one of them empty the
        // other stands alone.
        const QString line = chosen.isEmpty() || period.isEmpty()
            ? QString(chosen + period)
            : QString(u'(' + chosen + u") AND "_s + period);
        // The text is captured by value because the report stays registered after this call and
        // may ask for the line again.
        PrintPatterns::filterMemo(report, [line] { return line; });
        services->printList(*list, frame.reportKey, caption, columns);
    });
}

} // namespace reporting
