/*
 * Issues the materials of a maintenance record from a store without the user typing a document.
 * build() reads the record and its rows not yet issued into a Draft, check() runs the issue checks
 * on that draft, and file() writes and fixes the document. The draft is the sole link between the
 * steps: file() does not call check(), so the caller has to do so first. Database writes happen in
 * file(), within one save scope. Head values serve as defaults for lines that lack their own.
 */
#include "stock/RecordAutomaticIssue.h"

#include "stock/IssueCheck.h"
#include "stock/IssueDocument.h"
#include "stock/StockUpdate.h"
#include "stock/TemporaryNumber.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

#include <map>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

// Three placeholders, so Request::recordKey must hold IDstroje, IDprof and ProfPC in this order.
// The inserts in file() and insertLines() append the same list and rely on it too.
const QString recordRows = u"u.IDstroje = ? AND u.IDprof = ? AND u.ProfPC = ?"_s;

// Keeps an empty text from being stored as such, and lets the isNull() tests below decide when a
// default steps in.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Lines per statement: 14 values each, well below every backend's limit.
constexpr int linesPerInsert = 50;

} // namespace

RecordAutomaticIssue::RecordAutomaticIssue(core::db::Connection &connection,
                                           const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

RecordAutomaticIssue::Draft RecordAutomaticIssue::build(const Request &request) const
{
    Draft draft;
    draft.request = request;
    QSqlQuery param = m_connection.exec(u"SELECT ImplDruhPohybu, VydejUdrAktDat FROM Param"_s);
    // next() has to run first: it moves to the row whose validity the following line tests.
    // Without a Param row, today is false and the movement kind stays empty.
    const bool today = param.next() && param.value(1).toBool();
    draft.drP = param.isValid() ? param.value(0).toString().trimmed() : QString();

    // By the keys' collations, so both tables are read through their indexes.
    const auto record = m_connection.select(
        u"SELECT u.Datum, u.KodModul, u.PorHlas, s.Typ2, s.NaklStredisko FROM Udrzby u "
        "LEFT JOIN Stroje s ON "_s
            + core::schema::keyColumn(u"Stroje"_s, u"byEvidCisloAsc"_s, 0, u"s"_s)
            + u" = u.EvidCisloStroje WHERE "_s
            + core::schema::keyCondition(u"Udrzby"_s, u"byMDplan"_s, u"u"_s),
        request.recordKey);
    const bool found = record->next();
    // The day is today's when the setting asks for it or the record is not found, otherwise the
    // record's own. The time is midnight in both cases.
    draft.date = today || !found ? QDateTime(m_clock.today(), QTime(0, 0))
                                 : QDateTime(record->value(0).toDate(), QTime(0, 0));
    if (found) {
        // The module, cut to 15 characters, goes first; the machine's Typ2 stands in when the
        // module is empty.
        const QString module = record->value(1).toString().left(15);
        draft.dim2 = textOrNull(module.isEmpty() ? record->value(3).toString() : module);
        if (!record->value(2).isNull() && !record->value(2).toString().isEmpty())
            draft.porHlas = record->value(2);
        draft.naklStred = textOrNull(record->value(4).toString());
    }
    const auto kind = m_connection.select(
        u"SELECT Dim2, Dim4 FROM DruhyPoh WHERE Zn = 'V' AND DrP = ?"_s, {draft.drP});
    // The movement kind supplies Dim2 only where the record gave none, but Dim4 comes from the
    // kind alone.
    if (kind->next()) {
        if (draft.dim2.isNull())
            draft.dim2 = textOrNull(kind->value(0).toString());
        draft.dim4 = textOrNull(kind->value(1).toString());
    }

    // The rows in their order with their store's and catalogue's prices; a
    // further row of a material only adds its quantity.
    QString condition = recordRows + u" AND (u.CisVyd IS NULL)"_s;
    // Values are bound in the order of the placeholders in the text: the store stands first
    // because the join to SkladStav comes before the WHERE, then the record key, then the optional
    // store of the rows.
    QVariantList values{request.store};
    values += request.recordKey;
    if (request.byStore) {
        condition += u" AND COALESCE(u.Sklad, '') = ?"_s;
        // A null text would bind as NULL and match no row without a store.
        values.append(request.lineStore.isEmpty() ? u""_s : request.lineStore);
    }
    const auto rows = m_connection.select(
        u"SELECT u.KodMat, u.Mnozstvi, u.KodModul, u.Umisteni, u.Dim4, s.Cena, m.Cena, "
        "m.NazevMat, m.SklUcet FROM UdrzbyMat u "
        "LEFT JOIN SkladStav s ON s.CisSklad = ? AND s.KodMat"_s
            + core::schema::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0)
            + u" = u.KodMat LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0) + u" = u.KodMat WHERE "_s
            + condition + u" ORDER BY u.KodMat, u.CisZadanky, u.KodModul"_s,
        values);
    // Maps a case-folded code to its position in draft.lines, so "ab1" and "AB1" share a line. A
    // position stays valid when the list grows, which a pointer to a line might not.
    std::map<QString, qsizetype> byCode;
    while (rows->next()) {
        const QString code = rows->value(0).toString();
        const auto known = byCode.find(code.toCaseFolded());
        if (known != byCode.end()) {
            // Rows of 2, 1.5 and 0.5 give one line of 4. Location, dimensions and price remain
            // those of the first row in the query's order.
            Line &line = draft.lines[known->second];
            line.vydej = core::services::roundQuantity(line.vydej + rows->value(1).toDouble());
            continue;
        }
        Line line;
        line.kodPol = code;
        line.vydej = rows->value(1).toDouble();
        line.dim2 = textOrNull(rows->value(2).toString().left(15));
        line.umisteni = rows->value(3).toString();
        line.dim4 = textOrNull(rows->value(4).toString());
        // The store's price wins whenever it is not null, even at zero; the catalogue's is used
        // when the store has no row or no price for the material.
        line.cenaMJ =
            Money::fromSqlValue(rows->value(5).isNull() ? rows->value(6) : rows->value(5));
        line.nazev = rows->value(7).toString();
        line.sklUcet = rows->value(8);
        byCode.emplace(code.toCaseFolded(), draft.lines.size());
        draft.lines.append(line);
    }
    return draft;
}

// Gives the checks the stock before and after the issue without writing anything. build() leaves
// one line per material, so no line has to allow for an earlier one taking from the same stock.
QList<IssueLine> RecordAutomaticIssue::checkedLines(const Draft &draft, bool withLocations) const
{
    StockUpdate stock(m_connection, withLocations);
    // The stock of every line in one read, not one a line.
    QList<StockMovement> sources;
    for (const Line &line : draft.lines)
        sources.append(
            {u"V"_s, line.kodPol, draft.request.store, line.umisteni, {}, {}, line.vydej, {}, {}});
    stock.readLevels(sources);
    QList<IssueLine> lines;
    int por = 0;
    for (const Line &line : draft.lines) {
        IssueLine checked;
        checked.kodPol = line.kodPol;
        checked.nazev = line.nazev;
        checked.umisteni = line.umisteni;
        // Counted from 1 in draft order, the same numbers insertLines() stores as Por.
        checked.por = ++por;
        checked.vydej = line.vydej;
        checked.before = stock.stockBefore(line.kodPol, draft.request.store, line.umisteni);
        // Stock 10 less 4 gives 6, and stock 3 less 4 gives -1; a negative result is passed on for
        // IssueCheck to judge by negativeAllowed.
        checked.after = core::services::roundQuantity(checked.before - line.vydej);
        lines.append(checked);
    }
    return lines;
}

bool RecordAutomaticIssue::check(
    const Draft &draft, core::Prompt &prompt,
    const std::function<void(const QList<IssueLine> &)> &stockReport) const
{
    QSqlQuery param =
        m_connection.exec(u"SELECT SledSkladLokace, PovolMinusStav, JeFIFO FROM Param"_s);
    IssueCheckSettings settings;
    // An empty Param leaves the defaults of IssueCheckSettings in force.
    if (param.next()) {
        settings.withLocations = param.value(0).toBool();
        settings.negativeAllowed = param.value(1).toBool();
        settings.oneLinePerMaterial = param.value(2).toBool();
    }
    // The automatic issue asks for no confirmation.
    settings.withoutQuestions = true;
    IssueCheck check(prompt, settings);
    check.setStockReport(stockReport);
    check.setLocationExists(IssueCheck::locationsOf(m_connection, draft.request.store));
    return check.passes(u"V"_s, draft.drP, draft.request.store,
                        checkedLines(draft, settings.withLocations));
}

// Head, lines and fix share one scope, committed after fix() has returned. An exception on the way
// skips the commit.
PostingResult RecordAutomaticIssue::file(const Draft &draft, const QString &loginName) const
{
    core::db::SaveScope scope(m_connection);
    const qint64 temporary = temporaryNumberOf(draft.request.kodUis);
    // The head is inserted under the user's temporary number, so an unfixed document left there
    // has to go first.
    deleteUnfixed(m_connection, temporary);
    QSqlQuery settings = m_connection.exec(u"SELECT JeUcoSkl, AktUcoSklDokl FROM Param"_s);
    // The accounting value stays null unless Param.JeUcoSkl is on; head and lines get the same
    // one.
    const QVariant uco =
        settings.next() && settings.value(0).toBool() ? settings.value(1) : QVariant();
    // Twelve values and the three of the record key match the fifteen placeholders after the fixed
    // 'V'. Their order follows the column list below.
    QVariantList head{draft.drP,     temporary,  draft.request.store, draft.date,
                      draft.dim1,    draft.dim2, draft.dim4,          draft.naklStred,
                      draft.porHlas, uco,        loginName,           m_clock.now()};
    head += draft.request.recordKey;
    m_connection.exec(
        u"INSERT INTO SklDokH (Zn, DrP, CDokl, Sklad, DatumPoh, Dim1, Dim2, Dim4, NaklStred, "
        "PorHlas, Uco, CreateUIS, DatCasCreate, IDstroje, IDprof, ProfPC) "
        "VALUES ('V', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        head);
    StockPosting posting(m_connection, m_clock);
    if (m_stepHook)
        posting.setStepHook(m_stepHook);
    // The lines go in under the number the fix takes, with the head's kind
    // and date as the fix would set them, so that it need not renumber every
    // line through the lines' indexes.
    posting.setLinesWriter([&](qint64 number) { insertLines(draft, number, uco); });
    // The lines writer holds draft and uco by reference, which is enough because both outlive
    // posting.
    PostingResult result = posting.fix(temporary, loginName);
    scope.commit();
    return result;
}

// The lines go in a few statements of many rows each.
void RecordAutomaticIssue::insertLines(const Draft &draft, qint64 number, const QVariant &uco) const
{
    const QString columns =
        u"INSERT INTO SklDokR (Zn, DrP, CDokl, Sklad, DatumPoh, KodPol, SklUcet, Prijem, Vydej, "
        "Prevod, FakCena, CenaMJ, Umisteni, NaklStred, Dim1, Dim2, Dim4, Uco, IDstroje, IDprof, "
        "ProfPC, Por) VALUES "_s;
    // Each row binds eighteen values: fourteen from line and head, three from the record key, and
    // Por. A full batch of 50 rows thus binds 900, the figure to compare with a backend's limit
    // when adding a column or raising linesPerInsert.
    const QString row = u"('V', ?, ?, ?, ?, ?, ?, 0, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // A draft of 120 lines goes in as 50, 50 and 20; an empty draft runs no statement.
    for (qsizetype first = 0; first < draft.lines.size(); first += linesPerInsert) {
        const qsizetype last = std::min(draft.lines.size(), first + linesPerInsert);
        QStringList rows;
        QVariantList values;
        for (qsizetype i = first; i < last; ++i) {
            const Line &line = draft.lines.at(i);
            rows.append(row);
            // The order must follow the placeholders in row. A line's own Dim2 and Dim4 come
            // first, and the head's fill in where they are null.
            values += QVariantList{draft.drP,
                                   number,
                                   draft.request.store,
                                   draft.date,
                                   line.kodPol,
                                   line.sklUcet,
                                   line.vydej,
                                   line.cenaMJ.toSqlValue(),
                                   textOrNull(line.umisteni),
                                   draft.naklStred,
                                   draft.dim1,
                                   line.dim2.isNull() ? draft.dim2 : line.dim2,
                                   line.dim4.isNull() ? draft.dim4 : line.dim4,
                                   uco};
            values += draft.request.recordKey;
            // i runs through the whole draft, so numbering continues over batches: the second
            // statement starts with Por 51.
            values.append(int(i + 1));
        }
        m_connection.exec(columns + rows.join(u", "_s), values);
    }
}

} // namespace stock
