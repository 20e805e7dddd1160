#include "StockDatabase.h"

#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMsklad.h"
#include "stock/IssueDocument.h"
#include "stock/IssueFix.h"
#include "stock/LineFind.h"
#include "stock/ReaderImport.h"
#include "stock/ScannerInput.h"
#include "stock/StockPosting.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stock::IssueFix;

namespace {

class IssueFixTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        makeModules();
        sklad = &modules->get<core::modules::TDMsklad>();
        hooks.marker = [this](bool on) { markers.append(on); };
        hooks.stockReport = [this](const QList<stock::IssueLine> &) { ++reports; };
        hooks.printFixed = [this](qint64 number) { printed.append(number); };
        hooks.sendUnderLimit = [this](const QString &to, qint64 number, const QStringList &lines) {
            mails.append(to + u'|' + QString::number(number) + u'|' + lines.join(u';'));
        };
    }

    bool fix(qint64 temporary)
    {
        stock::StockPosting posting(db(), clock);
        IssueFix fix(db(), prompt, *sklad, posting, hooks);
        return fix.BitBtn5Click(temporary, 5, u"NOVAK"_s);
    }
    int counter() { return value(u"SELECT CisSkladDokl FROM Param"_s).toInt(); }

    core::modules::TDMsklad *sklad = nullptr;
    IssueFix::Hooks hooks;
    QList<bool> markers;
    int reports = 0;
    QList<qint64> printed;
    QStringList mails;
};

struct RefusalCase
{
    const char *name;
    QList<std::tuple<QString, double, Money>> lines;
    bool negativeAllowed;
    QList<Prompt::Answer> answers;
    QStringList expected; // the texts shown, in order
};

TEST_P(IssueFixTest, ChecksRefuseWithTheirMessagesAndLeaveTheDocumentUnfixed)
{
    const Money price = Money::fromWhole(12);
    const RefusalCase cases[] = {
        {"two lines of one material over stock",
         {{u"LOZ"_s, 20, price}, {u"LOZ"_s, 15, price}},
         false,
         {Prompt::Answer::Yes},
         {u"Chcete opravdu zafixovat?"_s,
          u"Položka výdejky se po zafixování dostane do záporného stavu!"_s, u"LOZ  -5"_s,
          u"Opravte a zafixujte znovu."_s}},
        {"a material not in the store",
         {{u"SRB"_s, 1, price}},
         false,
         {Prompt::Answer::Yes},
         {u"Chcete opravdu zafixovat?"_s,
          u"Položka výdejky : SRB Šroub\n\rnení na tomto skladu!"_s}},
        {"negative stock allowed but refused",
         {{u"SRB"_s, 1, price}},
         true,
         {Prompt::Answer::Yes, Prompt::Answer::No},
         {u"Chcete opravdu zafixovat?"_s,
          u"Položka výdejky se po zafixování dostane do záporného stavu!"_s,
          u"Chcete zafixovat s mínusovými stavy?"_s, u"Opravte a zafixujte znovu."_s}},
        {"a zero quantity",
         {{u"LOZ"_s, 0, price}},
         false,
         {},
         {u"Nulové množství! Nelze zafixovat."_s}},
        {"no lines", {}, false, {}, {u"Doklad není vyplněn! Nelze zafixovat."_s}},
        {"not confirmed",
         {{u"LOZ"_s, 1, price}},
         false,
         {Prompt::Answer::No},
         {u"Chcete opravdu zafixovat?"_s}},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        setParam(u"PovolMinusStav"_s, c.negativeAllowed);
        db().exec(u"DELETE FROM SklDokR"_s);
        db().exec(u"DELETE FROM SklDokH"_s);
        const qint64 temporary = addIssue(c.lines);
        prompt.clear();
        for (Prompt::Answer answer : c.answers)
            prompt.queueAnswer(answer);
        EXPECT_FALSE(fix(temporary));
        EXPECT_EQ(prompt.texts(), c.expected);
        EXPECT_EQ(counter(), 500);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {temporary}).toInt(), 1);
    }
    EXPECT_TRUE(markers.isEmpty()) << "a refused check set the marker";
}

TEST_P(IssueFixTest, YesToNegativeStockSparesLaterLinesTheQuestionButNotTheLocationCheck)
{
    setParam(u"PovolMinusStav"_s, true);
    setParam(u"SledSkladLokace"_s, true);
    insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, u"A1"_s}});
    const qint64 temporary = addIssue({{u"SRB"_s, 1, Money::fromWhole(2)},
                                       {u"SRB"_s, 2, Money::fromWhole(2)},
                                       {u"LOZ"_s, 1, Money::fromWhole(12)}});
    db().exec(u"UPDATE SklDokR SET Umisteni = 'A1'"_s);
    db().exec(u"UPDATE SklDokR SET Umisteni = 'B9' WHERE KodPol = 'LOZ'"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_FALSE(fix(temporary));
    EXPECT_EQ(prompt.texts(),
              QStringList({u"Chcete opravdu zafixovat?"_s,
                           u"Položka výdejky se po zafixování dostane do záporného stavu!"_s,
                           u"SRB  -3"_s, u"Chcete zafixovat s mínusovými stavy?"_s,
                           u"01 [B9] Neexistující skladové umístění! Nelze zafixovat."_s}));

    db().exec(u"UPDATE SklDokR SET Umisteni = 'A1'"_s);
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(fix(temporary));
    EXPECT_EQ(counter(), 501);
    EXPECT_EQ(markers, QList<bool>({true}));
}

TEST_P(IssueFixTest, AFixedIssueOffersItsPrintAndMailsItsUnderLimitMaterials)
{
    db().exec(u"UPDATE CisSklad SET Mail = 'a@x.cz,b@y.cz' WHERE Cislo = '01'"_s);
    db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 5"_s, {true});
    const qint64 temporary = addIssue({{u"LOZ"_s, 6, Money::fromWhole(12)}});
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    auto job = sklad->issueFromJob();
    EXPECT_TRUE(fix(temporary));
    EXPECT_TRUE(sklad->VydejkaZeZakazkyZafixovana);
    EXPECT_EQ(prompt.texts().value(1), u"Chcete vytisknout zafixovaný doklad?\r\n[500]"_s);
    EXPECT_EQ(printed, QList<qint64>({500}));
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails.first().startsWith(u"a@x.cz,b@y.cz|500|LOZ - Ložisko (B-6204) : 44"_s))
        << mails.first().toStdString();
}

TEST_P(IssueFixTest, FailuresAfterTheCommitLeaveTheDocumentFixedAndSaySo)
{
    db().exec(u"UPDATE CisSklad SET Mail = 'a@x.cz' WHERE Cislo = '01'"_s);
    db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 5"_s, {true});
    hooks.printFixed = [](qint64) { throw std::runtime_error("no printer"); };
    hooks.sendUnderLimit = [](const QString &, qint64, const QStringList &) {
        throw std::runtime_error("Sending mail error: refused");
    };
    const qint64 temporary = addIssue({{u"LOZ"_s, 6, Money::fromWhole(12)}});
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(fix(temporary));
    const QStringList shown = prompt.texts();
    EXPECT_TRUE(shown.contains(u"Doklad 500 je zafixován; tisk se nezdařil: no printer"_s));
    EXPECT_TRUE(shown.contains(
        u"Doklad 500 je zafixován; mail se nezdařil: Sending mail error: refused"_s));
    EXPECT_EQ(counter(), 501);
    EXPECT_EQ(value(u"SELECT Zapsal FROM SklDokH WHERE CDokl = 500"_s).toString(), u"NOVAK"_s);
}

TEST_P(IssueFixTest, WithoutQuestionsNothingIsAskedAndNothingPrinted)
{
    db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 5"_s, {true});
    auto quiet = sklad->fixWithoutQuestions();
    EXPECT_TRUE(fix(addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}})));
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(printed.isEmpty());
}

TEST_P(IssueFixTest, ARunningTransactionOrAFailedPostingLeavesItUnfixedAndClearsTheMarker)
{
    const qint64 temporary = addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}});
    {
        core::db::SaveScope other(db());
        prompt.queueAnswer(Prompt::Answer::Yes);
        EXPECT_FALSE(fix(temporary));
        EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    }
    EXPECT_EQ(markers, QList<bool>({true, false}));
    markers.clear();

    db().exec(u"UPDATE SklDokR SET Sklad = '03'"_s);
    db().exec(
        u"INSERT INTO SklDokR (CDokl, Zn, Sklad, KodPol, Vydej, Por) VALUES (?, 'V', '01', 'LOZ', 1, 2)"_s,
        {temporary});
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_FALSE(fix(temporary));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba při fixaci! Zkuste znovu. [3]\r\n"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(markers, QList<bool>({true, false}));
    EXPECT_EQ(counter(), 500);
}

TEST_P(IssueFixTest, TheGuardStopsTheFixBeforeTheMarker)
{
    hooks.fixingElsewhere = [] { return true; };
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_FALSE(fix(addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}})));
    EXPECT_TRUE(markers.isEmpty());
    EXPECT_EQ(counter(), 500);
}

TEST_P(IssueFixTest, TheReaderFileFillsTheLinesOfTheStoresMaterialsAndIsDeleted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ctecka.csv"_s);
    const auto write = [&path](const QByteArray &content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    stock::IssueDocument document(*sklad, prompt, clock);
    document.start(u"01"_s, 5, u"V1"_s);
    const stock::ReaderImport::Settings settings{.path = path};

    write("kod;mnozstvi\r\nLOZ;2,5\r\nXXX;1\r\nSRB;1\r\n");
    EXPECT_EQ(stock::ReaderImport(*sklad, prompt, &listing).run(settings), 1);
    EXPECT_EQ(
        listing.lines(),
        QStringList({u"Kód materiálu : XXX nenalezen!"_s, u"Kód materiálu : SRB nenalezen!"_s}));
    EXPECT_EQ(value(u"SELECT Por FROM SklDokR WHERE KodPol = 'LOZ'"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(value(u"SELECT Vydej FROM SklDokR WHERE KodPol = 'LOZ'"_s).toDouble(), 2.5);
    EXPECT_EQ(money(u"SELECT CenaMJ FROM SklDokR WHERE KodPol = 'LOZ'"_s), Money::fromWhole(12));
    EXPECT_TRUE(QFile::exists(path)) << "a file with refused codes stays";

    listing.clear();
    db().exec(u"DELETE FROM SklDokR"_s);
    write("kod;mnozstvi\nLOZ;1\n");
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(stock::ReaderImport(*sklad, prompt, &listing).run(settings), 1);
    EXPECT_EQ(prompt.texts(),
              QStringList({u"Import z čtečky proběhl v pořádku."_s,
                           u"Chcete vymazat soubor "_s + path + u" ?"_s}));
    EXPECT_FALSE(QFile::exists(path));

    prompt.clear();
    EXPECT_EQ(stock::ReaderImport(*sklad, prompt, &listing).run(settings), -1);
    EXPECT_EQ(prompt.lastText(), u"Soubor "_s + path + u" nenalezen!"_s);
}

TEST_P(IssueFixTest, EachScannedCodeAddsOneUnitOfItsMaterial)
{
    stock::IssueDocument document(*sklad, prompt, clock);
    document.start(u"01"_s, 5, u"V1"_s);
    core::data::TableDataset &lines = sklad->fftSklDokR;
    stock::ScannerInput scanner(lines, u"Vydej"_s);
    EXPECT_EQ(stock::ScannerInput::codeOf(u" LOZ\r\n"_s), u"LOZ"_s);
    EXPECT_FALSE(scanner.scan(u"LO"_s)) << "an incomplete code waits for more keys";
    EXPECT_FALSE(scanner.scan(u"loz"_s)) << "codes are compared exactly";
    EXPECT_TRUE(scanner.scan(u"LOZ\r"_s));
    EXPECT_TRUE(scanner.scan(u"SRB\r"_s));
    EXPECT_TRUE(scanner.scan(u"LOZ\r"_s));
    EXPECT_DOUBLE_EQ(value(u"SELECT Vydej FROM SklDokR WHERE KodPol = 'LOZ'"_s).toDouble(), 2);
    EXPECT_DOUBLE_EQ(value(u"SELECT Vydej FROM SklDokR WHERE KodPol = 'SRB'"_s).toDouble(), 1);
    // A line typed with its quantity first takes the scanned code.
    lines.append();
    lines[u"Vydej"_s] = 5.0;
    EXPECT_TRUE(scanner.scan(u"LOZ"_s));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE KodPol = 'LOZ'"_s).toInt(), 2);
    EXPECT_TRUE(stock::ScannerInput::ends(Qt::Key_A, false));
    EXPECT_FALSE(stock::ScannerInput::ends(Qt::Key_A, true));
    EXPECT_TRUE(stock::ScannerInput::ends(Qt::Key_Return, true));
}

TEST_P(IssueFixTest, FindGoesFromLineToLineByTheBeginningOfAValue)
{
    stock::IssueDocument document(*sklad, prompt, clock);
    document.start(u"01"_s, 5, u"V1"_s);
    stock::ScannerInput scanner(sklad->fftSklDokR, u"Vydej"_s);
    for (const QString &code : {u"LOZ"_s, u"SRB"_s, u"LOZ"_s})
        scanner.scan(code);
    db().exec(u"INSERT INTO SklDokR (CDokl, Zn, Sklad, KodPol, Vydej, Por, Dim1) "
              "VALUES (?, 'V', '01', 'SRB', 1, 9, 'lozisko')"_s,
              {document.number()});
    sklad->fftSklDokR.refresh();
    stock::LineFind find(sklad->fftSklDokR, {u"KodPol"_s, u"Dim1"_s}, prompt);
    const int first = find.find(u"lo"_s, -1);
    EXPECT_EQ(sklad->fftSklDokR[u"KodPol"_s].asString(), u"LOZ"_s);
    const int second = find.find(u"lo"_s, first);
    EXPECT_GT(second, first);
    EXPECT_EQ(sklad->fftSklDokR[u"Dim1"_s].asString(), u"lozisko"_s);
    EXPECT_EQ(find.find(u"lo"_s, second), -1);
    EXPECT_EQ(sklad->fftSklDokR.recNo(), second) << "back where the search started";
    prompt.queueInput(u"sr"_s);
    prompt.queueInput(u"sr"_s);
    prompt.queueInput(u"sr"_s);
    find.run();
    EXPECT_EQ(prompt.lastText(), u"Hledaný text nebyl nalezen."_s);
}

VELMARIS_INSTANTIATE_BACKENDS(IssueFixTest);

} // namespace
