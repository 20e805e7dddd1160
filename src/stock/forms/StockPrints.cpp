/*
 * Prints stock documents, stock levels, labels and movement summaries, and opens their templates
 * for editing. A print method gathers rows from the database, a given list or the caller's
 * dataset, pairs them with a layout built in code, and most of them pass both to printLayout,
 * which registers the report and runs the job. The edit methods work on the same layout keys, so
 * printing and editing have to agree on key and report name. Layout elements, event handlers and
 * row fields find each other by name alone, which makes a rename in one place a change in several.
 */
#include "stock/forms/StockPrints.h"

#include "reporting/reports/LayoutTexts.h"

#include "stock/TransferCheck.h"

#include "core/schema/tables/IndexKeys.h"

#include "core/app/AppContext.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/IndentedList.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportMenuCommands.h"
#include "reporting/forms/ReportingServices.h"
#include "stock/labels/StockLabels.h"

#include <QMenu>
#include <QScopeGuard>
#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;
using core::data::FieldType;

namespace stock {

namespace {

// Prints the rows under the report's own layout of the key (a stored layout
// of the user's still wins): the report is registered again with each title.
void printLayout(reporting::ReportingServices &prints, core::data::Dataset &rows,
                 const QString &reportName, reporting::ReportLayout layout,
                 const reporting::ReportEvents &events = {})
{
    // The title is part of the layout, so a changed total or document number needs a new
    // registration. The returned reference belongs to frmTisky and the report outlives this call.
    reporting::Report &report = prints.frmTisky().registerReport(reportName, std::move(layout));
    // Assigned even when empty, so a print without handlers cannot run with those of an earlier
    // one.
    report.events = events;
    reporting::DatasetReportData data(rows);
    report.setData(&data);
    reporting::PrintJob job;
    job.report = &report;
    job.lists = {&rows};
    prints.print(job);
    // data is a local of this function, so the report has to let go of it before the return.
    report.setData(nullptr);
}

void printRows(reporting::ReportingServices &prints, core::data::Dataset &rows,
               const QString &reportName, const QString &key, const QString &title,
               const std::vector<reporting::ListColumn> &columns,
               const reporting::ReportEvents &events = {})
{
    // The key names the layout, and with it the user's stored one, while reportName names the
    // registered report. In the calls here the two differ by a leading r, as in SklDokl and
    // rSklDokl.
    printLayout(prints, rows, reportName, reporting::ListLayout::build(key, title, columns),
                events);
}

// One label's share of the sheet's width; three of them make 210, the width of an A4 page.
constexpr double labelWidth = 70; // mm

// The locations' labels name a place, not a material: no code image; nor
// have the shelf labels of a stock-taking one.
const QString locationLabelsKey = u"CisSklUmis"_s;
const QString stockTakingLabelsKey = u"EtiketyInv"_s;

// Builds the sheet of labels for the key given as name. One detail band carries a whole row of
// labels, and its elements are bound to numbered fields such as KodMat1 and KodMat2, which
// printLabelSheet declares under the same names. A field renamed here has to be renamed there too.
reporting::ReportLayout labelLayout(const QString &name)
{
    reporting::ReportLayout layout;
    layout.name = name;
    layout.caption = QCoreApplication::translate("stock::TfrmVydejka", "Etikety");
    // The label grid starts at the edge of the paper, so a side margin would push the labels off
    // their 70 mm steps.
    layout.page.marginLeft = layout.page.marginRight = 0;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 37;
    for (int slot = 1; slot <= labels::StockLabels::across; ++slot) {
        // Each label's content begins 2 mm inside its cell: slots 1, 2 and 3 start at 2, 72 and
        // 142. The code image spans 42 to 66 within that, so in slot 1 it ends at 68, just short
        // of the next cell at 70.
        const double left = (slot - 1) * labelWidth + 2;
        const QString n = QString::number(slot);
        const auto add = [&](reporting::ElementKind kind, const QString &field, QRectF rect,
                             double points, bool bold) {
            reporting::ReportElement e;
            e.kind = kind;
            e.name = u"el"_s + field;
            e.field = field;
            e.rect = rect.translated(left, 0);
            e.font.pointSize = points;
            e.font.bold = bold;
            layout.detail.elements.push_back(e);
        };
        add(reporting::ElementKind::Field, u"KodMat"_s + n, {0, 2, 40, 6}, 11, true);
        add(reporting::ElementKind::Field, u"NazevMat"_s + n, {0, 9, 40, 12}, 8, false);
        add(reporting::ElementKind::Field, u"Umisteni"_s + n, {0, 23, 40, 6}, 10, true);
        if (name != locationLabelsKey && name != stockTakingLabelsKey)
            add(reporting::ElementKind::QrCode, u"QR"_s + n, {42, 4, 24, 24}, 8, false);
    }
    return layout;
}

// "   Celkem: " and the sums of the two price fields over the listed rows,
// for a list's title.
QString totalsOf(core::data::Dataset &rows, const QString &atAverage, const QString &atInvoice)
{
    core::services::Money average;
    core::services::Money invoice;
    // Summing moves the current row of a dataset the caller is still using, so the position is
    // remembered here and restored before the title is put together.
    const core::data::Bookmark current = rows.bookmark();
    for (rows.first(); !rows.eof(); rows.next()) {
        average += rows[atAverage].asMoney();
        invoice += rows[atInvoice].asMoney();
    }
    rows.gotoBookmark(current);
    return u"   "_s + QCoreApplication::translate("stock::TfrmVydejka", "Celkem: ")
        + average.toString() + u" / "_s + invoice.toString();
}

// The labels three across, under the key's layout.
void printLabelSheet(reporting::ReportingServices &prints, const QString &key,
                     const QList<labels::Label> &labels)
{
    // The dataset and the report share one name made from the key: EtiketySkl gives rEtiketySkl.
    core::data::MemDataset sheet(u'r' + key);
    for (int slot = 1; slot <= labels::StockLabels::across; ++slot) {
        const QString n = QString::number(slot);
        sheet.declareField(u"KodMat"_s + n, FieldType::String, 40);
        sheet.declareField(u"NazevMat"_s + n, FieldType::String, 100);
        sheet.declareField(u"Umisteni"_s + n, FieldType::String, 20);
        sheet.declareField(u"QR"_s + n, FieldType::String, 40);
    }
    sheet.open();
    // A row may hold fewer labels than the sheet has slots; the fields of the missing ones are
    // left unset. It must not hold more, as fields are declared for that many slots only.
    for (const QList<labels::Label> &row : labels::StockLabels::sheetRows(labels)) {
        sheet.append();
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QString n = QString::number(i + 1);
            sheet[u"KodMat"_s + n] = row.at(i).code;
            sheet[u"NazevMat"_s + n] = row.at(i).name;
            sheet[u"Umisteni"_s + n] = row.at(i).location;
            // Filled for every key. Whether a code image is drawn from it is decided in
            // labelLayout, which leaves the element out for two of the keys.
            sheet[u"QR"_s + n] = row.at(i).code;
        }
        sheet.post();
    }
    printLayout(prints, sheet, u'r' + key, labelLayout(key));
}

// The title's period and filter lines of a print, from what was chosen
// and listed when it started.
reporting::ReportEvents periodAndFilter(const registers::MovementSummary::Period &period,
                                        const QString &filter)
{
    reporting::ReportEvents events;
    // The handlers stay in the registered report after this function has returned, so period and
    // filter are captured by value; captured references could outlive what they refer to.
    events.beforeBand.insert(u"Title"_s, [period](reporting::BandPrint &band) {
        // These elements are looked up by name in the title band, so the handlers belong with
        // layouts built with the period and filter options on, as itemSumsLayout and
        // accountingLayout do. Without a period all five are hidden, captions included.
        for (const QString &name : {u"lblObdobi"_s, u"lblOd"_s, u"lblDo"_s, u"varOd"_s, u"varDo"_s})
            band.element(name).visible = period.has_value();
        if (period) {
            band.element(u"varOd"_s).text = period->first.toString(u"d.M.yyyy"_s);
            band.element(u"varDo"_s).text = period->second.toString(u"d.M.yyyy"_s);
        }
    });
    events.beforeElement.insert(
        u"memFiltr"_s, [filter](reporting::BandPrint &band, reporting::ElementPrint &memo) {
            // The caption is switched from the memo's own handler, so an empty filter leaves
            // neither the text nor its caption on the page.
            memo.visible = band.element(u"lblFiltr"_s).visible = !filter.isEmpty();
            memo.text = filter;
        });
    return events;
}

} // namespace

// prints may be null, and the printing and editing methods then return without doing anything. The
// pointer is kept as given, so the services have to live at least as long as this object.
StockPrints::StockPrints(core::AppContext &context, reporting::ReportingServices *prints)
    : m_context(context)
    , m_prints(prints)
{
}

// Prints one document with its lines. The head decides the kind, the kind decides which quantity
// and price columns are read, and fixed decides whether the stock after each line is the stored
// figure or one worked out now. The rows are gathered in a memory dataset first, because the total
// in the title has to be known before the layout is built.
void StockPrints::document(qint64 cDokl, bool fixed)
{
    if (!m_prints)
        return;
    core::db::Connection &connection = m_context.connection;
    QSqlQuery head = connection.exec(
        u"SELECT StorDoklkDokl, SumCenaMJ, Sklad, Zn FROM SklDokH WHERE CDokl = ?"_s, {cDokl});
    // This is the call that moves the query onto its row, and the isValid() checks below depend on
    // it having run. A null StorDoklkDokl converts to 0 and so does not count as a reversal.
    const bool storno = head.next() && head.value(0).toLongLong() >= 1;
    const QString store = head.isValid() ? head.value(2).toString() : QString();
    // A receipt counts its invoice price in, a transfer its average price out.
    const QString zn = head.isValid() ? head.value(3).toString() : u"V"_s;
    const bool receipt = zn == u"P";
    // P reads Prijem, M reads Prevod, and any other kind reads Vydej. Without a head the kind
    // falls back to V, an issue.
    const QString quantityColumn = receipt ? u"Prijem"_s : (zn == u"M" ? u"Prevod"_s : u"Vydej"_s);
    core::data::MemDataset lines(u"rSklDokl"_s);
    lines.declareField(u"KodPol"_s, FieldType::String, 40);
    lines.declareField(u"Nazev"_s, FieldType::String, 100);
    // Holds the quantity of all three kinds, whichever column it was read from, so that a single
    // layout and a user's single stored template serve receipts, issues and transfers alike.
    lines.declareField(u"Vydej"_s, FieldType::Float);
    lines.declareField(u"CenaMJ"_s, FieldType::Currency);
    lines.declareField(u"SumaCenaMJ"_s, FieldType::Currency);
    lines.declareField(u"StavPo"_s, FieldType::Float);
    lines.open();
    core::services::Money total;
    // Column names cannot be bound as parameters, so they are put in by arg(), chosen from the
    // literals above, while the store and the document number are bound. The collation text goes
    // between the column and its equals sign, with 0 for KodMat and 1 for CisSklad as their places
    // in the byKodMat key. Both joins are left joins, so a line whose material or stock row is
    // missing is still printed, with an empty name or a quantity of 0.
    QSqlQuery rows = connection.exec(
        u"SELECT r.KodPol, m.NazevMat, r.%1, r.%2, r.StavPo, s.Mnozstvi FROM SklDokR r "
        "LEFT JOIN MatCis m ON m.KodMat"_s.arg(quantityColumn, receipt ? u"FakCena"_s : u"CenaMJ"_s)
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = r.KodPol LEFT JOIN SkladStav s ON s.KodMat"_s
            + core::schema::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0)
            + u" = r.KodPol AND s.CisSklad"_s
            + core::schema::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 1)
            + u" = ? WHERE r.CDokl = ? ORDER BY r.Por"_s,
        {store, cDokl});
    while (rows.next()) {
        const double quantity = rows.value(2).toDouble();
        const auto price = core::services::Money::fromSqlValue(rows.value(3));
        // The printed sum and the total come from the same product, so the total in the title is
        // the sum of the line amounts held in the rows.
        const auto sum = core::services::Money::product(quantity, price);
        total += sum;
        lines.append();
        lines[u"KodPol"_s] = rows.value(0).toString();
        lines[u"Nazev"_s] = rows.value(1).toString();
        lines[u"Vydej"_s] = quantity;
        lines[u"CenaMJ"_s].setValue(price);
        lines[u"SumaCenaMJ"_s].setValue(sum);
        // Unfixed, the stock after is what the store would keep.
        lines[u"StavPo"_s] = fixed ? rows.value(4).toDouble()
                                   : rows.value(5).toDouble() + (receipt ? quantity : -quantity);
        lines.post();
    }
    // The captions are translated in the contexts of the receipt and transfer forms, with the same
    // disambiguation texts, because a translation is found only under the exact context, source
    // text and disambiguation it was stored with.
    QString title = receipt
        ? (storno ? QCoreApplication::translate("stock::TfrmPrijemka", "STORNO Příjemka", "IDS_5")
                  : QCoreApplication::translate("stock::TfrmPrijemka", "Příjemka", "IDS_6"))
        : zn == u"M" ? QCoreApplication::translate("stock::TfrmPrevodka", "Převodka", "IDS_11")
        : storno     ? tr("STORNO Výdejka", "IDS_11")
                     : tr("Výdejka", "IDS_12");
    // A fixed document is identified by its number, as in "Výdejka č. 125". An unfixed one says
    // that it is not fixed instead and leaves the number out.
    title += fixed ? u" č. "_s + QString::number(cDokl) : u" - "_s + tr("nefixováno");
    // The total shows its cents, and hundredths of a cent only where it has them.
    title += u"   "_s + tr("Celkem: ")
        + core::data::formatValue(total.toDouble(), core::schema::FieldType::Float, u"0.00##"_s)
        + u' ' + core::data::programFormats().currency;
    printRows(*m_prints, lines, u"rSklDokl"_s, u"SklDokl"_s, title,
              {{u"KodPol"_s, tr("Kód"), 30, {}},
               {u"Nazev"_s, tr("Název"), 60, {}},
               {u"Vydej"_s, tr("Množství"), 20, {}, Qt::AlignRight | Qt::AlignVCenter},
               {u"CenaMJ"_s, tr("Cena/MJ"), 22, {}, Qt::AlignRight | Qt::AlignVCenter},
               {u"SumaCenaMJ"_s, tr("Celkem"), 24, {}, Qt::AlignRight | Qt::AlignVCenter},
               {u"StavPo"_s, tr("Stav po"), 20, {}, Qt::AlignRight | Qt::AlignVCenter}});
}

namespace {

// A stock that would go below zero stands out: red, bold, underlined.
reporting::ReportEvents negativeStandsOut(const QStringList &fields)
{
    reporting::ReportEvents events;
    // List layouts name the detail element of a column fld plus its field, so StavPo is reached as
    // fldStavPo. A field the layout does not have has no element for its handler to act on.
    for (const QString &field : fields)
        events.beforeElement.insert(u"fld"_s + field,
                                    [](reporting::BandPrint &, reporting::ElementPrint &shown) {
                                        // The value is tested and not the shown text, so number
                                        // formatting has no influence. Exactly zero keeps the
                                        // normal look.
                                        if (shown.value.toDouble() < 0) {
                                            shown.color = Qt::red;
                                            shown.font.bold = true;
                                            shown.font.underline = true;
                                        }
                                    });
    return events;
}

// The lines of the stock-before report: code, name, location and the
// stock figures the variant prints.
void declareStockBefore(core::data::MemDataset &rows, const QStringList &figures)
{
    rows.declareField(u"KodPol"_s, FieldType::String, 40);
    rows.declareField(u"Nazev"_s, FieldType::String, 100);
    rows.declareField(u"Umisteni"_s, FieldType::String, 20);
    // The figures have to include StavPred and StavPo, since appendStockBefore writes both for
    // every line.
    for (const QString &figure : figures)
        rows.declareField(figure, FieldType::Float);
    rows.open();
}

// One line of the report, left in insert for a variant's further figures.
void appendStockBefore(core::data::MemDataset &rows, const QString &kodPol, const QString &nazev,
                       const QString &umisteni, double before, double after)
{
    rows.append();
    rows[u"KodPol"_s] = kodPol;
    rows[u"Nazev"_s] = nazev;
    rows[u"Umisteni"_s] = umisteni;
    rows[u"StavPred"_s] = before;
    rows[u"StavPo"_s] = after;
}

} // namespace

void StockPrints::stockBefore(const QList<IssueLine> &lines)
{
    if (!m_prints)
        return;
    core::data::MemDataset rows(u"rMinusStavy"_s);
    declareStockBefore(rows, {u"StavPred"_s, u"StavPo"_s});
    for (const IssueLine &line : lines) {
        // The before and after figures come ready with the line; nothing is read from the database
        // or recalculated here.
        appendStockBefore(rows, line.kodPol, line.nazev, line.umisteni, line.before, line.after);
        rows.post();
    }
    printRows(*m_prints, rows, u"rMinusStavy"_s, u"MinusStavy"_s, tr("Stav položek před fixací :"),
              {{u"KodPol"_s, tr("Kód"), 35, {}},
               {u"Nazev"_s, tr("Název"), 70, {}},
               {u"Umisteni"_s, tr("Umístění"), 30, {}},
               {u"StavPred"_s, tr("stav před"), 25, {}, Qt::AlignRight | Qt::AlignVCenter},
               {u"StavPo"_s, tr("stav po"), 25, {}, Qt::AlignRight | Qt::AlignVCenter}},
              negativeStandsOut({u"StavPo"_s}));
}

// Prints the same report as stockBefore for a transfer, with a second pair of figures for the
// receiving store. The list builder gives a single row of headings, so the layout is changed after
// it is built: the headings move down and a caption for each store goes into the space above its
// pair.
void StockPrints::transferStockBefore(const QList<TransferLine> &lines)
{
    if (!m_prints)
        return;
    core::data::MemDataset rows(u"rMinusStavyPrevod"_s);
    declareStockBefore(rows, {u"StavPred"_s, u"StavPo"_s, u"StavPredKam"_s, u"StavPoKam"_s});
    for (const TransferLine &line : lines) {
        appendStockBefore(rows, line.kodPol, line.nazev, line.umisteni, line.before, line.after);
        // The line is still in insert after appendStockBefore, so the receiving store's figures go
        // into the same row before post() completes it.
        rows[u"StavPredKam"_s] = line.beforeKam;
        rows[u"StavPoKam"_s] = line.afterKam;
        rows.post();
    }
    constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;
    reporting::ReportLayout layout =
        reporting::ListLayout::build(u"MinusStavyPrevod"_s, tr("Stav položek před fixací :"),
                                     {{u"KodPol"_s, tr("Kód"), 35, {}},
                                      {u"Nazev"_s, tr("Název"), 50, {}},
                                      {u"Umisteni"_s, tr("Umístění"), 25, {}},
                                      {u"StavPred"_s, tr("stav před"), 20, {}, right},
                                      {u"StavPo"_s, tr("stav po"), 20, {}, right},
                                      {u"StavPredKam"_s, tr("stav před"), 20, {}, right},
                                      {u"StavPoKam"_s, tr("stav po"), 20, {}, right}});
    // The two stores head their pairs of columns, the headings one line lower.
    double headingTop = 0;
    // Column headings and the line under them move down by 5 together; the rest of the header
    // stays where it is.
    for (reporting::ReportElement &element : layout.pageHeader.elements)
        if (element.name.startsWith(u"lblSloupec_"_s) || element.name == u"lnHlavicka"_s) {
            // The old top has to be read before the move. Taken afterwards it would be 5 too low,
            // and the store captions would print over the column headings.
            if (element.name == u"lblSloupec_KodPol"_s)
                headingTop = element.rect.top();
            element.rect.translate(0, 5);
        }
    for (const auto &[name, caption, column] :
         {std::tuple{u"lblSkladOdkud"_s, tr("Sklad ODKUD"), u"StavPred"_s},
          std::tuple{u"lblSkladKam"_s, tr("Sklad KAM"), u"StavPredKam"_s}}) {
        // The caption lines up with the first column of its pair by taking the left edge from the
        // detail band, so it follows when the widths of the columns before it change. If that
        // column is missing, it starts at 0.
        const reporting::ReportElement *first = layout.detail.element(u"fld"_s + column);
        reporting::ReportElement group;
        group.kind = reporting::ElementKind::Label;
        group.name = name;
        group.text = caption;
        // The width of 40 covers the two columns of 20 under it, and the height of 5 is the room
        // the headings have just made. If the widths of the figure columns change, this one has to
        // change with them.
        group.rect = QRectF(first ? first->rect.left() : 0, headingTop, 40, 5);
        group.font.bold = true;
        layout.pageHeader.elements.push_back(group);
    }
    // The band grows by the same 5 as the headings moved, otherwise they would reach below its
    // bottom edge.
    layout.pageHeader.height += 5;
    printLayout(*m_prints, rows, u"rMinusStavyPrevod"_s, layout,
                negativeStandsOut({u"StavPo"_s, u"StavPoKam"_s}));
}

void StockPrints::stockList(core::data::Dataset &levels, bool allStores, const QString &store)
{
    if (!m_prints)
        return;
    core::services::Money total;
    const core::data::Bookmark current = levels.bookmark();
    // The total covers the rows the dataset currently delivers, so a filter set on it narrows the
    // total together with the list. The caller's row is restored after the loop.
    for (levels.first(); !levels.eof(); levels.next())
        total += levels[u"StavKcCalc"_s].asMoney();
    levels.gotoBookmark(current);
    std::vector<reporting::ListColumn> columns;
    // The store column is needed only when rows of several stores are mixed. For a single store
    // its code goes into the title instead.
    if (allStores)
        columns.push_back({u"CisSklad"_s, tr("Sklad"), 14, {}});
    for (const reporting::ListColumn &column : std::vector<reporting::ListColumn>{
             {u"KodMat"_s, tr("Kód"), 30, {}},
             {u"NazevMatLookUp"_s, tr("Název"), 60, {}},
             {u"Umisteni"_s, tr("Umístění"), 20, {}},
             {u"Mnozstvi"_s, tr("Množství"), 20, {}, Qt::AlignRight | Qt::AlignVCenter},
             {u"Cena"_s, tr("Cena"), 20, {}, Qt::AlignRight | Qt::AlignVCenter},
             {u"JednotkaLookUp"_s, tr("MJ"), 10, {}},
             {u"StavKcCalc"_s, tr("Stav Kč"), 24, {}, Qt::AlignRight | Qt::AlignVCenter},
             {u"JinyKodMat"_s, tr("Jiný kód"), 30, {}}})
        columns.push_back(column);
    QString title = tr("Stav materiálu na skladu");
    if (!allStores)
        title += u"  "_s + store;
    title += u"   "_s + tr("Celkem: ") + total.toString();
    printRows(*m_prints, levels, u"rSkladStav"_s, u"SkladStav"_s, title, columns);
}

void StockPrints::shelfLabels(core::data::Dataset &levels)
{
    if (!m_prints)
        return;
    QList<labels::Label> labels;
    const core::data::Bookmark current = levels.bookmark();
    // Makes one label per stock row and not per material, so a material kept in two locations gets
    // two labels, each with its own location.
    for (levels.first(); !levels.eof(); levels.next())
        labels.append({levels[u"KodMat"_s].asString(), levels[u"NazevMatLookUp"_s].asString(),
                       levels[u"Umisteni"_s].asString()});
    levels.gotoBookmark(current);
    printLabelSheet(*m_prints, u"EtiketySSt"_s, labels);
}

void StockPrints::documentLabels(const QList<labels::Label> &labels)
{
    // An empty list prints nothing, and the same goes for the three label methods that follow.
    // They differ only in the key, and that decides which template applies and whether a code
    // image is printed.
    if (m_prints && !labels.isEmpty())
        printLabelSheet(*m_prints, u"EtiketySkl"_s, labels);
}

void StockPrints::materialLabels(const QList<labels::Label> &labels)
{
    if (m_prints && !labels.isEmpty())
        printLabelSheet(*m_prints, u"EtiketyM"_s, labels);
}

void StockPrints::locationLabels(const QList<labels::Label> &labels)
{
    if (m_prints && !labels.isEmpty())
        printLabelSheet(*m_prints, locationLabelsKey, labels);
}

void StockPrints::stockTakingLabels(const QList<labels::Label> &labels)
{
    if (m_prints && !labels.isEmpty())
        printLabelSheet(*m_prints, stockTakingLabelsKey, labels);
}

void StockPrints::editLabelTemplate(const QString &key)
{
    if (!m_prints)
        return;
    // The template can be edited before any such label has been printed, when no report holds the
    // key yet; the built-in layout is then registered first. An existing registration is left
    // alone.
    if (!m_prints->frmTisky().reportForKey(key))
        m_prints->frmTisky().registerReport(u'r' + key, labelLayout(key));
    m_prints->frmTisky().editTemplate(key);
}

void StockPrints::resetLabelTemplate(const QString &key)
{
    // Nothing here is particular to labels: the key of any layout will do, and addPrintMenu uses
    // this for whatever key it is given.
    if (m_prints)
        m_prints->templates().resetTemplate(key);
}

namespace {

const QString catalogueKey = u"MatCis"_s;

const QString stockCardKey = u"SklKarta"_s;

// Prints the report over the rows, which stay on their current one.
void printStayingOn(reporting::ReportingServices &prints, reporting::Report &report,
                    core::data::Dataset &rows)
{
    // Printing walks the rows, so the position is taken before the job and restored after it. The
    // report must already have its data set, because this function deals only with the job and the
    // position.
    const core::data::Bookmark current = rows.bookmark();
    reporting::PrintJob job;
    job.report = &report;
    job.lists = {&rows};
    prints.print(job);
    rows.gotoBookmark(current);
}

// The designer on the key's layout, registering the built-in one first
// when no report holds the key yet.
void editLayout(reporting::ReportingServices &prints, const QString &key, const QString &reportName,
                const std::function<reporting::ReportLayout()> &layout)
{
    // The layout comes as a function so that it is built only when it has to be registered. A
    // report already registered keeps its layout, including the title of its last print.
    if (!prints.frmTisky().reportForKey(key))
        prints.frmTisky().registerReport(reportName, layout());
    prints.frmTisky().editTemplate(key);
}

// The stock rows of the material, each followed by its movement lines
// (a source that follows the stock row by itself), indented under their
// own headings.
reporting::ReportLayout stockCardLayout(const QString &title, const QString &forUse)
{
    // A free function has no tr() of its own, so this one looks the texts up in the context of the
    // material form.
    const auto tr = [](const char *text) {
        return reporting::layoutText("stock::TfrmCisMat", text);
    };
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    reporting::ReportLayout card =
        reporting::ListLayout::build(stockCardKey, title,
                                     {{u"CisSklad"_s, tr("Sklad"), 20, {}},
                                      {u"SkladNazevLookUp"_s, tr("Název"), 50, {}},
                                      {u"Umisteni"_s, tr("Umístění"), 25, {}},
                                      {u"Mnozstvi"_s, tr("Množství"), 22, {}, number},
                                      {u"Cena"_s, tr("Cena"), 22, {}, number},
                                      {u"DatPoslPoh"_s, tr("Datum posl.pohybu"), 30, {}}});
    reporting::ReportElement use;
    use.kind = reporting::ElementKind::Label;
    use.name = u"lblJeDoSpotreby"_s;
    use.text = tr("Do spotřeby:") + u' ' + forUse;
    // The label is placed at the old bottom of the title band, which is why the height is read
    // here and increased only after. The 6 added leave 1 below the label's 5.
    use.rect = QRectF(0, card.title.height, 80, 5);
    card.title.elements.push_back(use);
    card.title.height += 6;

    // The name SklDokR has to be the one stockCard passes to setSource, since that is how the
    // nested lines find their rows. The last argument, 10, is the indent.
    card.detail.subreports = {
        reporting::indentedList(u"SklDokR"_s,
                                {{u"CDokl"_s, tr("Č.dokladu"), 20, {}},
                                 {u"Zn"_s, {}, 8, {}},
                                 {u"DrP"_s, tr("DruhPohybu"), 20, {}},
                                 {u"DatumPoh"_s, tr("Datum"), 30, {}},
                                 {u"Prijem"_s, tr("Příjem"), 20, {}, number},
                                 {u"Vydej"_s, tr("Výdej"), 20, {}, number},
                                 {u"Prevod"_s, tr("Převod"), 20, {}, number},
                                 {u"StavPo"_s, tr("Stav po"), 20, {}, number}},
                                10)};
    return card;
}

} // namespace

// Prints a material's stock card from two datasets of the caller's: stores gives the main rows and
// movements the lines nested under each. movements has to follow the current row of stores by
// itself, because nothing here filters it for the row being printed.
void StockPrints::stockCard(const QString &kodMat, const QString &nazevMat, bool forUse,
                            core::data::Dataset &stores, core::data::Dataset &movements)
{
    if (!m_prints)
        return;
    reporting::Report &report = m_prints->frmTisky().registerReport(
        u"rSklKarta"_s,
        stockCardLayout(QCoreApplication::translate("stock::TfrmCisMat", "Skladová karta") + u"  "_s
                            + kodMat + u"  "_s + nazevMat,
                        forUse ? u"Yes"_s : u"No"_s));
    reporting::DatasetReportData data(stores);
    reporting::DatasetReportData lines(movements);
    report.setData(&data);
    report.setSource(u"SklDokR"_s, &lines);
    // The report outlives this call while data and lines do not. Being declared after them, the
    // guard runs before they are destroyed, and it does so on an exception as well, so the report
    // is not left pointing at dead objects.
    const auto putBack = qScopeGuard([&report] {
        report.setData(nullptr);
        report.setSource(u"SklDokR"_s, nullptr);
    });
    printStayingOn(*m_prints, report, stores);
}

void StockPrints::editStockCardTemplate()
{
    // The empty title and use text serve only to get a layout registered for the designer;
    // stockCard registers it again with the real ones at the next print.
    if (m_prints)
        editLayout(*m_prints, stockCardKey, u"rSklKarta"_s, [] { return stockCardLayout({}, {}); });
}

void StockPrints::materialCatalogue(core::data::Dataset &catalogue, const QString &filter)
{
    // The report form's catalogue, which "Tisky/grafy" prints as well.
    if (m_prints)
        reporting::printMaterialCatalogue(m_context, catalogue, filter);
}

void StockPrints::editCatalogueTemplate()
{
    if (m_prints)
        m_prints->frmTisky().editTemplate(catalogueKey);
}

void StockPrints::documentList(core::data::Dataset &heads)
{
    if (!m_prints)
        return;
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    // The first amount in the title is the sum at average price and the second the sum at invoice
    // price. Both are added up before printLayout starts its own pass over the rows.
    const QString title =
        QCoreApplication::translate("stock::TfrmEvidPohybu", "Seznam skladových dokladů")
        + totalsOf(heads, u"SumCenaMJ"_s, u"SumFakCena"_s);
    // The column widths add up to 252, more than the 210 mm of an upright A4 page, and landscape
    // gives them the room. A wider or an additional column has to fit into what is left of that.
    printLayout(*m_prints, heads, u"rSeznamSklDokl"_s,
                reporting::ListLayout::build(u"SeznamSklDokl"_s, title,
                                             {{u"Zn"_s, u"Zn"_s, 8, {}},
                                              {u"DrP"_s, u"DrP"_s, 10, {}},
                                              {u"CDokl"_s, tr("Č.dokl"), 16, {}},
                                              {u"Sklad"_s, tr("Sklad"), 12, {}},
                                              {u"SklKam"_s, u"SklKam"_s, 12, {}},
                                              {u"DatumPoh"_s, tr("Datum"), 20, {}},
                                              {u"StornDokl"_s, u"StornDokl"_s, 14, {}},
                                              {u"StorDoklkDokl"_s, u"StorDoklkDokl"_s, 14, {}},
                                              {u"UcDokl"_s, tr("Úč.doklad"), 20, {}},
                                              {u"VS"_s, u"VS"_s, 16, {}},
                                              {u"Partner"_s, u"Partner"_s, 12, {}},
                                              {u"SumCenaMJ"_s, u"SumCenaMJ"_s, 22, {}, number},
                                              {u"SumFakCena"_s, u"SumFakCena"_s, 22, {}, number},
                                              {u"IDstroje"_s, u"IDstroje"_s, 18, {}},
                                              {u"IDprof"_s, u"IDprof"_s, 10, {}},
                                              {u"ProfPC"_s, u"ProfPC"_s, 10, {}},
                                              {u"Zapsal"_s, u"Zapsal"_s, 16, {}}},
                                             {.orientation = QPageLayout::Landscape}));
}

// Shared by printing and template editing, so that the designer shows the same columns as the
// print. Only the title differs: the print adds its totals to it, the editor gets the bare text.
reporting::ReportLayout StockPrints::movementListLayout(const QString &title)
{
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    return reporting::ListLayout::build(u"SklPolozky"_s, title,
                                        {{u"Zn"_s, u"Zn"_s, 8, {}},
                                         {u"DrP"_s, u"DrP"_s, 12, {}},
                                         {u"CDokl"_s, tr("Č.dokl"), 18, {}},
                                         {u"Sklad"_s, tr("Sklad"), 12, {}},
                                         {u"DatumPoh"_s, tr("Datum"), 22, {}},
                                         {u"SumaFakCena"_s, u"SumaFakCena"_s, 24, {}, number},
                                         {u"SumaCenaMJ"_s, u"SumaCenaMJ"_s, 24, {}, number},
                                         {u"KodPol"_s, tr("Kód"), 30, {}},
                                         {u"NazevMatLookUp"_s, tr("Název"), 50, {}},
                                         {u"JednotkaLookUp"_s, tr("MJ"), 10, {}},
                                         {u"Prijem"_s, u"Prijem"_s, 16, {}, number},
                                         {u"Vydej"_s, u"Vydej"_s, 16, {}, number},
                                         {u"Prevod"_s, u"Prevod"_s, 16, {}, number}},
                                        {.orientation = QPageLayout::Landscape});
}

namespace {

QString movementListTitle()
{
    return QCoreApplication::translate("stock::TfrmEvidPolozek",
                                       "Evidence pohybu skladových položek");
}

} // namespace

void StockPrints::movementList(core::data::Dataset &rows)
{
    if (!m_prints)
        return;
    // totalsOf takes the average price field first and the invoice field second. Swapped, the
    // title would show the two sums in the wrong places with nothing to tell them apart.
    printLayout(*m_prints, rows, u"rSklPolozky"_s,
                movementListLayout(movementListTitle()
                                   + totalsOf(rows, u"SumaCenaMJ"_s, u"SumaFakCena"_s)));
}

void StockPrints::editMovementListTemplate()
{
    // The key and the report name have to stay equal to those in movementListLayout and
    // movementList; with another key the edited template would not be the one the print looks for.
    if (m_prints)
        editLayout(*m_prints, u"SklPolozky"_s, u"rSklPolozky"_s,
                   [] { return movementListLayout(movementListTitle()); });
}

// Prints the proposed moves between stores. Fields ending in 1 describe the store that is short of
// the material and those ending in 2 the store that could give it up, so one row is one possible
// pair of stores.
void StockPrints::moveProposal(const std::vector<catalogue::MoveProposal::Row> &proposal)
{
    if (!m_prints)
        return;
    core::data::MemDataset rows(u"rBrennick"_s);
    // The first entry spells out std::tuple, and the list takes its element type from it; the
    // entries after it are bare braces converted to that type. Size matters for the text fields,
    // and the numbers carry 0.
    for (const auto &[name, type, size] : {std::tuple{u"CisSklad1"_s, FieldType::String, 10},
                                           {u"Nazev1"_s, FieldType::String, 100},
                                           {u"KodMat"_s, FieldType::String, 40},
                                           {u"MinLimit1"_s, FieldType::Float, 0},
                                           {u"Mnozstvi1"_s, FieldType::Float, 0},
                                           {u"PrevodMin1"_s, FieldType::Float, 0},
                                           {u"CisSklad2"_s, FieldType::String, 10},
                                           {u"Nazev2"_s, FieldType::String, 100},
                                           {u"MinLimit2"_s, FieldType::Float, 0},
                                           {u"Mnozstvi2"_s, FieldType::Float, 0},
                                           {u"PrevodMax2"_s, FieldType::Float, 0}})
        rows.declareField(name, type, size);
    rows.open();
    for (const catalogue::MoveProposal::Row &row : proposal) {
        rows.append();
        rows[u"CisSklad1"_s] = row.store1;
        rows[u"Nazev1"_s] = row.name1;
        rows[u"KodMat"_s] = row.material;
        rows[u"MinLimit1"_s] = row.minLimit1;
        rows[u"Mnozstvi1"_s] = row.quantity1;
        rows[u"PrevodMin1"_s] = row.shortage;
        rows[u"CisSklad2"_s] = row.store2;
        rows[u"Nazev2"_s] = row.name2;
        rows[u"MinLimit2"_s] = row.minLimit2;
        rows[u"Mnozstvi2"_s] = row.quantity2;
        rows[u"PrevodMax2"_s] = row.surplus;
        rows.post();
    }
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    printRows(*m_prints, rows, u"rBrennick"_s, u"Brennick"_s,
              tr("Možné přesuny mezi sklady s min.limity (Brennick)"),
              {{u"CisSklad1"_s, tr("Sklad"), 14, {}},
               {u"Nazev1"_s, tr("Název"), 40, {}},
               {u"KodMat"_s, tr("Kód"), 30, {}},
               {u"MinLimit1"_s, tr("Min.limit"), 18, {}, number},
               {u"Mnozstvi1"_s, tr("Množství"), 18, {}, number},
               {u"PrevodMin1"_s, tr("Chybí"), 18, {}, number},
               {u"CisSklad2"_s, tr("Ze skladu"), 14, {}},
               {u"MinLimit2"_s, tr("Min.limit"), 18, {}, number},
               {u"Mnozstvi2"_s, tr("Množství"), 18, {}, number},
               {u"PrevodMax2"_s, tr("Přebývá"), 18, {}, number}});
}

namespace {

// The translation tools collect literals from tr() and the marking macros, not through a variable
// with another name. A text passed to this function therefore has to be marked with
// QT_TRANSLATE_NOOP in the same context, as the callers below do.
const auto inMovements = [](const char *text) {
    return QCoreApplication::translate("stock::TfrmEvidPolozek", text);
};
const auto inDocuments = [](const char *text) {
    return QCoreApplication::translate("stock::TfrmVydejka", text);
};

reporting::ReportLayout itemSumsLayout()
{
    const auto tr = inDocuments;
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    const QString money = u"#,##0.00"_s;
    // The period and filter options give the title the elements that the handlers of
    // periodAndFilter look up. The key is taken from MovementSummary, which editMovementTemplate
    // asks as well, so both reach the same template.
    return reporting::ListLayout::build(
        registers::MovementSummary::of(registers::MovementSummary::Kind::ItemSums).key,
        inMovements(QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Položky sum")),
        {{u"KodPol"_s, tr("Kód"), 35, {}},
         {u"NazevMat"_s, tr("Název"), 70, {}},
         {u"Jednotka"_s, tr("MJ"), 12, {}},
         {u"Prijem"_s, u"Prijem"_s, 24, {}, number},
         {u"Vydej"_s, u"Vydej"_s, 24, {}, number},
         {u"SumaCenaMJ"_s, u"SumaCenaMJ"_s, 30, money, number},
         {u"SumaFakCena"_s, u"SumaFakCena"_s, 30, money, number},
         {u"StavPo"_s, tr("Stav po"), 24, {}, number}},
        {.orientation = QPageLayout::Landscape, .period = true, .filter = true});
}

// The listed rows of the summary's kind, grouped by its field, each group
// and the whole summed.
reporting::ReportLayout accountingLayout(registers::MovementSummary::Kind kind)
{
    const auto tr = inDocuments;
    using Kind = registers::MovementSummary::Kind;
    const registers::MovementSummary::Print print = registers::MovementSummary::of(kind);
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    const QString money = u"#,##0.00"_s;
    const QString price = u"#,##0.000"_s;
    // Title and group caption are kept as source texts while the kind is being decided and are
    // translated together when the layout is built.
    const char *title = nullptr;
    const char *groupCaption = nullptr;
    QString amount;
    std::vector<reporting::ListColumn> columns;
    // Issues are summed by SumaCenaMJ, receipts by SumaFakCena. In both branches the chosen amount
    // is also one of the columns, so a change to one has to keep the other in step.
    if (kind == Kind::IssuesByCentre) {
        title = QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Sumář výdejek podle středisek");
        groupCaption = QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Celkem za středisko");
        amount = u"SumaCenaMJ"_s;
        columns = {{u"Zn"_s, u"Zn"_s, 8, {}},
                   {u"CDokl"_s, tr("Č.dokl"), 18, {}},
                   {u"DatumPoh"_s, tr("Datum"), 22, {}},
                   {u"SumaCenaMJ"_s, u"SumaCenaMJ"_s, 26, money, number},
                   {u"KodPol"_s, tr("Kód"), 30, {}},
                   {u"NazevMatLookUp"_s, tr("Název"), 55, {}},
                   {u"JednotkaLookUp"_s, tr("MJ"), 10, {}},
                   {u"Vydej"_s, u"Vydej"_s, 18, {}, number},
                   {u"CenaMJ"_s, u"CenaMJ"_s, 22, price, number},
                   {u"NaklStred"_s, tr("Středisko"), 22, {}},
                   {u"IDstroje"_s, tr("Stroj"), 22, {}}};
    } else {
        // Any kind other than IssuesByCentre lands here, and one that is not ReceiptsByInvoice is
        // treated as receipts by receipt number. ItemSums would therefore get a wrong layout, so
        // callers have to send it to itemSumsLayout.
        const bool byInvoice = kind == Kind::ReceiptsByInvoice;
        title = byInvoice
            ? QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek",
                                "Soupis materiálu z příjemek dle čísla faktury (Dim1)")
            : QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek",
                                "Soupis materiálu z příjemek dle čísla příjemky");
        groupCaption = byInvoice
            ? QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Celkem za fakturu (Dim1)")
            : QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Celkem za příjemku");
        amount = u"SumaFakCena"_s;
        columns = {{u"Zn"_s, u"Zn"_s, 8, {}},
                   {u"Dim1"_s, byInvoice ? tr("Faktura č.") : tr("DL"), 22, {}},
                   {u"CDokl"_s, tr("Č.dokl"), 18, {}},
                   {u"DatumPoh"_s, tr("Datum"), 22, {}},
                   {u"SumaFakCena"_s, u"SumaFakCena"_s, 26, money, number},
                   {u"KodPol"_s, tr("Kód"), 30, {}},
                   {u"NazevMatLookUp"_s, tr("Název"), 50, {}},
                   {u"JednotkaLookUp"_s, tr("MJ"), 10, {}},
                   {u"Prijem"_s, u"Prijem"_s, 18, {}, number},
                   {u"FakCena"_s, u"FakCena"_s, 22, price, number},
                   {u"PartnerNazevLookUp"_s, tr("Dodavatel"), 45, {}}};
    }
    const auto translated = inMovements;
    reporting::ReportLayout layout = reporting::ListLayout::build(
        print.key, translated(title), columns,
        {.orientation = QPageLayout::Landscape, .period = true, .filter = true});
    reporting::ReportGroup group;
    group.name = u"grp"_s + print.group;
    group.field = print.group;
    // The group's name limits this sum to the rows of one group, while the summary band below
    // passes an empty name and sums the whole list. Both are built from the finished column
    // layout, so they have to come after ListLayout::build.
    group.footer = reporting::ListLayout::sumBand(layout, u"GroupFooter"_s + print.group,
                                                  translated(groupCaption), amount, group.name);
    layout.groups.push_back(std::move(group));
    layout.summary = reporting::ListLayout::sumBand(layout, u"Summary"_s, tr("Celkem"), amount, {});
    return layout;
}

} // namespace

void StockPrints::itemSums(const registers::MovementSummary::Sums &sums,
                           const registers::MovementSummary::Period &period, const QString &filter)
{
    if (!m_prints)
        return;
    using Sum = registers::MovementSummary::MaterialSum;
    core::data::MemDataset lines(u"rSklPolSum"_s);
    lines.declareField(u"KodPol"_s, FieldType::String, 40);
    lines.declareField(u"NazevMat"_s, FieldType::String, 100);
    lines.declareField(u"Jednotka"_s, FieldType::String, 10);
    lines.declareField(u"Prijem"_s, FieldType::Float);
    lines.declareField(u"Vydej"_s, FieldType::Float);
    lines.declareField(u"SumaCenaMJ"_s, FieldType::Currency);
    lines.declareField(u"SumaFakCena"_s, FieldType::Currency);
    lines.declareField(u"StavPo"_s, FieldType::Float);
    lines.open();
    // The material lines and the grand total go through the same function, so that the total row
    // fills the same fields as the others.
    const auto add = [&lines](const Sum &sum) {
        lines.append();
        lines[u"KodPol"_s] = sum.code;
        lines[u"NazevMat"_s] = sum.name;
        lines[u"Jednotka"_s] = sum.unit;
        lines[u"Prijem"_s] = sum.received;
        lines[u"Vydej"_s] = sum.issued;
        lines[u"SumaCenaMJ"_s].setValue(sum.atAverage);
        lines[u"SumaFakCena"_s].setValue(sum.atInvoice);
        lines[u"StavPo"_s] = sum.stockAfter;
        lines.post();
    };
    for (const Sum &sum : sums.lines())
        add(sum);
    // The total is an ordinary last row and not a summary band. It is a copy, so putting the
    // caption into its code does not touch sums; a material sum added after it would print below
    // the total.
    Sum total = sums.total();
    total.code = tr("Celkem");
    add(total);
    // Appending leaves the dataset on the last row, the total, so it is put back to the start
    // before printing.
    lines.first();
    printLayout(*m_prints, lines, u"rSklPolSum"_s, itemSumsLayout(),
                periodAndFilter(period, filter));
}

void StockPrints::accountingSummary(core::data::Dataset &rows,
                                    registers::MovementSummary::Kind kind,
                                    const registers::MovementSummary::Period &period,
                                    const QString &filter)
{
    if (!m_prints)
        return;
    // The kind settles the report name, the key and the columns, but not the rows: the caller has
    // to pass the rows that belong to it, with the fields accountingLayout names. ItemSums does
    // not belong here, as itemSums prints that one.
    printLayout(*m_prints, rows, u'r' + registers::MovementSummary::of(kind).key,
                accountingLayout(kind), periodAndFilter(period, filter));
}

void StockPrints::editMovementTemplate(registers::MovementSummary::Kind kind)
{
    if (!m_prints)
        return;
    const QString key = registers::MovementSummary::of(kind).key;
    editLayout(*m_prints, key, u'r' + key, [kind] {
        // The choice has to be made here because accountingLayout does not know ItemSums. The
        // lambda holds kind by value and runs only if no report has the key yet.
        return kind == registers::MovementSummary::Kind::ItemSums ? itemSumsLayout()
                                                                  : accountingLayout(kind);
    });
}

// Builds a submenu with three actions for one report: print, edit the template and go back to the
// original one. The submenu is returned and not inserted into menu, so the caller has to add it.
// context is held by reference in the actions and has to outlive them.
QMenu *StockPrints::addPrintMenu(core::AppContext &context, QMenu &menu, const QString &caption,
                                 const QString &name, const QString &key,
                                 std::function<void()> print,
                                 std::function<void(StockPrints &)> edit, QWidget *parent)
{
    // Giving menu as the parent settles ownership only: the submenu is deleted with it.
    auto *items = new QMenu(caption, &menu);
    // Object names are built from name, so SklDokl would give mniSklDokl, mniTiskSklDokl,
    // mniEditaceSklDokl and mniPuvodniSklDokl. The name has to be unique within a form if the
    // actions are to be found by it.
    items->setObjectName(u"mni"_s + name);
    // print runs exactly as passed in, so showing its errors is up to the caller, while the two
    // actions below wrap their own work. parent is the context object of the connections: once it
    // is destroyed, the actions no longer call anything.
    items->addAction(tr("Tisk"), parent, std::move(print))->setObjectName(u"mniTisk"_s + name);
    items
        ->addAction(tr("Editace vlastní šablony"), parent,
                    [&context, edit] {
                        // The reporting services are asked for at the click and not when the menu
                        // is built, and the StockPrints made here lasts for this one call, so edit
                        // must not keep a reference to it. Errors are shown here, since nothing
                        // above a menu action would catch them.
                        core::data::runShowingErrors(&context.prompt, [&] {
                            StockPrints prints(context, reporting::printsOf(context));
                            edit(prints);
                        });
                    })
        ->setObjectName(u"mniEditace"_s + name);
    items
        ->addAction(
            tr("Nastavit zpět původní šablonu"), parent,
            [&context, key] {
                core::data::runShowingErrors(&context.prompt, [&] {
                    StockPrints(context, reporting::printsOf(context)).resetLabelTemplate(key);
                });
            })
        ->setObjectName(u"mniPuvodni"_s + name);
    return items;
}

} // namespace stock
