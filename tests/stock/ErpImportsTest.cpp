#include "FakeAbraClient.h"
#include "ScriptedSapRfc.h"
#include "StockDatabase.h"

#include "core/db/Connection.h"
#include "core/text/CodePage1250.h"
#include "core/modules/TDM2.h"
#include "stock/erp/AbraDivisions.h"
#include "stock/erp/AbraFirms.h"
#include "stock/erp/AbraSession.h"
#include "stock/erp/AbraStoreCards.h"
#include "stock/erp/RavellaFileImport.h"
#include "stock/erp/SapMaterialImport.h"
#include "stock/sap/SapStockRefresh.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::erp::AbraClient;
using stock::erp::AbraSession;
using stock::erp::AbraStoreCards;
using testsupport::FakeAbraClient;

namespace {

class ErpImportsTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"CisSkupMat"_s, u"CisDruhyMat"_s, u"Kategorie1"_s, u"Kategorie2"_s,
                      u"Kategorie3"_s, u"JouPartneri"_s});
        abra.cards = {{u"1"_s, u"M1"_s, {u"LOZ"_s, u"Ložisko 6204"_s, u"ks"_s, 7}},
                      {u"2"_s, u"M1"_s, {u"loz"_s, u"Jiné ložisko"_s, u"ks"_s, 3}},
                      {u"5"_s, u"M1"_s, {u"HRD"_s, u"Hřídel"_s, u"ks"_s, 2}},
                      {u"3"_s, u"M2"_s, {u"SRB"_s, u"Šroub M8"_s, u"bal"_s, 40}},
                      {u"4"_s, u"M2"_s, {u"KLN"_s, u"Klín"_s, u"ks"_s, 1}}};
    }

    void logOnAnswers(const QString &password = u"tajne"_s)
    {
        prompt.queueInput(u"abra"_s);
        prompt.queueInput(password);
    }
    QString name(const QString &code)
    {
        return value(u"SELECT NazevMat FROM MatCis WHERE KodMat = ?"_s, {code}).toString();
    }
    double quantity(const QString &code)
    {
        return value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = ?"_s, {code}).toDouble();
    }
    int count(const QString &sql) { return value(sql).toInt(); }

    FakeAbraClient abra;
};

TEST_P(ErpImportsTest, ARefusedOrUnavailableLinkChangesNothing)
{
    AbraSession session(abra, prompt);
    abra.picks[AbraClient::Roll::StoreMenuItems] = u"M1"_s;
    logOnAnswers(u"spatne"_s);
    EXPECT_FALSE(AbraStoreCards(db(), session).importAll());
    EXPECT_EQ(prompt.lastText(), u"Přístup odepřen! Neplatné přihlašovací údaje."_s);
    EXPECT_EQ(name(u"LOZ"_s), u"Ložisko"_s);

    abra.switchedOn = false;
    prompt.clear();
    EXPECT_FALSE(AbraStoreCards(db(), session).refresh());
    EXPECT_EQ(prompt.texts(), QStringList{u"ABRA není na této stanici k dispozici."_s});
    EXPECT_EQ(quantity(u"LOZ"_s), 50);
}

TEST_P(ErpImportsTest, ImportAllOverwritesAndAppendsByExactCode)
{
    AbraSession session(abra, prompt);
    abra.picks[AbraClient::Roll::StoreMenuItems] = u"M1"_s;
    logOnAnswers();
    ASSERT_TRUE(AbraStoreCards(db(), session).importAll());
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s);
    EXPECT_EQ(name(u"KLN"_s), QString()) << "another menu item's card";
    // "loz" is the same material to the catalogue's key: the later card wins.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM MatCis"_s), 3);
    EXPECT_EQ(name(u"HRD"_s), u"Hřídel"_s);
    EXPECT_EQ(name(u"LOZ"_s), u"Jiné ložisko"_s);
    EXPECT_EQ(quantity(u"LOZ"_s), 3);

    // The logon holds for the dialog; a cancelled list ends quietly.
    prompt.clear();
    EXPECT_FALSE(AbraStoreCards(db(), session).importAll());
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(abra.logons, 1);
}

TEST_P(ErpImportsTest, PickAsksPerDifferingField)
{
    AbraSession session(abra, prompt);
    logOnAnswers();
    abra.picks[AbraClient::Roll::StoreCards] = u"3"_s;
    prompt.queueAnswer(core::Prompt::Answer::No);  // the name stays
    prompt.queueAnswer(core::Prompt::Answer::Yes); // the unit is taken
    ASSERT_TRUE(AbraStoreCards(db(), session).pickOne());
    const QStringList asked = prompt.texts();
    ASSERT_EQ(asked.size(), 4) << asked.join(u'|').toStdString();
    EXPECT_EQ(asked[2],
              u"Odlišné hodnoty v údaji NÁZEV\n\rVelmaris: Šroub\n\rABRA    : "
              u"Šroub M8\n\rChcete přepsat?"_s);
    EXPECT_TRUE(asked[3].startsWith(u"Odlišné hodnoty v údaji JEDNOTKA\n\r"_s));
    EXPECT_EQ(name(u"SRB"_s), u"Šroub"_s);
    EXPECT_EQ(value(u"SELECT Jednotka FROM MatCis WHERE KodMat = 'SRB'"_s).toString(), u"bal"_s);
    EXPECT_EQ(quantity(u"SRB"_s), 40);
}

TEST_P(ErpImportsTest, RefreshChangesOnlyQuantitiesOfKnownCards)
{
    AbraSession session(abra, prompt);
    logOnAnswers();
    ASSERT_TRUE(AbraStoreCards(db(), session).refresh());
    EXPECT_EQ(quantity(u"LOZ"_s), 3) << "the last of LOZ and loz";
    EXPECT_EQ(quantity(u"SRB"_s), 40);
    EXPECT_EQ(name(u"LOZ"_s), u"Ložisko"_s);
    EXPECT_FALSE(value(u"SELECT 1 FROM MatCis WHERE KodMat = 'KLN'"_s).isValid());

    // A connection lost on the way leaves everything as it was.
    abra.failing = true;
    db().exec(u"UPDATE MatCis SET Mnozstvi = 1"_s);
    EXPECT_FALSE(AbraStoreCards(db(), session).refresh());
    EXPECT_EQ(prompt.lastText(), u"Refresh neproběhl v pořádku. Zkuste znovu."_s);
    EXPECT_EQ(quantity(u"LOZ"_s), 1);
}

TEST_P(ErpImportsTest, DivisionsBuildTheTreeOnce)
{
    db().exec(u"INSERT INTO NaklStrediska (Kod, Nazev, Level) VALUES ('ROOT', 'Závod', 0)"_s);
    abra.divisionRows = {{u"D3"_s, u"D2"_s, u"110"_s, u"Lis"_s, {}},
                         {u"D1"_s, u"0000000000"_s, u"100"_s, u"Výroba"_s, {}},
                         {u"D2"_s, u"D1"_s, u"110X"_s, u"Lisovna"_s, u"hala B"_s},
                         {u"D9"_s, u"D8"_s, u"900"_s, u"Sirotek"_s, {}}};
    AbraSession session(abra, prompt);
    logOnAnswers();
    ASSERT_TRUE(stock::erp::AbraDivisions(db(), session).importAll());
    const auto node = [&](const QString &code) -> QString {
        QSqlQuery q = db().exec(u"SELECT p.Kod, c.Level FROM NaklStrediska c LEFT JOIN "
                                u"NaklStrediska p ON p.Blok_ID = c.BlokParent_ID WHERE c.Kod = ?"_s,
                                {code});
        if (!q.next())
            return QString();
        return q.value(0).toString() + u"/"_s + (q.isNull(1) ? QString() : q.value(1).toString());
    };
    EXPECT_EQ(node(u"100"_s), u"ROOT/1"_s);
    EXPECT_EQ(node(u"110X"_s), u"100/2"_s);
    EXPECT_EQ(node(u"110"_s), u"110X/3"_s);
    EXPECT_EQ(node(u"900"_s), u"/"_s) << "without its parent: no link, no level";

    abra.divisionRows[1].name = u"Přejmenováno"_s;
    ASSERT_TRUE(stock::erp::AbraDivisions(db(), session).importAll());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NaklStrediska"_s), 5);
    EXPECT_EQ(value(u"SELECT Nazev FROM NaklStrediska WHERE Kod = '100'"_s).toString(),
              u"Výroba"_s);
}

TEST_P(ErpImportsTest, FirmsGoThroughThePartnersWithTheirJournal)
{
    makeModules();
    shellValues.JeOtevrenPartneri = true;
    db().exec(u"UPDATE Param SET JouPartneri = ?"_s, {true});
    stock::erp::AbraFirm firm{u"F1"_s,       u"Kovo s.r.o."_s, u"Dlouhá 1"_s, u"Brno"_s, u"60200"_s,
                              u"pozn."_s,    u"a@kovo.cz"_s,   u"123"_s,      u"456"_s,  u"CZ"_s,
                              u"12345678"_s, u"CZ12345678"_s,  u"kovo.cz"_s};
    abra.firmRows = {{u"ID1"_s, firm}};
    auto &partners = modules->get<core::modules::TDM2>().fftPartneri;
    AbraSession session(abra, prompt);
    logOnAnswers();
    ASSERT_TRUE(stock::erp::AbraFirms(db(), partners, session).importAll());
    EXPECT_EQ(value(u"SELECT Mesto FROM Partneri WHERE KodABRA = 'F1'"_s).toString(), u"Brno"_s);
    EXPECT_FALSE(value(u"SELECT Zkratka FROM Partneri WHERE KodABRA = 'F1'"_s).toString().isEmpty())
        << "the partner rules ran";

    // The pick asks for the changed town only; No keeps it.
    abra.firmRows[0].firm.city = u"Praha"_s;
    abra.firmRows[0].firm.street = u"Krátká 2"_s;
    abra.picks[AbraClient::Roll::Firms] = u"ID1"_s;
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::No);
    ASSERT_TRUE(stock::erp::AbraFirms(db(), partners, session).pickOne());
    EXPECT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(value(u"SELECT Ulice FROM Partneri WHERE KodABRA = 'F1'"_s).toString(),
              u"Krátká 2"_s);
    EXPECT_EQ(value(u"SELECT Mesto FROM Partneri WHERE KodABRA = 'F1'"_s).toString(), u"Brno"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partneri"_s), 1);
    EXPECT_GE(count(u"SELECT COUNT(*) FROM JouPartneri"_s), 2);
}

class SapImportsTest : public ErpImportsTest
{
protected:
    void SetUp() override
    {
        ErpImportsTest::SetUp();
        testsupport::declareStockModules(rfc);
        rfc.tableNames.insert(stock::erp::SapMaterialImport::functionName,
                              {u"I_MARA"_s, u"I_MESSAGE"_s});
    }
    testsupport::ScriptedSapRfc rfc;
};

TEST_P(SapImportsTest, MasterUpdatesOrInsertsAndAddsMissingGroups)
{
    db().exec(u"INSERT INTO CisSkupMat (Skupina, Nazev) VALUES ('G1', 'Ložiska')"_s);
    rfc.handlers.insert(stock::erp::SapMaterialImport::functionName, [](auto &call) {
        call.table(u"I_MARA"_s).add({u"LOZ"_s, u"Ložisko SAP"_s, u"ND"_s, u"G1"_s, u"ks"_s});
        call.table(u"I_MARA"_s).add({u"NEW"_s, u"Nový"_s, u"ND"_s, u"G2"_s, u"m"_s});
        call.table(u"I_MARA"_s).add({u"BEZ"_s, u"Bez skupiny"_s, u""_s, u""_s, u"ks"_s});
        return true;
    });
    ASSERT_TRUE(stock::erp::SapMaterialImport(db(), prompt, rfc).run());
    EXPECT_EQ(prompt.lastText(), u"Import proběhl O.K."_s);
    EXPECT_EQ(name(u"LOZ"_s), u"Ložisko SAP"_s);
    EXPECT_EQ(quantity(u"LOZ"_s), 50) << "the quantity stays";
    EXPECT_EQ(name(u"NEW"_s), u"Nový"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CisSkupMat"_s), 2);
    EXPECT_EQ(value(u"SELECT Nazev FROM CisSkupMat WHERE Skupina = 'G2'"_s).toString(), u"G2"_s);
}

TEST_P(SapImportsTest, AFailedMasterCallShowsTheFirstWarningAndChangesNothing)
{
    rfc.exception = u"SYSTEM_FAILURE"_s;
    rfc.handlers.insert(stock::erp::SapMaterialImport::functionName, [](auto &call) {
        call.table(u"I_MARA"_s).add({u"LOZ"_s, u"Jiný"_s, u"ND"_s, u""_s, u"ks"_s});
        call.table(u"I_MESSAGE"_s).add({u"E"_s, u"Materiál zablokován"_s});
        return false;
    });
    EXPECT_FALSE(stock::erp::SapMaterialImport(db(), prompt, rfc).run());
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Chyba refresh!\n\rE\n\rMateriál zablokován"_s, u"SYSTEM_FAILURE"_s}));
    EXPECT_EQ(name(u"LOZ"_s), u"Ložisko"_s);

    rfc.logOnSucceeds = false;
    prompt.clear();
    EXPECT_FALSE(stock::erp::SapMaterialImport(db(), prompt, rfc).run());
    EXPECT_EQ(rfc.calls.size(), 1);
}

TEST_P(SapImportsTest, StockGoesInBatchesOfTwoThousandCodes)
{
    QStringList materials;
    for (int i = 0; i < 2001; ++i)
        materials << u"M%1"_s.arg(i, 4, 10, QChar(u'0'));
    rfc.handlers.insert(stock::sap::SapStockRefresh::functionName, [](auto &) { return true; });
    ASSERT_TRUE(stock::sap::SapStockRefresh(db(), prompt, rfc).run(materials));
    ASSERT_EQ(rfc.calls.size(), 2);
    EXPECT_EQ(rfc.calls[0].table(u"I_MATNR"_s).rowCount(), 2000);
    EXPECT_EQ(rfc.calls[1].table(u"I_MATNR"_s).rowCount(), 1);
    EXPECT_EQ(rfc.calls[1].table(u"I_MATNR"_s).value(1, 1).toString(), u"M2000"_s);
}

class RavellaImportTest : public ErpImportsTest
{
protected:
    void writeFile(const QStringList &records)
    {
        QFile file(QDir(folder.path()).filePath(stock::erp::RavellaFileImport::fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString text = u"Kod\tNazev\tMJ\tDruh\tSkup\tMin\tMnoz\tSpec\tK1\tK2\tK3\tKde\tCena\tObj\t"
                       u"Vyr\tDatObj\tDatVyd\r\n"_s;
        for (const QString &record : records)
            text += record + u"\r\n"_s;
        file.write(core::text::encodeCp1250(text));
    }
    QString log()
    {
        QFile file(QDir(folder.path()).filePath(stock::erp::RavellaFileImport::logName));
        return file.open(QIODevice::ReadOnly) ? core::text::decodeCp1250(file.readAll())
                                              : QString();
    }
    QTemporaryDir folder;
};

TEST_P(RavellaImportTest, AHeaderOnlyFileLogsZeros)
{
    writeFile({});
    stock::erp::RavellaFileImport(db(), clock).run(folder.path());
    const QString text = log();
    EXPECT_TRUE(text.startsWith(u"Import skladu RAVELLA "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\nChyby: 0\n"_s));
    EXPECT_TRUE(text.contains(u"\nSmazáno: 0\n"_s));
    EXPECT_TRUE(text.endsWith(QString(62, u'-') + u"\r\n"_s));
    EXPECT_EQ(text.count(u'\n'), 8);
}

TEST_P(RavellaImportTest, UpdatesMappedFieldsAndFillsCodeLists)
{
    db().exec(u"INSERT INTO Kategorie1 (Kategorie1) VALUES ('Hydraulika')"_s);
    writeFile({u"LOZ\tLožisko R\tks\tND\tG7\t2\t1\u00A0234,5\tSpec\tHYDRAULIKA\tB\t\tRegál\t12,50 "
               u"Kč\t77\tSKF\t3.4.2024\t"_s,
               u"NOV\tNový\tks\t\t\t\t\t\t\t\t\t\t\t\t\t\t"_s});
    const auto outcome = stock::erp::RavellaFileImport(db(), clock).run(folder.path());
    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.counters.changed, 1);
    EXPECT_EQ(outcome.counters.added, 1);
    EXPECT_EQ(quantity(u"LOZ"_s), 1234.5);
    EXPECT_EQ(value(u"SELECT JinyKodMat FROM MatCis WHERE KodMat = 'LOZ'"_s).toString(),
              u"B-6204"_s)
        << "an unmapped field keeps its value";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Kategorie1"_s), 1) << "the case is ignored";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Kategorie2"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Kategorie3"_s), 0);
    EXPECT_EQ(value(u"SELECT Nazev FROM CisSkupMat WHERE Skupina = 'G7'"_s).toString(), u"G7"_s);
}

TEST_P(RavellaImportTest, ABadValueStopsThereWithPartialCounters)
{
    writeFile({u"A1\tPrvní\tks"_s, u"A2\tDruhý\tks\t\t\t\tsedm"_s, u"A3\tTřetí\tks"_s});
    const auto outcome = stock::erp::RavellaFileImport(db(), clock).run(folder.path());
    EXPECT_TRUE(outcome.failure.startsWith(u"Řádek 3"_s)) << outcome.failure.toStdString();
    EXPECT_TRUE(value(u"SELECT 1 FROM MatCis WHERE KodMat = 'A1'"_s).isValid());
    EXPECT_FALSE(value(u"SELECT 1 FROM MatCis WHERE KodMat = 'A2'"_s).isValid());
    EXPECT_FALSE(value(u"SELECT 1 FROM MatCis WHERE KodMat = 'A3'"_s).isValid());
    EXPECT_TRUE(log().contains(u"Chyby: 1\n"_s));
    EXPECT_TRUE(log().contains(u"Zpracováno: 1\n"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(ErpImportsTest);
VELMARIS_INSTANTIATE_BACKENDS(SapImportsTest);
VELMARIS_INSTANTIATE_BACKENDS(RavellaImportTest);

} // namespace
