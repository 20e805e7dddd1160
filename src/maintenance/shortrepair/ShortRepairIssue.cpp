/*
 * Issues the stock material of a short repair in two steps around the save. prepare() asks and
 * checks everything beforehand on a draft made from the entry, and answers the store; file()
 * builds the real draft from the saved record, files the document and writes its number and prices
 * back to the record's material rows. The store links the two: an empty one tells file() that
 * there is nothing to issue. The check for a running stock-taking or closing is made in both, as
 * time passes between them.
 */
#include "maintenance/shortrepair/ShortRepairIssue.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/services/StockQuantity.h"
#include "core/services/StockWorkMarks.h"
#include "maintenance/entry/save/RecordIssue.h"
#include "stock/RecordAutomaticIssue.h"

#include <QSqlQuery>

#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance::shortrepair {

namespace {

// Said when a stock-taking or a closing runs; empty when neither does.
QString stockWorkText(const core::db::Connection &connection)
{
    const core::services::StockWorkMarks marks = core::services::StockWorkMarks::read(connection);
    if (marks.stockTaking)
        return entry::RecordIssue::tr("Probíhá inventura. Nelze!", "IDS_68");
    if (marks.closing)
        return entry::RecordIssue::tr("Probíhá uzávěrka. Nelze!", "IDS_69");
    return {};
}

} // namespace

ShortRepairIssue::ShortRepairIssue(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

QString ShortRepairIssue::noStoreText()
{
    return entry::RecordIssue::tr("Sklad musí být vybrán! Zápis údržby je přerušen.", "IDS_34");
}

bool ShortRepairIssue::prepare(const std::array<ExistingMaterial, 4> &lines, core::Prompt &prompt,
                               const StoreChooser &chooser, QString &store) const
{
    // Emptied first, so a true answer with an empty store means that no issue is wanted, and a
    // refusal never leaves an old store behind.
    store.clear();
    QSqlQuery param = m_connection.exec(u"SELECT AutoVydej, ImplDruhPohybu FROM Param"_s);
    const bool automatic = param.next() && param.value(0).toBool();
    // The query stands on a valid row only if the read above found one; otherwise the kind stays
    // empty.
    const QString kind = param.isValid() ? param.value(1).toString().trimmed() : QString();
    param.finish();
    const bool anyLine =
        std::any_of(lines.begin(), lines.end(), [](const auto &l) { return !l.code.isEmpty(); });
    if (!automatic || !anyLine)
        return true;
    if (const QString refusal = stockWorkText(m_connection); !refusal.isEmpty()) {
        prompt.message(refusal);
        return false;
    }
    if (kind.isEmpty()) {
        prompt.warning(entry::RecordIssue::noMovementKindText());
        return false;
    }
    QString chosen;
    // Cancelling and choosing nothing both end here, without a message from this method.
    if (!chooser(chosen) || chosen.isEmpty())
        return false;

    // The issue as the save will file it, checked now with its questions.
    stock::RecordAutomaticIssue::Draft draft;
    draft.request.store = chosen;
    draft.drP = kind;
    draft.date = m_clock.now();
    std::map<QString, qsizetype> byCode;
    for (const ExistingMaterial &line : lines) {
        if (line.code.isEmpty())
            continue;
        // Lines of the same material are joined regardless of case, so the check sees the whole
        // quantity: "ab1" with 2 and "AB1" with 3 become one line of 5.
        if (const auto known = byCode.find(line.code.toCaseFolded()); known != byCode.end()) {
            auto &same = draft.lines[known->second];
            same.vydej = core::services::roundQuantity(same.vydej + line.quantity);
            continue;
        }
        stock::RecordAutomaticIssue::Line issued;
        issued.kodPol = line.code;
        issued.vydej = line.quantity;
        issued.nazev =
            m_connection.scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = ?"_s, {line.code})
                .toString();
        // The size before the append is the index the new line will get, so this has to come
        // first. An index stays right while the list grows, which a pointer to the line might not.
        byCode.emplace(line.code.toCaseFolded(), draft.lines.size());
        draft.lines.append(issued);
    }
    if (!stock::RecordAutomaticIssue(m_connection, m_clock).check(draft, prompt))
        return false;
    // Handed out only after the last check has passed.
    store = chosen;
    return true;
}

stock::PostingResult ShortRepairIssue::file(const workpanel::RecordKey &key, const QString &store,
                                            int userCode, const QString &loginName,
                                            const std::array<QString, 4> &newCodes) const
{
    if (store.isEmpty())
        return {};
    // A stock-taking or closing started since the questions stops the save.
    if (const QString refusal = stockWorkText(m_connection); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    const stock::RecordAutomaticIssue issue(m_connection, m_clock);
    stock::RecordAutomaticIssue::Draft draft =
        issue.build({key.values(), store, false, {}, userCode});
    // Material whose code was newly given by this save is taken out of the issue. Unused places in
    // the array are empty and match nothing; unlike the joining in prepare(), the comparison is
    // exact.
    draft.lines.removeIf([&](const stock::RecordAutomaticIssue::Line &line) {
        return std::any_of(newCodes.begin(), newCodes.end(), [&](const QString &code) {
            return !code.isEmpty() && code == line.kodPol;
        });
    });
    if (draft.lines.isEmpty())
        return {};
    const stock::PostingResult filed = issue.file(draft, loginName);
    const qint64 number = filed.number;

    // Every row of a material the document issued takes its number, price
    // and dimension.
    QSqlQuery issued = m_connection.exec(
        u"SELECT KodPol, CenaMJ, Dim4 FROM SklDokR WHERE Zn = 'V' AND CDokl = ? ORDER BY Por"_s,
        {number});
    // The rows are read to the end before the updates start, so no update runs while the query is
    // still being read. Each holds price, number, dimension and code, in that order.
    std::vector<QVariantList> rows;
    while (issued.next())
        rows.push_back({issued.value(1), number, issued.value(2), issued.value(0)});
    // Values are bound in the order of the question marks: price, number, dimension, the record's
    // three key values, then the code. Since only rows without a number are written, the first
    // document row of a material wins: with prices 10 and 12 for one code, its rows get 10 and the
    // second update finds none left.
    for (const QVariantList &row : rows)
        m_connection.exec(u"UPDATE UdrzbyMat SET CenaMJ = ?, CisVyd = ?, Dim4 = ? WHERE "
                          "IDstroje = ? AND IDprof = ? AND ProfPC = ? AND KodMat = ? AND "
                          "CisVyd IS NULL"_s,
                          QVariantList{row[0], row[1], row[2]} + key.values() << row[3]);
    return filed;
}

} // namespace maintenance::shortrepair
