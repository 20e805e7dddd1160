/*
 * Drives the partner card's register look-up from the screen down to the stored row. Each test
 * writes canned answers into a folder of its own on the test HTTPS server, with the Ares settings
 * pointed at it, and then checks the difference list, the prompt texts and the Partneri row. SetUp
 * has to come before answer(), because it creates the folder and the mark that the URL also
 * carries. lookUp() hands the modal list, or null when none appeared, to the test's callback. One
 * test calls AresClient directly, without a screen.
 */
#include "PartnerFixture.h"
#include "TestServers.h"

#include "core/services/CurlHttpClient.h"
#include "purchasing/partners/AresClient.h"

#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "purchasing/forms/TfrmARES.h"
#include "purchasing/forms/TfrmPartneri.h"
#include "shell/forms/TfrmMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUuid>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// The company-register look-up of the partner card against canned answers
// of the private HTTPS server (scripts/test.sh starts it).
class AresLookupTest : public purchasingtest::PartnerScreenTest
{
protected:
    // GTEST_SKIP and fatal assertions leave only the function they stand in, so a skip or failure
    // in the base SetUp has to be asked for again here. Without that return the settings and the
    // partner row would be written on a half-built fixture.
    void SetUp() override
    {
        server = testsupport::httpServer();
        if (!server)
            GTEST_SKIP() << "no test HTTP server (run through scripts/test.sh)";
        PartnerScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The mark is both the folder under the server's store and the path in RestBase, so a test
        // gets only the answers it wrote itself. A fresh UUID keeps leftovers of earlier runs out
        // of reach.
        mark = u"ares"_s + QUuid::createUuid().toString(QUuid::Id128);
        QDir().mkpath(folder());
        registry->setValue(u"Ares/RestBase"_s,
                           u"https://localhost:%1/%2"_s.arg(server->httpsPort).arg(mark));
        registry->setValue(u"Ares/CaFile"_s, server->certificate);
        insertRow(u"Partneri"_s,
                  {{u"Nazev"_s, u"Alfa"_s},
                   {u"Ulice"_s, u"Dlouhá 5"_s},
                   {u"Mesto"_s, u"Praha"_s},
                   {u"PSC"_s, u"110 00"_s},
                   {u"DIC"_s, u"CZ12345678"_s},
                   {u"ICO"_s, u"12345678"_s}});
    }

    QString folder() const { return server->store + u'/' + mark; }
    // Request 0 writes the file answer, request n the file answer.n, for instance answer.3. The
    // first line of the text is the HTTP status, the rest is the body. QFile closes, and so
    // flushes, when the function returns.
    void answer(const QByteArray &text, int request = 0)
    {
        QFile file(folder() + (request ? u"/answer.%1"_s.arg(request) : u"/answer"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString stored(const QString &field)
    {
        return db()
            .scalar(u"SELECT %1 FROM Partneri WHERE ICO = '12345678'"_s.arg(field))
            .toString();
    }

    // Opens the register from its menu item, stands on the partner and looks it up.
    void lookUp(std::function<void(purchasing::TfrmARES *)> onList)
    {
        openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
            auto &r = *qobject_cast<purchasing::TfrmPartneri *>(&screen);
            auto &partners = module<core::modules::TDM2>().fftPartneri;
            ASSERT_TRUE(partners.locate(u"ICO"_s, {u"12345678"_s}));
            bool listed = false;
            // Registered before HledejARES because a modal list blocks that call until it closes.
            // If no list opens, the handler is still waiting and runs on the register itself; the
            // cast then gives null, so callbacks that expect no list still make their check.
            whenModalShows([&](QWidget &shown) {
                auto *list = qobject_cast<purchasing::TfrmARES *>(&shown);
                listed = list != nullptr;
                onList(list);
            });
            r.HledejARES(u"12345678"_s);
            if (!listed) {
                // The list never showed: the pending check runs on the register.
                QCoreApplication::processEvents();
            }
        });
    }

    static QStringList column(core::data::MemDataset &rows, const QString &field)
    {
        QStringList values;
        rows.first();
        while (!rows.eof()) {
            values << rows[field].asString();
            rows.next();
        }
        return values;
    }

    std::optional<testsupport::HttpServer> server;
    QString mark;
};

// The name has 81 characters, one more than the 80 the test finds stored. The street is spread
// over its name, two numbers and a letter, and town and tax number equal the partner's stored
// ones.
const QByteArray seatInPrague = R"(200
{"ico":"12345678","obchodniJmeno":"Alfa \"Nova\", s.r.o. a spolecnost s velmi dlouhym nazvem, ktery se do pole nevejde",
 "sidlo":{"nazevObce":"Praha","nazevUlice":"Vodičkova","cisloDomovni":681,"cisloOrientacni":18,
 "cisloOrientacniPismeno":"a","psc":11000},"dic":"CZ12345678"})";

TEST_P(AresLookupTest, DifferencesAreListedAndTheUpdateWritesThemCutToTheFields)
{
    answer(seatInPrague);
    lookUp([&](purchasing::TfrmARES *list) {
        ASSERT_TRUE(list);
        // Five rows are listed although town and tax number do not differ; the update button is
        // enabled by the differences in the other three.
        EXPECT_EQ(column(list->rxARES(), u"Pole"_s),
                  (QStringList{u"Název"_s, u"Ulice"_s, u"PSČ"_s, u"Místo (obec)"_s,
                               u"DIČ (plátce DPH)"_s}));
        const QStringList found = column(list->rxARES(), u"ARES"_s);
        EXPECT_EQ(found.value(0).left(22), u"Alfa \"Nova\", s.r.o. a "_s);
        // House number 681, orientation number 18 and letter a are joined to 681/18a. The numeric
        // post code 11000 becomes text without the blank that the stored 110 00 has.
        EXPECT_EQ(found.value(1), u"Vodičkova 681/18a"_s);
        EXPECT_EQ(found.value(2), u"11000"_s);
        EXPECT_TRUE(list->btnRefresh()->isEnabled());
        EXPECT_TRUE(
            list->lVysledek()->text().endsWith(u"Chcete aktualizovat hodnoty v Velmarisu?"_s));
        list->btnRefreshClick();
    });
    EXPECT_EQ(stored(u"Ulice"_s), u"Vodičkova 681/18a"_s);
    EXPECT_EQ(stored(u"PSC"_s), u"11000"_s);
    EXPECT_EQ(stored(u"Nazev"_s).size(), 80);
    EXPECT_TRUE(stored(u"Nazev"_s).startsWith(u"Alfa \"Nova\", s.r.o."_s));
}

TEST_P(AresLookupTest, ControlCharactersGoAndEachValueIsBounded)
{
    // The doubled backslashes leave the escapes to the JSON parser, so the null, line break,
    // direction mark and tab exist only in the decoded name. The street of 100000 letters has to
    // come back cut to 255.
    answer("200\n{\"ico\":\"12345678\",\"obchodniJmeno\":\"Beta\\u0000\\r\\nDruha\\u202e"
           "radka\\t\",\"sidlo\":{\"nazevObce\":\"Praha\",\"nazevUlice\":\""
           + QByteArray(100000, 'U') + "\",\"cisloDomovni\":1,\"psc\":11000},\"dic\":\"CZ1\"}");
    core::services::CurlHttpClient http;
    const purchasing::partners::AresSubject subject =
        purchasing::partners::AresClient(http, purchasing::partners::AresSettings::read(*registry))
            .subject(u"12345678"_s);
    EXPECT_EQ(subject.name, u"BetaDruharadka"_s);
    EXPECT_EQ(subject.seat.streetName, QString(255, u'U'));
}

TEST_P(AresLookupTest, AnErrorAnswerShowsItsCodesAndChangesNothing)
{
    answer(R"(404
{"kod":"NENALEZENO","subKod":"VYSTUP_SUBJEKT_NENALEZEN","popis":"Subjekt nenalezen"})");
    lookUp([](purchasing::TfrmARES *list) { EXPECT_FALSE(list); });
    EXPECT_EQ(prompt.lastText(),
              u"Chyba výpisu : CZ IČO \"12345678\" nenalezeno!\r\n\r\n"
              u"Kód chyby : NENALEZENO\r\nSubKód chyby : VYSTUP_SUBJEKT_NENALEZEN"_s);
    EXPECT_EQ(stored(u"Nazev"_s), u"Alfa"_s);
}

TEST_P(AresLookupTest, ASlowAnswerEndsInTheErrorBox)
{
    // One second of timeout against a delay of three ends the request before the answer arrives.
    // With no error body to read, both codes in the message stay blank. The delay file is closed
    // before the look-up so that its content is written by then.
    registry->setValue(u"Ares/TimeoutSeconds"_s, 1);
    QFile delay(folder() + u"/delay"_s);
    ASSERT_TRUE(delay.open(QIODevice::WriteOnly));
    delay.write("3");
    delay.close();
    answer(seatInPrague);
    lookUp([](purchasing::TfrmARES *list) { EXPECT_FALSE(list); });
    EXPECT_EQ(prompt.lastText(),
              u"Chyba výpisu : CZ IČO \"12345678\" nenalezeno!\r\n\r\n"
              u"Kód chyby : \r\nSubKód chyby : "_s);
    EXPECT_EQ(stored(u"Ulice"_s), u"Dlouhá 5"_s);
}

TEST_P(AresLookupTest, EqualValuesLeaveNothingToUpdate)
{
    // The answer has a house number but no street name, and the stored street is a blank and 7;
    // the two must count as equal. So must a NULL tax number and an answer without one.
    db().exec(u"UPDATE Partneri SET Nazev = 'Beta', Ulice = ' 7', PSC = '60200', Mesto = 'Brno', "
              u"DIC = NULL"_s);
    answer(R"(200
{"obchodniJmeno":"Beta","sidlo":{"nazevObce":"Brno","cisloDomovni":7,"psc":60200}})");
    lookUp([](purchasing::TfrmARES *list) {
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->btnRefresh()->isEnabled());
        EXPECT_TRUE(
            list->lVysledek()->text().endsWith(u"Všechny údaje v Velmarisu jsou aktuální."_s));
    });
}

TEST_P(AresLookupTest, ASeatInAnotherTownOffersTheOfficeInTheStoredOne)
{
    db().exec(u"UPDATE Partneri SET Mesto = 'Brno'"_s);
    // Answered No: no list, nothing changed.
    answer(seatInPrague, 1);
    // The answer numbers count requests over the whole test. No ends the first look-up after
    // request 1, so the second look-up takes answer 2 for the seat and answer 3 for the offices.
    prompt.queueAnswer(Answer::No);
    lookUp([](purchasing::TfrmARES *list) { EXPECT_FALSE(list); });
    EXPECT_TRUE(prompt.lastText().startsWith(
        u"V Obchodním rejstříku nenalezena adresa sídla ve městě Brno."_s));

    // Answered Yes: the office in Brno replaces street, post code and town.
    answer(seatInPrague, 2);
    // Ostrava stands first and has to be passed over; BRNO matches the stored Brno although the
    // case differs.
    answer(R"(200
{"zaznamy":[{"zivnosti":[{"provozovny":[
 {"sidloProvozovny":{"nazevObce":"Ostrava","nazevUlice":"Nádražní","cisloDomovni":1,"psc":70200}},
 {"sidloProvozovny":{"nazevObce":"BRNO","nazevUlice":"Kounicova","cisloDomovni":10,"cisloOrientacni":3,"psc":60200}}
]}]}]})",
           3);
    prompt.queueAnswer(Answer::Yes);
    lookUp([](purchasing::TfrmARES *list) {
        ASSERT_TRUE(list);
        const QStringList found = column(list->rxARES(), u"ARES"_s);
        EXPECT_EQ(found.value(1), u"Kounicova 10/3"_s);
        EXPECT_EQ(found.value(2), u"60200"_s);
        EXPECT_EQ(found.value(3), u"BRNO"_s);
        // The office entry has no tax number, so this one still comes from the seat answer.
        EXPECT_EQ(found.value(4), u"CZ12345678"_s);
    });
    QFile third(folder() + u"/000003.req"_s);
    ASSERT_TRUE(third.open(QIODevice::ReadOnly));
    EXPECT_TRUE(third.readLine().contains(
        "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-rzp/12345678"));
}

VELMARIS_INSTANTIATE_BACKENDS(AresLookupTest);

} // namespace
