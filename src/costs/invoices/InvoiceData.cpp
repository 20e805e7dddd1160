/*
 * Loads the invoice header, the user's settings and the lookup keys that the breakdown commands
 * work from, and runs those commands' writes. The readers return plain structs filled at the
 * moment of the call, so a command that updates the header has to read it again before using the
 * new values. Lookups and reads leave transactions alone; the wrapper at the end opens one, runs
 * the caller's function in it and turns exceptions into a single warning.
 */
#include "costs/invoices/InvoiceData.h"

#include "core/data/DataContext.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"

#include "core/app/Prompt.h"
#include "core/db/Collation.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

std::optional<InvoiceHeader> InvoiceHeader::read(const core::db::Connection &connection,
                                                 const QString &icf)
{
    // The outer join keeps an invoice whose order is unset or no longer in ObjH; its orderText is
    // then empty.
    QSqlQuery row = connection.exec(
        u"SELECT H.ICF, H.Dodavatel, H.CisObj, H.PCisObj, H.PorHlas, H.EvidCislo, H.NaklStred, "
        u"H.Datum, H.Popis, H.OsobniCislo, H.Castka, H.ZbyvaRoz, O.TxtPred FROM FEXTNH H "
        u"LEFT JOIN ObjH O ON O.CisObj = H.CisObj WHERE H.ICF = ?"_s,
        {icf});
    if (!row.next())
        return std::nullopt;
    InvoiceHeader header;
    header.icf = row.value(0).toString();
    // A NULL number reads as 0, so 0 means "none" here. Writers test for it and store NULL again
    // instead of a zero key, as takeForHeader does with supplier and clerk.
    header.supplier = row.value(1).toLongLong();
    header.order = row.value(2).toLongLong();
    header.orderNumber = row.value(3).toString();
    header.report = row.value(4).toLongLong();
    header.machine = row.value(5).toString();
    header.costCentre = row.value(6).toString();
    header.date = row.value(7).toDateTime();
    header.description = row.value(8).toString();
    header.clerk = row.value(9).toLongLong();
    header.amount = Money::fromSqlValue(row.value(10));
    header.remaining = Money::fromSqlValue(row.value(11));
    header.orderText = row.value(12).toString();
    return header;
}

int InvoiceHeader::rowCount(const core::db::Connection &connection) const
{
    return connection.scalar(u"SELECT COUNT(*) FROM FEXTNR WHERE ICF = ?"_s, {icf}).toInt();
}

BreakdownUser BreakdownUser::read(const core::db::Connection &connection, int userCode)
{
    BreakdownUser user;
    user.code = userCode;
    // A user without a UisParam row is still found: the texts come out empty, both questions stay
    // on and orderLinkedImport is off. Without a Uis row the struct's defaults remain.
    QSqlQuery row = connection.exec(
        u"SELECT U.JMENOUIS, U.CELEJMENO, P.UcetOprav, P.DruhUdrProAutFEXTNR, "
        u"P.FazeReseniObjKon, P.ExtFDotazRozpis, P.ExtFDotazDopln, P.ImpFEFTNHobj "
        u"FROM Uis U LEFT JOIN UisParam P ON P.KodUIS = U.KODUIS WHERE U.KODUIS = ?"_s,
        {userCode});
    if (row.next()) {
        user.login = row.value(0).toString();
        user.fullName = row.value(1).toString();
        user.repairAccount = row.value(2).toString().trimmed();
        user.automaticKind = row.value(3).toString().trimmed();
        user.finishedPhase = row.value(4).toString().trimmed();
        // Asked unless switched off.
        user.askGenerate = row.value(5).isNull() || row.value(5).toBool();
        user.askComplete = row.value(6).isNull() || row.value(6).toBool();
        user.orderLinkedImport = row.value(7).toBool();
    }
    // Param is read without a key and only its first row counts. It does not depend on the user,
    // so it is read even when the user was not found.
    QSqlQuery settings = connection.exec(u"SELECT ObjDruhUdr, PouzeSchvObjFEXT FROM Param"_s);
    if (settings.next()) {
        user.orderKind = settings.value(0).toString().trimmed();
        user.approvedOrdersOnly = settings.value(1).toBool();
    }
    return user;
}

BreakdownUser BreakdownUser::read(core::modules::TDM &main)
{
    // The two installation flags are set only in this overload; a BreakdownUser read by code alone
    // keeps their defaults.
    BreakdownUser user = read(main.context().connection, main.loggedUserCode());
    user.writeDateOnly =
        core::modules::tdm2::installationRule(main, u"ExternalCostsDateOnlyInstallation"_s);
    // The rule names the exception, hence the negation: where it holds, the mark is not checked.
    user.csvMarkCheck =
        !core::modules::tdm2::installationRule(main, u"ExternalCostsNoMarkCheckInstallation"_s);
    return user;
}

namespace {

// Returns the value as stored, not as typed, so callers can use it as a key in later statements.
// The value is bound, but the table, column and extra condition are spliced into the SQL and must
// be fixed texts from the code.
QString findFolded(const core::db::Connection &connection, const QString &table,
                   const QString &column, const QString &value, const QString &more = {})
{
    // Blank input finds nothing, rather than matching a row whose column is blank.
    if (value.trimmed().isEmpty())
        return {};
    const core::db::Dialect &dialect = connection.dialect();
    // Both sides are folded to upper case, the column in SQL and the value here; folding only one
    // would miss rows that differ in case.
    return connection
        .scalar(u"SELECT %1 FROM %2 WHERE %3 = ?%4"_s.arg(
                    column, table, dialect.foldTextSql(column, core::db::TextFold::Upper), more),
                {core::db::foldText(value, core::db::TextFold::Upper)})
        .toString();
}

} // namespace

QString findKind(const core::db::Connection &connection, const QString &name, bool onlyRepairs)
{
    return findFolded(connection, u"StupneUdrzby"_s, u"Nazev"_s, name,
                      onlyRepairs ? u" AND TypUdr = 'Oprava'"_s : QString());
}

QString findMachine(const core::db::Connection &connection, const QString &number)
{
    return findFolded(connection, u"Stroje"_s, u"EvidCislo"_s, number);
}

QString findCostCentre(const core::db::Connection &connection, const QString &code)
{
    return findFolded(connection, u"NaklStrediska"_s, u"Kod"_s, code);
}

bool inOneTransaction(core::db::Connection &connection, core::Prompt &prompt,
                      const std::function<void()> &writes)
{
    // Checked before anything runs, so on refusal the writes function is not called at all.
    if (core::db::SaveScope::refusesRunning(connection, prompt))
        return false;
    QString failure;
    try {
        // Declared inside the try block so that an exception destroys it, uncommitted, before a
        // handler runs. The warning below therefore does not wait for the user with the
        // transaction still open.
        core::db::Transaction transaction(connection);
        writes();
        transaction.commit();
        return true;
    } catch (const core::db::DbError &error) {
        failure = error.userText();
    } catch (const std::exception &error) {
        // The writes function may throw a std::runtime_error to abandon the command; its text is
        // expected in UTF-8, which toStdString produces.
        failure = QString::fromUtf8(error.what());
    }
    prompt.warning(InvoiceTexts::importFailed() + u"\n\r"_s + failure);
    return false;
}

} // namespace costs::invoices
