#include "StockFixture.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/stock/CountSync.h"
#include "handheld/stock/LocalCountTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::stock::LocalCountTable;

namespace {

const QDateTime now(QDate(2024, 3, 4), QTime(10, 30));

TEST(LocalCountTableTest, ScansOfOneMaterialCountInOneRowAndAskBeforeAnotherLocation)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"QVX.db"_s);
    core::ScriptedPrompt prompt;
    {
        LocalCountTable counts(file);
        for (int i = 0; i < 3; ++i)
            counts.countPiece(u"S1"_s, u"M1"_s, u"A-1"_s, u"Novak"_s, now.addSecs(i), prompt);
        counts.countPiece(u"S1"_s, u"m1"_s, {}, u"Svoboda"_s, now.addSecs(10), prompt);
        // Another location asks; No changes nothing, Yes counts at the row's location.
        prompt.queueAnswer(core::Prompt::Answer::No);
        counts.countPiece(u"S1"_s, u"M1"_s, u"B-2"_s, u"Novak"_s, now, prompt);
        EXPECT_EQ(prompt.lastText(), u"Materiál již v inventuře existuje na jiném umístění [A-1]\r\n"
                                     "Chcete přičíst další kus do tohoto existujícího umístění?"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        counts.countPiece(u"S1"_s, u"M1"_s, u"B-2"_s, u"Novak"_s, now.addSecs(20), prompt);
        counts.countPiece(u"S1"_s, u"M2"_s, {}, u"Novak"_s, now, prompt);
    }
    // The counts outlive the app in their file.
    EXPECT_TRUE(QFile::exists(file));
    LocalCountTable counts(file);
    const QList<LocalCountTable::Count> rows = counts.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).kodMat, u"M1"_s);
    EXPECT_EQ(rows.at(0).invStav, 5);
    EXPECT_EQ(rows.at(0).umisteni, u"A-1"_s);
    EXPECT_EQ(rows.at(0).zmenaKdy, now.addSecs(20));
    EXPECT_EQ(rows.at(0).datCasZapisu, now);
    EXPECT_EQ(rows.at(1).invStav, 1);
    EXPECT_EQ(counts.firstStore(), u"S1"_s);
    counts.remove(rows.at(0).id);
    EXPECT_EQ(counts.rows().size(), 1);
}

// A typed cell is stored as typed, a new count with its change's stamp; a
// value the table cannot hold is refused and changes nothing.
TEST(LocalCountTableTest, ATypedCellIsStoredOrRefusedWithoutChange)
{
    using Cell = LocalCountTable::Cell;
    struct Case
    {
        const char *name;
        Cell cell;
        QString text;
        bool stored;
        double invStav;
        QString umisteni;
        QString pozn;
    };
    const Case cases[] = {
        {"a count in the locale's form", Cell::InvStav, u"3,5"_s, true, 3.5, u"A-1"_s, {}},
        {"a count with a decimal point", Cell::InvStav, u" 2.25 "_s, true, 2.25, u"A-1"_s, {}},
        {"a count to four decimals", Cell::InvStav, u"1.00004"_s, true, 1, u"A-1"_s, {}},
        {"no number", Cell::InvStav, u"tři"_s, false, 1, u"A-1"_s, {}},
        {"an empty count", Cell::InvStav, {}, false, 1, u"A-1"_s, {}},
        {"a location", Cell::Umisteni, u"B-2"_s, true, 1, u"B-2"_s, {}},
        {"no location", Cell::Umisteni, {}, true, 1, {}, {}},
        {"a location too long", Cell::Umisteni, QString(21, u'X'), false, 1, u"A-1"_s, {}},
        {"a note", Cell::Pozn, u"rozbit"_s, true, 1, u"A-1"_s, u"rozbit"_s},
        {"a note too long", Cell::Pozn, u"rozbité"_s, false, 1, u"A-1"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        core::ScriptedPrompt prompt;
        LocalCountTable counts(dir.filePath(u"QVX.db"_s));
        counts.countPiece(u"S1"_s, u"M1"_s, u"A-1"_s, u"Novak"_s, now, prompt);
        const qint64 id = counts.rows().first().id;
        const QString refused =
            counts.edit(id, c.cell, c.text, u"Svoboda"_s, now.addSecs(60), QLocale(u"cs_CZ"_s));
        EXPECT_EQ(refused.isEmpty(), c.stored) << refused.toStdString();
        const LocalCountTable::Count row = counts.rows().first();
        EXPECT_DOUBLE_EQ(row.invStav, c.invStav);
        EXPECT_EQ(row.umisteni, c.umisteni);
        EXPECT_EQ(row.pozn, c.pozn);
        const bool stamped = c.stored && c.cell == Cell::InvStav;
        EXPECT_EQ(row.zmenaKdo, stamped ? u"Svoboda"_s : u"Novak"_s);
        EXPECT_EQ(row.zmenaKdy, stamped ? now.addSecs(60) : now);
    }
}

class CountSyncTest : public handheldtest::StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        device = loggedIn(u"Novak"_s, u"Heslo1"_s);
        // An ended stock-taking 1 and the open 2, both with rows of M1 in S1.
        db().exec(u"INSERT INTO InvHl (PorInv, KdoKon, DatumKonce) VALUES (1, 'Admin', ?)"_s,
                  {now.addDays(-30)});
        db().exec(u"INSERT INTO InvHl (PorInv) VALUES (2)"_s);
        for (int porInv : {1, 2})
            db().exec(u"INSERT INTO InvRd (PorInv, Sklad, KodMat, Umisteni, InvStav, Pozn) "
                      "VALUES (?, 'S1', 'M1', 'A-1', 7, 'stará')"_s,
                      {porInv});
    }

    double counted(int porInv)
    {
        return value(u"SELECT InvStav FROM InvRd WHERE PorInv = ? AND KodMat = 'M1'"_s, {porInv})
            .toDouble();
    }

    QTemporaryDir dir;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
};

TEST_P(CountSyncTest, CountsGoIntoTheOpenStockTakingAndOnlyWrittenOnesLeaveTheDevice)
{
    LocalCountTable counts(dir.filePath(u"QVX.db"_s));
    for (int i = 0; i < 3; ++i)
        counts.countPiece(u"S1"_s, u"M1"_s, {}, u"Novak"_s, now, prompt);
    counts.countPiece(u"S1"_s, u"M2"_s, {}, u"Novak"_s, now, prompt);
    handheld::stock::CountSync sync(*device, prompt, counts);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(sync.synchronise(u"S1"_s));

    const QStringList texts = prompt.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0), u"Chcete opravdu synchronizovat pořízenou inventuru do otevřené inventury "
                           "v QVX č.2 ?\r\nPočet položek: 2"_s);
    EXPECT_EQ(texts.at(1), u"Nenašla se položka \"M2\" v inventuře č.2 na skladu \"S1\""_s);
    EXPECT_EQ(texts.at(2), u"Nepodařilo se sesynchronizovat všechny položky!\r\n"
                           "Počet nesesynchronizovaných položek: 1"_s);
    EXPECT_EQ(counted(2), 3);
    EXPECT_EQ(counted(1), 7); // an ended stock-taking is left alone
    // An empty location and note keep the row's own.
    EXPECT_EQ(value(u"SELECT Umisteni FROM InvRd WHERE PorInv = 2"_s).toString(), u"A-1"_s);
    EXPECT_EQ(value(u"SELECT Pozn FROM InvRd WHERE PorInv = 2"_s).toString(), u"stará"_s);
    EXPECT_EQ(value(u"SELECT ZmenaKdo FROM InvRd WHERE PorInv = 2"_s).toString(), u"Novak"_s);
    const auto left = counts.rows();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().kodMat, u"M2"_s);
}

TEST_P(CountSyncTest, ACountTheServerRefusesStaysAndTheOthersAreWrittenInOneCall)
{
    db().exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES ('S3', 'Cizí')"_s);
    db().exec(u"INSERT INTO InvRd (PorInv, Sklad, KodMat, InvStav) VALUES (2, 'S3', 'M2', 1)"_s);
    LocalCountTable counts(dir.filePath(u"QVX.db"_s));
    counts.countPiece(u"S3"_s, u"M2"_s, {}, u"Novak"_s, now, prompt);
    counts.countPiece(u"S1"_s, u"M1"_s, {}, u"Novak"_s, now, prompt);
    handheld::stock::CountSync sync(*device, prompt, counts);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    const int before = device->requestCount();
    EXPECT_TRUE(sync.synchronise(u"S1"_s));
    // The stock-takings, the lock check and the counts.
    EXPECT_EQ(device->requestCount() - before, 3);
    EXPECT_TRUE(prompt.texts().contains(u"M2: Nemáte právo na sklad S3"_s))
        << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(counted(2), 1);
    EXPECT_EQ(value(u"SELECT InvStav FROM InvRd WHERE Sklad = 'S3'"_s).toDouble(), 1);
    const auto left = counts.rows();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().sklad, u"S3"_s);
}

TEST_P(CountSyncTest, NothingIsWrittenWhenTheNewestStockTakingHasEnded)
{
    db().exec(u"UPDATE InvHl SET KdoKon = 'Admin' WHERE PorInv = 2"_s);
    db().exec(u"UPDATE InvHl SET KdoKon = NULL, DatumKonce = NULL WHERE PorInv = 1"_s);
    LocalCountTable counts(dir.filePath(u"QVX.db"_s));
    counts.countPiece(u"S1"_s, u"M1"_s, {}, u"Novak"_s, now, prompt);
    handheld::stock::CountSync sync(*device, prompt, counts);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(sync.synchronise(u"S1"_s));
    EXPECT_EQ(prompt.lastText(), u"Nenašla se otevřená inventura!"_s);
    EXPECT_EQ(counted(1), 7);
    EXPECT_EQ(counts.rows().size(), 1);

    db().exec(u"DELETE FROM InvHl"_s);
    EXPECT_FALSE(sync.synchronise(u"S1"_s));
    EXPECT_EQ(prompt.lastText(), u"Nenašla se žádná inventura!"_s);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(CountSyncTest);
