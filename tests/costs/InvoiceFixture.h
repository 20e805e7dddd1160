/*
 * Fills the database with a small, fully linked set of data and offers helpers to add to it and
 * read it back. SetUp writes the settings, supplier, machine, repair kind and invoice in that
 * order, because the invoice needs the supplier's key. The add helpers insert plain rows straight
 * into the tables and leave related totals alone, so a test that adds charges itself has to bring
 * the invoice up to date.
 */
#pragma once

#include "ScreenFixture.h"
#include "TestServers.h"

#include "core/services/Money.h"
#include "costs/invoices/InvoiceData.h"

#include <QSqlQuery>

namespace coststest {

// The program with one machine "S1" (group "GRP", type "T1", risk "R1",
// centre "C1"), a repair kind "Oprava čerpadla" of 2 hours with its
// profession "ZAM" and worker 7 (rate 100) and 2 pieces of material "M1"
// (price 50), a supplier and the invoice "F1" of 1000 for S1.
class InvoiceTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the inserts would go on against a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings tables may already hold a row; one is added only when the table is empty,
        // so that the updates have something to change.
        if (count(QStringLiteral("Param")) == 0)
            insertRow(QStringLiteral("Param"), {{QStringLiteral("AdrKod"), QStringLiteral("K1")}});
        if (count(QStringLiteral("UisParam")) == 0)
            insertRow(QStringLiteral("UisParam"), {{QStringLiteral("KodUIS"), 1}});
        // An update rather than part of the insert, so that a row that was already there gets the
        // same values. The 518 reappears in UcetOprav of the breakdown rows.
        db().exec(QStringLiteral("UPDATE UisParam SET ExtFDotazRozpis = ?, ExtFDotazDopln = ?, "
                                 "UcetOprav = ? WHERE KodUIS = 1"),
                  {false, false, QStringLiteral("518")});
        insertRow(QStringLiteral("Partneri"),
                  {{QStringLiteral("Nazev"), QStringLiteral("Servis s.r.o.")},
                   {QStringLiteral("KodABRA"), QStringLiteral("AB1")}});
        // The insert gives no key, so the one assigned is read back as the highest. This must come
        // before addInvoice and addOrder, which store it.
        supplier = db().scalar(QStringLiteral("SELECT MAX(Kod) FROM Partneri")).toLongLong();
        addMachine(QStringLiteral("S1"));
        // ImplHodin 2 with the worker's rate of 100 gives internal costs of 200; TypOpr1 follows
        // the machine's group in GRPMECH.
        insertRow(QStringLiteral("StupneUdrzby"),
                  {{QStringLiteral("Nazev"), kind},
                   {QStringLiteral("Interval"), 0},
                   {QStringLiteral("TypUdr"), QStringLiteral("Oprava")},
                   {QStringLiteral("RidU"), QStringLiteral("KAL")},
                   {QStringLiteral("ImplHodin"), 2.0},
                   {QStringLiteral("TypOpr1"), QStringLiteral("MECH")}});
        insertRow(QStringLiteral("Pracovnici"),
                  {{QStringLiteral("OsobniCislo"), 7},
                   {QStringLiteral("Prijmeni"), QStringLiteral("Novák")},
                   {QStringLiteral("Jmeno"), QStringLiteral("Jan")},
                   {QStringLiteral("KodProfs"), QStringLiteral("ZAM")},
                   {QStringLiteral("HodSazba"), money(100)}});
        // The profession and the worker are tied to the kind by its name in IDprof, which must
        // match Nazev above exactly.
        insertRow(QStringLiteral("StupneUdrzbyProfs"),
                  {{QStringLiteral("IDprof"), kind},
                   {QStringLiteral("KodProfs"), QStringLiteral("ZAM")},
                   {QStringLiteral("PocPrac"), 1}});
        insertRow(QStringLiteral("StupneUdrzbyPrac"),
                  {{QStringLiteral("IDprof"), kind},
                   {QStringLiteral("KodProfs"), QStringLiteral("ZAM")},
                   {QStringLiteral("OsobniCislo"), 7}});
        insertRow(QStringLiteral("MatCis"),
                  {{QStringLiteral("KodMat"), QStringLiteral("M1")},
                   {QStringLiteral("NazevMat"), QStringLiteral("Těsnění")},
                   {QStringLiteral("Cena"), money(50)}});
        // 2 pieces at the price of 50 give the material costs of 100.
        insertRow(QStringLiteral("StupneUdrzbyMat"),
                  {{QStringLiteral("IDprof"), kind},
                   {QStringLiteral("KodMat"), QStringLiteral("M1")},
                   {QStringLiteral("Mnozstvi"), 2.0}});
        addInvoice(QStringLiteral("F1"), 1000);
    }

    // Takes whole currency units and returns the form in which amounts are stored, so no test
    // depends on that form.
    static QVariant money(qint64 whole)
    {
        return core::services::Money::fromWhole(whole).toSqlValue();
    }
    // The way back from a read column. Comparing Money values keeps the checks exact to the last
    // unit.
    static core::services::Money stored(const QVariant &value)
    {
        return core::services::Money::fromSqlValue(value);
    }

    void addMachine(const QString &number)
    {
        insertRow(QStringLiteral("Stroje"),
                  {{QStringLiteral("EvidCislo"), number},
                   {QStringLiteral("Nazev"), QString(QStringLiteral("Lis ") + number)},
                   {QStringLiteral("NaklStredisko"), QStringLiteral("C1")},
                   {QStringLiteral("Str02"), QStringLiteral("GRP")},
                   {QStringLiteral("Typ1"), QStringLiteral("T1")},
                   {QStringLiteral("Riziko"), QStringLiteral("R1")}});
    }
    // A row of the invoice charging the record of S1 and the kind with that number.
    void addInvoiceRow(const QString &icf, int por, int pc, qint64 amount)
    {
        // Only the row is written: RozCastka and ZbyvaRoz of the invoice keep their values.
        insertRow(QStringLiteral("FEXTNR"),
                  {{QStringLiteral("ICF"), icf},
                   {QStringLiteral("Por"), por},
                   {QStringLiteral("IDstroje"), QStringLiteral("S1")},
                   {QStringLiteral("IDprof"), kind},
                   {QStringLiteral("ProfPC"), pc},
                   {QStringLiteral("Castka"), money(amount)}});
    }
    void addInvoice(const QString &icf, qint64 amount, const QVariantMap &more = {})
    {
        // Starts with nothing charged and the full amount remaining. A test that overrides Castka
        // through the extra values must override ZbyvaRoz as well to keep the two in step.
        QVariantMap values{{QStringLiteral("ICF"), icf},
                           {QStringLiteral("VS"), icf},
                           {QStringLiteral("Dodavatel"), supplier},
                           {QStringLiteral("EvidCislo"), QStringLiteral("S1")},
                           {QStringLiteral("NaklStred"), QStringLiteral("C1")},
                           {QStringLiteral("Castka"), money(amount)},
                           {QStringLiteral("RozCastka"), money(0)},
                           {QStringLiteral("ZbyvaRoz"), money(amount)},
                           {QStringLiteral("Datum"), QDateTime(QDate(2025, 1, 2), QTime(0, 0))}};
        // Inserting an existing key replaces its value, so the extra values win over the defaults;
        // a null QVariant empties a column.
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        insertRow(QStringLiteral("FEXTNH"), values);
    }
    // A performed maintenance record entered by hand.
    void addRecord(const QString &machine, const QString &recordKind, int pc,
                   const QVariantMap &more = {})
    {
        // JeAutFEX false marks the record as entered by hand, which is what spares it when a
        // storno deletes automatic ones.
        QVariantMap values{
            {QStringLiteral("EvidCisloStroje"), machine},
            {QStringLiteral("NazevStroje"), QString(QStringLiteral("Lis ") + machine)},
            {QStringLiteral("DruhUdrzby"), recordKind},
            {QStringLiteral("ProfPC"), pc},
            {QStringLiteral("Datum"), QDateTime(QDate(2025, 1, 1), QTime(0, 0))},
            {QStringLiteral("JeAutFEX"), false}};
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        insertRow(QStringLiteral("Udrzby"), values);
    }
    void addOrder(qint64 number, const QVariantMap &more = {})
    {
        // PCisObj is the number with a P in front, 41 becoming P41.
        QVariantMap values{
            {QStringLiteral("CisObj"), number},
            {QStringLiteral("PCisObj"), QString(QStringLiteral("P") + QString::number(number))},
            {QStringLiteral("Partner"), supplier},
            {QStringLiteral("DatVyst"), QDateTime(QDate(2025, 1, 2), QTime(0, 0))}};
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        insertRow(QStringLiteral("ObjH"), values);
    }
    // Returns the raw column, so amounts have to go through stored() before they are compared.
    QVariant invoiceField(const QString &icf, const QString &field)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM FEXTNH WHERE ICF = ?").arg(field), {icf});
    }
    // Reads user 1 afresh at each call, so a test that changes settings should call it after the
    // change.
    costs::invoices::BreakdownUser user() { return costs::invoices::BreakdownUser::read(db(), 1); }

    const QString kind = QStringLiteral("Oprava čerpadla");
    // Stays 0 until SetUp has inserted the supplier.
    qint64 supplier = 0;
};

} // namespace coststest
