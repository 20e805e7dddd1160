/*
 * Prints the rights on order series from a single query that joins two lists, the users and the
 * approvers of each series. Both halves of the union return the same columns and carry their own
 * headings as data, which lets one layout with two nested groups print them. report() supplies the
 * layout, stored or built here, and print() binds the rows and the title to it for one run. The
 * SQL text, the list of values and the layout depend on each other by position and by field name,
 * so a change to one usually needs the others.
 */
#include "purchasing/forms/SeriesRightsPrint.h"

#include "core/data/Field.h"
#include "core/data/QueryDataset.h"
#include "purchasing/forms/PrintElement.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TfrmTisky.h"

#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The columns of the two blocks share the detail: each row carries its
// block's headings, so one layout prints both.
constexpr int flagColumns = 7;

// Gives F1 to F7 for 0 to 6, as heading() gives H1 to H7. The SQL aliases, the declared fields and
// the layout all take their names from these two.
QString flag(int i)
{
    return u"F"_s + QString::number(i + 1);
}

QString heading(int i)
{
    return u"H"_s + QString::number(i + 1);
}

} // namespace

SeriesRightsPrint::SeriesRightsPrint(reporting::ReportingServices &services)
    : m_services(services)
{
}

reporting::Report &SeriesRightsPrint::report()
{
    // A stored layout wins over the built one. It has to use the same field names, and the title
    // gets its moment only if its element is called lblTitulek.
    if (reporting::Report *stored = m_services.frmTisky().reportForKey(key))
        return *stored;
    using reporting::ElementKind;
    std::vector<reporting::ListColumn> columns{{u"Uzivatel"_s, {}, 15, {}},
                                               {u"Jmeno"_s, {}, 45, {}}};
    // The first column is wider because the approvers' rows put a free description there, where
    // the users' rows have only yes or no.
    for (int i = 0; i < flagColumns; ++i)
        columns.push_back({flag(i), {}, i == 0 ? 35 : 26, {}});
    reporting::ReportLayout layout = reporting::ListLayout::build(
        key, tr("Práva na řady objednávek k"), columns, {.orientation = QPageLayout::Landscape});
    reporting::ReportGroup series;
    series.name = u"grpIDrady"_s;
    series.field = u"IDrady"_s;
    series.header.name = u"GroupHeaderIDrady"_s;
    series.header.height = 7;
    series.header.elements = {
        printElement(ElementKind::Field, u"fldIDrady"_s, u"IDrady"_s, QRectF(0, 1, 15, 5), true),
        printElement(ElementKind::Field, u"fldNazevRady"_s, u"NazevRady"_s, QRectF(15, 1, 90, 5),
                     true),
        printElement(ElementKind::Field, u"fldMaxKc"_s, u"MaxKc"_s, QRectF(105, 1, 40, 5), true)};
    // Applies to MaxKc because that element is last in the list above; one added after it would
    // take the format instead.
    series.header.elements.back().displayFormat = u",#.00"_s;
    reporting::ReportGroup block;
    block.name = u"grpBlok"_s;
    block.field = u"Blok"_s;
    block.header.name = u"GroupHeaderBlok"_s;
    block.header.height = 11;
    block.header.elements = {
        printElement(ElementKind::Field, u"fldBlok"_s, u"NazevBloku"_s, QRectF(0, 0, 60, 5), true),
        printElement(ElementKind::Field, u"fldHUzivatel"_s, u"HUzivatel"_s, QRectF(0, 5, 15, 5)),
        printElement(ElementKind::Field, u"fldHJmeno"_s, u"HJmeno"_s, QRectF(15, 5, 45, 5))};
    // Starts at 60, after the user number (15) and the name (45), and repeats the column widths
    // above so that headings stand over their values: H1 at 60, H2 at 95, H3 at 121, with the last
    // ending at 251.
    double left = 60;
    for (int i = 0; i < flagColumns; ++i) {
        const double width = i == 0 ? 35 : 26;
        block.header.elements.push_back(printElement(ElementKind::Field, u"fld"_s + heading(i),
                                                     heading(i), QRectF(left, 5, width, 5)));
        left += width;
    }
    // The series is the outer group and the block the inner one, matching the order of the rows; a
    // group would be split if its rows did not come together.
    layout.groups = {series, block};
    return m_services.frmTisky().registerReport(key, std::move(layout));
}

void SeriesRightsPrint::print(core::data::TableDataset &series, const QDateTime &moment)
{
    reporting::Report &rights = report();
    core::db::Connection &connection = series.connection();
    QString where;
    QVariantList shownValues;
    // A condition that can be expressed in SQL is reused as a subquery with its own values. An
    // empty one adds no WHERE, so every series is printed.
    if (const auto shown = series.shownCondition()) {
        if (!shown->sql.isEmpty())
            where = u" WHERE r.ID IN (SELECT ID FROM RadyObj WHERE "_s + shown->sql + u')';
        shownValues = shown->values;
    } else {
        // A record filter decides in memory: the series as the list holds them.
        const core::data::Bookmark current = series.bookmark();
        // Each listed series adds one placeholder and one ID, so three series give "?, ?, ?". An
        // empty list becomes IN (NULL), which matches no row, where empty brackets would be
        // invalid SQL. The bookmark returns the list to the user's row after the walk.
        QStringList marks;
        for (series.first(); !series.eof(); series.next()) {
            marks << u"?"_s;
            shownValues << series[u"ID"_s].value();
        }
        series.gotoBookmark(current);
        where = u" WHERE r.ID IN ("_s + (marks.isEmpty() ? u"NULL"_s : marks.join(u", "_s)) + u')';
    }
    const QString yes = tr("Ano");
    const QString no = tr("Ne");
    // Each use adds two placeholders, the word for yes and then the word for no, and the values
    // must be supplied in that order.
    const auto shownFlag = [](const QString &field) -> QString {
        return u"CASE WHEN "_s + field + u" THEN ? ELSE ? END"_s;
    };
    QStringList userFlags;
    for (const QString &field :
         {u"u.JeVyst"_s, u"u.JeOdesPoSchv"_s, u"u.JeUprPoSchv"_s, u"u.JePlatny"_s, u"u.JeHlavni"_s,
          u"u.JeUkonObj"_s, u"u.JeZapFakt"_s})
        userFlags << shownFlag(field);
    const QStringList userHeadings{
        tr("Vystavovat?"), tr("Odesílat po schv?"), tr("Upravovat po schv?"), tr("Platný?"),
        tr("Hlavní?"),     tr("Ukončovat?"),        tr("Zápis fakturace?")};
    // The approvers have four columns of their own; the empty headings fill up to seven, because
    // both halves of the union need the same number of columns and of heading values.
    const QStringList approverHeadings{tr("Popis funkce uživatele"),
                                       tr("Pořadí rozhodování"),
                                       tr("Platný?"),
                                       tr("Hlavní?"),
                                       {},
                                       {},
                                       {}};
    QString headingsSql;
    for (int i = 0; i < flagColumns; ++i)
        headingsSql += u", ? AS "_s + heading(i);
    QString usersSql = u"SELECT r.ID AS IDrady, r.Nazev AS NazevRady, r.MaxKc, 1 AS Blok, "
                       u"? AS NazevBloku, ? AS HUzivatel, ? AS HJmeno"_s
        + headingsSql + u", u.Uzivatel, x.CELEJMENO AS Jmeno"_s;
    for (int i = 0; i < flagColumns; ++i)
        usersSql += u", "_s + userFlags[i] + u" AS "_s + flag(i);
    // The left join keeps a user who has no record in Uis; the row then prints without a name.
    usersSql += u" FROM RadyObj r JOIN UisRadyObj u ON u.IDradyObj = r.ID "
                u"LEFT JOIN Uis x ON x.KODUIS = u.Uzivatel"_s
        + where;
    // The decision order is cast to text because it shares its column with a yes or no text of the
    // users' half. The three empty texts at the end fill the columns approvers do not use.
    QString approversSql = u"SELECT r.ID, r.Nazev, r.MaxKc, 2, ?, ?, ?"_s + headingsSql
        + u", p.SchUis, x.CELEJMENO, p.Popis, CAST(p.PoradiRozh AS VARCHAR(5)), "_s
        + shownFlag(u"p.JePlatny"_s) + u", "_s + shownFlag(u"p.JeHlavni"_s)
        + u", '', '', '' FROM RadyObj r JOIN PostSchObj p ON p.IDradyObj = r.ID "
          u"LEFT JOIN Uis x ON x.KODUIS = p.SchUis"_s
        + where;
    // The values follow the placeholders from left to right. The users' half takes 3 texts, 7
    // headings, 14 flag words and the condition's values; the approvers' half takes 3, 7, 4 and
    // the same values again. With one condition value that makes 25 and 15, together 40.
    QVariantList values{tr("Uživatelé:"), tr("Uživatel"), tr("Jméno")};
    for (const QString &text : userHeadings)
        values << text;
    for (int i = 0; i < flagColumns; ++i)
        values << yes << no;
    values << shownValues;
    values << tr("Schvalování:") << tr("Uživatel") << tr("Jméno");
    for (const QString &text : approverHeadings)
        values << text;
    values << yes << no << yes << no;
    values << shownValues;
    core::data::QueryDataset rows(connection, key);
    // The positions stand for the series, the block and the user number: four leading columns,
    // three block texts and seven headings put the user at 15. A column inserted before it moves
    // that number.
    rows.setSql(usersSql + u" UNION ALL "_s + approversSql + u" ORDER BY 1, 4, 15"_s);
    rows.setParams(values);
    using core::data::FieldType;
    rows.declareField(u"IDrady"_s, FieldType::Integer);
    rows.declareField(u"NazevRady"_s, FieldType::String, 50);
    rows.declareField(u"MaxKc"_s, FieldType::Currency);
    rows.declareField(u"Blok"_s, FieldType::Integer);
    rows.declareField(u"NazevBloku"_s, FieldType::String, 30);
    rows.declareField(u"HUzivatel"_s, FieldType::String, 30);
    rows.declareField(u"HJmeno"_s, FieldType::String, 30);
    rows.declareField(u"Uzivatel"_s, FieldType::Integer);
    rows.declareField(u"Jmeno"_s, FieldType::String, 60);
    for (int i = 0; i < flagColumns; ++i) {
        rows.declareField(heading(i), FieldType::String, 30);
        rows.declareField(flag(i), FieldType::String, 50);
    }
    rows.open();
    const QString printed = QLocale().toString(moment, QLocale::ShortFormat);
    reporting::DatasetReportData data(rows);
    rights.setData(&data);
    rights.events.beforeElement.insert(
        u"lblTitulek"_s, [&printed](reporting::BandPrint &, reporting::ElementPrint &e) {
            e.text = tr("Práva na řady objednávek k") + u' ' + printed;
        });
    // The report outlives this call, while the handler and the data refer to local variables. The
    // guard is declared after them, so it runs before they are destroyed, also when printing
    // throws.
    const auto putBack = qScopeGuard([&rights] {
        rights.events.beforeElement.remove(u"lblTitulek"_s);
        rights.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &rights;
    m_services.print(job);
}

} // namespace purchasing
