// The remote database as a restricted handheld user sees it: Novak (role 2,
// stores S1 and S2, machines A* and the tool T1). Every write outside what his
// screens write, his rights, stores and machines is refused with nothing
// written; every read keyed by a machine stays inside his machines; the work
// his screens do still goes through.
#include "StockFixture.h"
#include "ToolSeed.h"

#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/StockDocument.h"
#include "handheld/maintenance/tools/ToolConnection.h"
#include "handheld/stock/BelowMinimumMail.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using handheld::remote::RemoteDatabase;
using handheld::remote::RemoteError;

namespace {

using handheldtest::errorOf;

QJsonObject write(const QString &op, const QString &table, const QString &key,
                  const QJsonObject &fields, const QJsonObject &keyValues = {})
{
    QJsonArray list;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        list.append(QJsonObject{{u"name"_s, it.key()}, {u"value"_s, it.value()}});
    return {{u"op"_s, op},
            {u"table"_s, table},
            {u"key"_s, key},
            {u"fields"_s, list},
            {u"keyValues"_s, keyValues}};
}

const QString stockKey = u"KodMat;CisSklad"_s;
const QString rowKey = u"CDokl;Zn;Sklad;Por;KodPol"_s;
const QString countKey = u"PorInv;Sklad;KodMat"_s;

class HandheldAccessTest : public handheldtest::StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        handheldtest::seedTools(db());
        core::log::VypisLog log;
        for (const QString &table :
             {u"Plan"_s, u"StupneUdrzby"_s, u"PlanPrac"_s, u"Pracovnici"_s, u"Udrzby"_s})
            core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                        core::schema::allTables(), log)
                .makeTable();
        // Novak sees the machines A* and the tool T1; store S3 is not his.
        db().exec(u"UPDATE UiStRightFiltry SET Filtr = ? WHERE KODUIS = 1"_s,
                  {u"EvidCislo = 'A*' OR EvidCislo = 'T1'"_s});
        db().exec(u"INSERT INTO CisSklad (Cislo, Nazev, Mail) VALUES ('S3', 'Cizí', ?)"_s,
                  {u"cizi@example.com"_s});
        // The operator (role 3, no stock right) has the store S1.
        db().exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES ('S1', 6)"_s);
        setStock(u"M1"_s, u"S1"_s, 10, Money::fromWhole(3));
        setStock(u"M1"_s, u"S3"_s, 10, Money::fromWhole(3));
        db().exec(u"INSERT INTO SklDokH (CDokl, Zn, Sklad, DrP) VALUES (77, 'P', 'S3', 'PR')"_s);
        db().exec(
            u"INSERT INTO SklDokR (CDokl, Zn, Sklad, Por, KodPol) VALUES (77, 'P', 'S3', 1, 'M1')"_s);
        db().exec(u"INSERT INTO InvHl (PorInv) VALUES (1)"_s);
        for (const QString &store : {u"S1"_s, u"S3"_s})
            db().exec(u"INSERT INTO InvRd (PorInv, Sklad, KodMat) VALUES (1, ?, 'M1')"_s, {store});
        for (const QString &machine : {u"A1"_s, u"B1"_s}) {
            db().exec(u"UPDATE Stroje SET Foto = ? WHERE EvidCislo = ?"_s,
                      {QVariant(QByteArray("photo of ") + machine.toLatin1()), machine});
            db().exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, JeKzapisu, "
                      "JeVynech, DatumP) VALUES (?, 'Stroj', 1, 'Mazání', ?, ?, ?)"_s,
                      {machine, true, false, QDate(2024, 3, 5)});
            db().exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs) "
                      "VALUES (?, 'Mazání', 1, 101, 'ELE')"_s,
                      {machine});
            db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, "
                      "JeNP, Datum) VALUES (?, 'Stroj', 'Oprava', 1, ?, ?)"_s,
                      {machine, true, QDate(2024, 2, 28)});
        }
        db().exec(
            u"INSERT INTO StupneUdrzby (Nazev, Interval, Popis) VALUES ('Mazání', 30, 'x')"_s);
        db().exec(
            u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno) VALUES (101, 'Novák', 'Jan')"_s);
        device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    }

    // Every row of the tables a device could reach, as text: equal before and
    // after a refusal means nothing was written.
    QString snapshot()
    {
        QString all;
        for (const QString &table :
             {u"SklDokH"_s, u"SklDokR"_s, u"SkladStav"_s, u"SkladStavUmist"_s, u"MatCis"_s,
              u"Param"_s, u"Mail"_s, u"InvRd"_s, u"PohNastr"_s, u"Stroje"_s, u"Uis"_s,
              u"SkladRights"_s, u"UiStRightFiltry"_s}) {
            QSqlQuery rows = db().exec(u"SELECT * FROM "_s + table);
            QStringList lines;
            while (rows.next()) {
                QStringList values;
                for (int i = 0; i < rows.record().count(); ++i)
                    values << rows.value(i).toString();
                lines << values.join(u'|');
            }
            lines.sort();
            all += table + u'\n' + lines.join(u'\n') + u'\n';
        }
        return all;
    }

    std::unique_ptr<RemoteDatabase> device;
};

TEST_P(HandheldAccessTest,
       WritesBeyondTheUsersScreensRightsStoresAndMachinesAreRefusedWithNothingWritten)
{
    const auto operatorDevice = loggedIn(u"Operator1"_s, u"Heslo6"_s);
    struct Case
    {
        const char *what;
        RemoteDatabase *by;
        std::function<void(RemoteDatabase &)> call;
    };
    RemoteDatabase *novak = device.get();
    const auto writes = [](QJsonObject w) { return [w](RemoteDatabase &d) { d.write(w); }; };
    const auto query = [](const QString &name, QJsonObject params) {
        return [name, params](RemoteDatabase &d) { d.query(name, params); };
    };
    const QList<Case> cases{
        // Another store's stock.
        {"stock of another store inserted", novak,
         writes(write(u"insert"_s, u"SkladStav"_s, stockKey,
                      {{u"KodMat"_s, u"M2"_s}, {u"CisSklad"_s, u"S3"_s}, {u"Mnozstvi"_s, 5}}))},
        {"stock of another store updated", novak,
         writes(write(u"update"_s, u"SkladStav"_s, stockKey, {{u"Mnozstvi"_s, 0}},
                      {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S3"_s}}))},
        {"a document of another store", novak,
         writes(write(u"insert"_s, u"SklDokH"_s, u"CDokl"_s,
                      {{u"CDokl"_s, 1230000000}, {u"Zn"_s, u"P"_s}, {u"Sklad"_s, u"S3"_s}}))},
        {"a transfer into another store", novak,
         writes(write(u"insert"_s, u"SklDokH"_s, u"CDokl"_s,
                      {{u"CDokl"_s, 1230000000},
                       {u"Zn"_s, u"M"_s},
                       {u"Sklad"_s, u"S1"_s},
                       {u"SklKam"_s, u"S3"_s}}))},
        {"another store's document found by its number", novak,
         writes(write(u"update"_s, u"SklDokH"_s, u"CDokl"_s, {{u"SumCenaMJ"_s, 1}},
                      {{u"CDokl"_s, 77}}))},
        {"another store's document deleted", novak,
         writes(write(u"delete"_s, u"SklDokH"_s, u"CDokl"_s, {}, {{u"CDokl"_s, 77}}))},
        {"another store's document row deleted", novak,
         writes(write(u"delete"_s, u"SklDokR"_s, rowKey, {},
                      {{u"CDokl"_s, 77},
                       {u"Zn"_s, u"P"_s},
                       {u"Sklad"_s, u"S3"_s},
                       {u"Por"_s, 1},
                       {u"KodPol"_s, u"M1"_s}}))},
        {"a count of another store", novak,
         writes(write(u"update"_s, u"InvRd"_s, countKey, {{u"InvStav"_s, 3}},
                      {{u"PorInv"_s, 1}, {u"Sklad"_s, u"S3"_s}, {u"KodMat"_s, u"M1"_s}}))},
        {"the below-minimum mail of another store", novak,
         query(u"tblMailPodlimit"_s,
               {{u"Sklad"_s, u"S3"_s}, {u"Subject"_s, u"x"_s}, {u"Body"_s, u"y"_s}})},
        // Machines outside his filter.
        {"a machine outside the filter", novak,
         writes(write(u"update"_s, u"Stroje"_s, u"EvidCislo"_s, {{u"Stav"_s, u"Vyroba"_s}},
                      {{u"EvidCislo"_s, u"B1"_s}}))},
        {"a tool connected to a machine outside the filter", novak,
         writes(write(u"update"_s, u"Stroje"_s, u"EvidCislo"_s, {{u"PripojenK"_s, u"B1"_s}},
                      {{u"EvidCislo"_s, u"T1"_s}}))},
        {"a movement of a tool outside the filter", novak,
         writes(write(u"insert"_s, u"PohNastr"_s, u"EvidCislo;PorPoh"_s,
                      {{u"EvidCislo"_s, u"T2"_s}, {u"PripojenK"_s, u"A1"_s}}))},
        {"a photo of a machine outside the filter", novak,
         query(u"tblStrojeFotoEdit"_s, {{u"vEvidCislo"_s, u"B1"_s}, {u"vFoto"_s, u"AAAA"_s}})},
        // Settings and user administration.
        {"the document counter through the writer", novak,
         writes(write(u"update"_s, u"Param"_s, u"AdrKod"_s, {{u"CisSkladDokl"_s, 1}},
                      {{u"AdrKod"_s, u"MAIN"_s}}))},
        {"another settings value", novak,
         writes(write(u"update"_s, u"Param"_s, u"AdrKod"_s, {{u"PovolMinusStav"_s, true}},
                      {{u"AdrKod"_s, u"MAIN"_s}}))},
        {"a user's block lifted", novak,
         writes(write(u"update"_s, u"Uis"_s, u"KODUIS"_s, {{u"Blokace"_s, false}},
                      {{u"KODUIS"_s, 3}}))},
        {"a store right", novak,
         writes(write(u"insert"_s, u"SkladRights"_s, u"CisSklad;KodUIS"_s,
                      {{u"CisSklad"_s, u"S3"_s}, {u"KodUIS"_s, 1}}))},
        {"his machine filter", novak,
         writes(write(u"update"_s, u"UiStRightFiltry"_s, u"KODUIS"_s, {{u"Filtr"_s, u""_s}},
                      {{u"KODUIS"_s, 1}}))},
        // Columns and deletes no screen of his writes.
        {"a catalogue name", novak,
         writes(write(u"update"_s, u"MatCis"_s, u"KodMat"_s, {{u"NazevMat"_s, u"x"_s}},
                      {{u"KodMat"_s, u"M1"_s}}))},
        {"a machine's name", novak,
         writes(write(u"update"_s, u"Stroje"_s, u"EvidCislo"_s, {{u"Nazev"_s, u"x"_s}},
                      {{u"EvidCislo"_s, u"A1"_s}}))},
        {"a stock-taking count's key", novak,
         writes(write(u"update"_s, u"InvRd"_s, countKey, {{u"KodMat"_s, u"M2"_s}},
                      {{u"PorInv"_s, 1}, {u"Sklad"_s, u"S1"_s}, {u"KodMat"_s, u"M1"_s}}))},
        {"the stock's opening quantity", novak,
         writes(write(u"update"_s, u"SkladStav"_s, stockKey, {{u"PocStav"_s, 99}},
                      {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S1"_s}}))},
        {"stock deleted", novak,
         writes(write(u"delete"_s, u"SkladStav"_s, stockKey, {},
                      {{u"KodMat"_s, u"M1"_s}, {u"CisSklad"_s, u"S1"_s}}))},
        {"a catalogue row deleted", novak,
         writes(write(u"delete"_s, u"MatCis"_s, u"KodMat"_s, {}, {{u"KodMat"_s, u"M1"_s}}))},
        {"a count deleted", novak,
         writes(write(u"delete"_s, u"InvRd"_s, countKey, {},
                      {{u"PorInv"_s, 1}, {u"Sklad"_s, u"S1"_s}, {u"KodMat"_s, u"M1"_s}}))},
        {"a tool movement deleted", novak,
         writes(write(u"delete"_s, u"PohNastr"_s, u"EvidCislo;PorPoh"_s, {},
                      {{u"EvidCislo"_s, u"T1"_s}, {u"PorPoh"_s, 41}}))},
        // Forged mail.
        {"a mail row through the writer", novak,
         writes(write(u"insert"_s, u"Mail"_s, u"ID"_s,
                      {{u"Sender"_s, u"reditel@example.com"_s},
                       {u"Recipients"_s, u"vsichni@example.com"_s},
                       {u"Subject"_s, u"x"_s}}))},
        {"a mail row under another key", novak,
         writes(write(u"insert"_s, u"Mail"_s, u"Subject"_s, {{u"Subject"_s, u"x"_s}}))},
        // Role rights as the desktop reads them: the operator's role has no stock right.
        {"a document without the stock right", operatorDevice.get(),
         writes(write(u"insert"_s, u"SklDokH"_s, u"CDokl"_s,
                      {{u"CDokl"_s, 1230000000}, {u"Zn"_s, u"P"_s}, {u"Sklad"_s, u"S1"_s}}))},
        {"a material photo without the stock right", operatorDevice.get(),
         query(u"tblMaterialFotoEdit"_s, {{u"vKodMat"_s, u"M1"_s}, {u"vFoto"_s, u"AAAA"_s}})},
        {"a mail without the stock right", operatorDevice.get(),
         query(u"tblMailPodlimit"_s,
               {{u"Sklad"_s, u"S1"_s}, {u"Subject"_s, u"x"_s}, {u"Body"_s, u"y"_s}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = snapshot();
        // Alone and inside a transaction, which the refusal ends.
        EXPECT_FALSE(errorOf([&] { c.call(*c.by); }).isEmpty());
        c.by->begin();
        EXPECT_FALSE(errorOf([&] { c.call(*c.by); }).isEmpty());
        EXPECT_FALSE(errorOf([&] { c.by->commit(); }).isEmpty());
        c.by->rollback();
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_P(HandheldAccessTest, ReadsKeyedByAMachineStayInsideTheFilter)
{
    const QList<std::pair<QString, QString>> statements{
        {u"tblStrojeFoto"_s, u"EvidCislo"_s},      {u"tblStrojeKod"_s, u"EvidCislo"_s},
        {u"tblPlanStroje"_s, u"EvidCislo"_s},      {u"tblOsobniPlanStroje"_s, u"EvidCislo"_s},
        {u"tblVicedenniStroje"_s, u"EvidCislo"_s}, {u"tblPlanPrac2"_s, u"EvidCisloStroje"_s},
    };
    for (const auto &[statement, parameter] : statements) {
        SCOPED_TRACE(statement.toStdString());
        const auto rowsOf = [&](const QString &machine) {
            return device
                ->query(statement,
                        {{parameter, machine}, {u"DruhUdrzby"_s, u"Mazání"_s}, {u"PC"_s, 1}})
                .count();
        };
        EXPECT_EQ(rowsOf(u"A1"_s), 1);
        EXPECT_EQ(rowsOf(u"B1"_s), 0);
    }
    // The machine list itself.
    EXPECT_EQ(device->query(u"tblStroje"_s).count(), 3); // A1, A2, T1
}

TEST_P(HandheldAccessTest, TheUsersOwnWorkStillGoesThrough)
{
    // A receipt into his store, then an issue whose material falls under its minimum.
    handheld::remote::StockDocument document;
    document.header.drP = u"PR"_s;
    document.header.sklad = u"S1"_s;
    document.header.datumPoh = clock.today();
    handheld::remote::DocumentRow row;
    row.kodPol = u"M2"_s;
    row.quantity = 4;
    row.fakCena = row.cenaMJ = Money::fromWhole(5);
    document.rows << row;
    using handheld::remote::StockCalls::issue;
    using handheld::remote::StockCalls::receipt;
    EXPECT_EQ(device->call(QString::fromLatin1(receipt), document.toJson()).value(u"cDokl"_s).toInt(),
              500);
    EXPECT_EQ(stockOf(u"M2"_s, u"S1"_s), 4);
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 501);

    db().exec(u"UPDATE MatCis SET MinLimit = 5 WHERE KodMat = 'M2'"_s);
    db().exec(
        u"UPDATE CisSklad SET Mail = 'sklad@example.com, vedouci@example.com' WHERE Cislo = 'S1'"_s);
    document.header.drP = u"VY"_s;
    document.rows[0].quantity = 1;
    const QJsonObject issued = device->call(QString::fromLatin1(issue), document.toJson());
    ASSERT_EQ(issued.value(u"cDokl"_s).toInt(), 501);
    const QJsonObject below = issued.value(u"belowMinimum"_s).toObject();
    EXPECT_TRUE(handheld::stock::BelowMinimumMail(*device, prompt)
                    .queue({below.value(u"sklad"_s).toString(), below.value(u"mailSklad"_s).toString(),
                            below.value(u"text"_s).toString(), u"Podlimitní množství výdejka č.501"_s},
                           {}));
    {
        QSqlQuery mail = db().exec(u"SELECT Sender, Recipients, Subject FROM Mail"_s);
        ASSERT_TRUE(mail.next());
        EXPECT_EQ(mail.value(0).toString(), u"udrzba@example.com"_s);
        EXPECT_EQ(mail.value(1).toString(), u"sklad@example.com; vedouci@example.com"_s);
        EXPECT_EQ(mail.value(2).toString(), u"Podlimitní množství výdejka č.501"_s);
    }

    // A count of his store's stock-taking.
    handheld::remote::RecordWriter counts;
    counts.updateTableName = u"InvRd"_s;
    counts.primaryKey = countKey;
    using Kind = handheld::remote::RemoteField::Kind;
    counts.postUpdate(*device,
                      {{u"PorInv"_s, Kind::Number, 1, 1, false},
                       {u"Sklad"_s, Kind::Text, u"S1"_s, u"S1"_s, false},
                       {u"KodMat"_s, Kind::Text, u"M1"_s, u"M1"_s, false},
                       {u"InvStav"_s, Kind::Number, 7, {}, true}});
    EXPECT_EQ(value(u"SELECT InvStav FROM InvRd WHERE Sklad = 'S1'"_s).toDouble(), 7);

    // A photo of his machine, and the tool connected to it.
    device->query(u"tblStrojeFotoEdit"_s,
                  {{u"vEvidCislo"_s, u"A1"_s}, {u"vFoto"_s, u"Zm90bw=="_s}});
    EXPECT_EQ(db().scalar(u"SELECT Foto FROM Stroje WHERE EvidCislo = 'A1'"_s).toByteArray(),
              "foto");
    handheld::maintenance::ToolConnection tools(*device, prompt, clock);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(tools.connect(u"T1"_s, u"A2"_s, u"Novak"_s)) << prompt.lastText().toStdString();
    EXPECT_EQ(value(u"SELECT PripojenK FROM Stroje WHERE EvidCislo = 'T1'"_s).toString(), u"A2"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(HandheldAccessTest);

} // namespace
