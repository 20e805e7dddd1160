/*
 * Manages the life of an unfixed stock document in the shared datasets of TDMsklad. start clears
 * the user's leftover, narrows the head dataset to the temporary number and creates a new head;
 * takeKind fills it from a movement kind, and cancel removes the document again. The number set by
 * start is what sum, cancel and the destructor work with, so start comes first.
 */
#include "stock/IssueDocument.h"

#include "stock/TemporaryNumber.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMsklad.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

// Final numbers are ignored, and a document whose head has Zapsal filled is kept whole: none of
// the three statements matches it.
void deleteUnfixed(core::db::Connection &connection, qint64 number)
{
    if (!isUnfixedNumber(number))
        return;
    core::db::SaveScope scope(connection);
    connection.exec(u"DELETE FROM SklDokR WHERE CDokl = ? AND EXISTS (SELECT 1 FROM SklDokH h "
                    "WHERE h.CDokl = ? AND (h.Zapsal IS NULL OR h.Zapsal = ''))"_s,
                    {number, number});
    // Lines left without any head would otherwise turn up in the next document that uses this
    // number.
    connection.exec(u"DELETE FROM SklDokR WHERE CDokl = ? AND NOT EXISTS (SELECT 1 FROM SklDokH h "
                    "WHERE h.CDokl = ?)"_s,
                    {number, number});
    connection.exec(u"DELETE FROM SklDokH WHERE CDokl = ? AND (Zapsal IS NULL OR Zapsal = '')"_s,
                    {number});
    scope.commit();
}

IssueDocument::IssueDocument(core::modules::TDMsklad &stock, core::Prompt &prompt,
                             const core::Clock &clock)
    : m_stock(stock)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

IssueDocument::~IssueDocument()
{
    // The range sits on a shared dataset and would go on hiding other heads after this object is
    // gone.
    if (m_number)
        m_stock.fftSklDokH.cancelRange();
}

bool IssueDocument::start(const QString &store, int kodUis, const QString &defaultKind,
                          const QString &zn, const QString &targetStore)
{
    core::db::Connection &connection = m_stock.fftSklDokH.connection();
    m_number = temporaryNumberOf(kodUis);
    m_store = store;
    deleteUnfixed(connection, m_number);

    core::data::TableDataset &heads = m_stock.fftSklDokH;
    // A pending edit is dropped before the range changes, so it cannot be carried into the new
    // document.
    if (heads.isEditing())
        heads.cancel();
    heads.setRange({m_number}, {m_number});
    if (!heads.isActive())
        heads.open();
    else
        heads.refresh();
    if (!m_stock.fftSklDokR.isActive())
        m_stock.fftSklDokR.open();
    heads.append();
    heads[u"CDokl"_s] = m_number;
    heads[u"Zn"_s] = zn;
    heads[u"DatumPoh"_s] = QDateTime(m_clock.today(), QTime(0, 0));
    heads[u"Sklad"_s] = store;
    if (!targetStore.isEmpty())
        heads[u"SklKam"_s] = targetStore;

    QSqlQuery kinds =
        connection.exec(u"SELECT DrP FROM DruhyPoh WHERE Zn = ? ORDER BY DrP"_s, {zn});
    QStringList issueKinds;
    while (kinds.next())
        issueKinds.append(kinds.value(0).toString());
    QString kind;
    // A single kind is taken even if the default names another. With kinds 10 and 20, a default of
    // " 20 " gives 20, while a default of 30 gives none and start returns false.
    if (issueKinds.size() == 1)
        kind = issueKinds.first();
    else if (!defaultKind.trimmed().isEmpty()
             && issueKinds.contains(defaultKind.trimmed(), Qt::CaseInsensitive))
        kind = defaultKind.trimmed();
    if (!kind.isEmpty())
        takeKind(zn, kind);
    // takeKind has already posted the head if it found the kind; this covers the case without one.
    if (heads.isEditing())
        heads.post();
    return !kind.isEmpty();
}

// Overwrites the dimensions even where the head has values. The list of fields must match the
// SELECT's order, and an unknown kind leaves the head untouched.
void IssueDocument::takeKind(const QString &zn, const QString &drP)
{
    QSqlQuery kind = m_stock.fftSklDokH.connection().exec(
        u"SELECT Zn, DrP, Dim1, Dim2, NaklStred, Dim4 FROM DruhyPoh WHERE Zn = ? AND DrP = ?"_s,
        {zn, drP});
    if (!kind.next())
        return;
    core::data::TableDataset &head = m_stock.fftSklDokH;
    if (!head.isEditing())
        head.edit();
    const QStringList fields{u"Zn"_s, u"DrP"_s, u"Dim1"_s, u"Dim2"_s, u"NaklStred"_s, u"Dim4"_s};
    for (int i = 0; i < fields.size(); ++i)
        head[fields.at(i)] = kind.value(i);
    head.post();
}

bool IssueDocument::hasKind() const
{
    const core::data::TableDataset &head = m_stock.fftSklDokH;
    return !head.isEmpty() && !head[u"DrP"_s].asString().trimmed().isEmpty();
}

// Reads the tables, not the datasets, so an edit not yet posted is not counted. Zn picks the
// columns: P multiplies Prijem by FakCena, M takes Prevod and the rest Vydej, both by CenaMJ.
core::services::Money IssueDocument::sum() const
{
    using core::services::Money;
    core::db::Connection &connection = m_stock.fftSklDokH.connection();
    const QString zn =
        connection.scalar(u"SELECT Zn FROM SklDokH WHERE CDokl = ?"_s, {m_number}).toString();
    const QString columns = zn == u"P" ? u"Prijem, FakCena"_s
        : zn == u"M"                   ? u"Prevod, CenaMJ"_s
                                       : u"Vydej, CenaMJ"_s;
    Money total;
    QSqlQuery rows =
        connection.exec(u"SELECT %1 FROM SklDokR WHERE CDokl = ?"_s.arg(columns), {m_number});
    while (rows.next())
        total += Money::product(rows.value(0).toDouble(), Money::fromSqlValue(rows.value(1)));
    return total;
}

bool IssueDocument::cancel(const QString &question)
{
    if (!m_prompt.confirm(question.isEmpty() ? tr("Chcete opravdu zrušit zápis výdejky?", "IDS_14")
                                             : question))
        return false;
    // Open edits are dropped first, so neither dataset can post a row of the document being
    // deleted.
    for (core::data::Dataset *dataset : {static_cast<core::data::Dataset *>(&m_stock.fftSklDokR),
                                         static_cast<core::data::Dataset *>(&m_stock.fftSklDokH)}) {
        if (dataset->isEditing())
            dataset->cancel();
    }
    deleteUnfixed(m_stock.fftSklDokH.connection(), m_number);
    // The deletion went past the dataset by SQL, so it must be read again to lose the old head.
    m_stock.fftSklDokH.refresh();
    return true;
}

} // namespace stock
