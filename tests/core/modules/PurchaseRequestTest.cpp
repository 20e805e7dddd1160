/*
 * Checks who may change a purchase request, what a new one contains and how its header and rows
 * influence each other. Requests are mostly inserted straight into the tables, then opened through
 * openRequest, which positions the header before loading the rows. The tests act as different
 * users, and refusals show up as Abort with a text on the prompt. Header values flow down into new
 * rows, while the ordered state of the rows flows up into the header. A fixed clock makes the
 * expected dates exact.
 */
#include "PurchasingFixture.h"

#include "core/data/Abort.h"
#include "core/modules/tdmobj/RequestNotice.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// Adds helpers that write requests and materials directly to the tables, so a test can start from
// states such as processed or finished without going through the rules that lead there.
class PurchaseRequestTest : public modulestest::PurchasingTest
{
protected:
    // A stored request by Jan Novák (user 5) with the given columns.
    int addRequest(const QVariantMap &values = {})
    {
        // Given values replace these defaults, and an empty QVariant stores NULL. That is how the
        // cases make an older request that knows its author only by name.
        QVariantMap row{{u"KdoVyst"_s, u"Jan Novák"_s}, {u"KdoVystKodUis"_s, 5}};
        row.insert(values);
        insertRow(u"PozadH"_s, row);
        return scalar(u"SELECT MAX(CisPozad) FROM PozadH"_s).toInt();
    }

    // Note the order of the numbers: maximum, minimum, then stock. The tests depend on maximum and
    // stock for the proposed quantity.
    void addMaterial(const QString &code, double maximum, double minimum, double stock)
    {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, QString(u"Materiál "_s + code)},
                   {u"Jednotka"_s, u"kg"_s},
                   {u"MaxLimit"_s, maximum},
                   {u"MinLimit"_s, minimum},
                   {u"Mnozstvi"_s, stock}});
    }

    // Makes the given request current and returns the header dataset. An open dataset is refreshed
    // because requests are inserted past it. The rows are loaded last, once the header stands on
    // the right request.
    core::data::TableDataset &openRequest(int request)
    {
        auto &headers = dm->fftPozadH;
        headers.isActive() ? headers.refresh() : headers.open();
        // A function that returns a value cannot use ASSERT, so a missing request is recorded here
        // and the caller still carries on.
        EXPECT_TRUE(headers.locate(u"CisPozad"_s, {request}));
        dm->fftPozadR.isActive() ? dm->fftPozadR.refresh() : dm->fftPozadR.open();
        return headers;
    }
};

TEST_P(PurchaseRequestTest, WhoMayChangeARequestInWhichState)
{
    const QString notAuthor = u"Nelze! Požadavek jste nevystavil."_s;
    const QString finished = u"Nelze! Požadavek je ukončen."_s;
    const QString noRight = u"Nelze! Nemáte právo editace Požadavku."_s;
    struct Case
    {
        const char *what;
        QVariantMap request;
        int user;
        QString refusal; // empty: allowed
    };
    // A new request belongs to its author alone, and the editing right of user 6 does not help.
    // The author is matched by user code, or by name where the code is NULL. Once a request is
    // processed or partly ordered, the right decides instead, so user 6 may edit it without being
    // the author. A finished request is closed even to an author with the right.
    const Case cases[] = {
        {"author of a new request", {}, 5, {}},
        {"another user with the right, new request", {}, 6, notAuthor},
        {"author found by name in an older request", {{u"KdoVystKodUis"_s, QVariant()}}, 5, {}},
        {"older request, another user", {{u"KdoVystKodUis"_s, QVariant()}}, 6, notAuthor},
        {"author without a full name, by code",
         {{u"KdoVyst"_s, u"PAVEL"_s}, {u"KdoVystKodUis"_s, 7}},
         7,
         {}},
        {"processed, right", {{u"Zpracovano"_s, true}}, 6, {}},
        {"processed, no right", {{u"Zpracovano"_s, true}}, 7, noRight},
        {"ordered in part, no right", {{u"Objednano"_s, true}}, 7, noRight},
        {"finished, author with the right", {{u"JeUkonceno"_s, true}}, 5, finished},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Texts of the previous case must not be taken for the refusal expected in this one.
        prompt.clear();
        const int request = addRequest(c.request);
        logIn(c.user);
        auto &header = openRequest(request);
        if (c.refusal.isEmpty()) {
            EXPECT_NO_THROW(header.edit());
            // The header edit has to end before the rows are tried on their own.
            header.cancel();
            EXPECT_NO_THROW(dm->fftPozadR.append());
            dm->fftPozadR.cancel();
        } else {
            EXPECT_THROW(header.edit(), core::data::Abort);
            EXPECT_EQ(prompt.lastText(), c.refusal);
            // The rows follow the state of their header: whoever may not edit the request may not
            // add to it either.
            EXPECT_THROW(dm->fftPozadR.append(), core::data::Abort);
            // Without clearing, the text left by the refused edit would satisfy the check after
            // remove.
            prompt.clear();
            EXPECT_THROW(header.remove(), core::data::Abort);
            EXPECT_EQ(prompt.lastText(), c.refusal); // refused before the question
        }
    }

    // The screens' own edit of a finished header passes; its rows stay shut.
    const int request = addRequest({{u"JeUkonceno"_s, true}});
    logIn(5);
    auto &header = openRequest(request);
    {
        // The permission lasts as long as this object lives, so it needs a name; an unnamed
        // temporary would end at the semicolon. It opens the header only, and after the closing
        // brace the usual refusal is back.
        const auto bypass = dm->editRequestFromCode();
        header.edit();
        header[u"Zkratka"_s] = u"hotovo"_s;
        header.post();
        EXPECT_THROW(dm->fftPozadR.append(), core::data::Abort);
    }
    EXPECT_THROW(header.edit(), core::data::Abort);
    EXPECT_EQ(scalar(u"SELECT Zkratka FROM PozadH WHERE CisPozad = ?"_s, {request}).toString(),
              u"hotovo"_s);

    // Only Yes deletes.
    const int own = addRequest();
    // The returned reference can be ignored, because header already refers to the same dataset,
    // now standing on the new request.
    openRequest(own);
    for (auto answer : {core::Prompt::Answer::Cancel, core::Prompt::Answer::No}) {
        prompt.queueAnswer(answer);
        EXPECT_THROW(header.remove(), core::data::Abort);
    }
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    header.remove();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PozadH WHERE CisPozad = ?"_s, {own}).toInt(), 0);
}

TEST_P(PurchaseRequestTest, NewRequestDefaultsMachineCheckAndNotice)
{
    // The notice is written only if this setting names the running installation. The later change
    // to K2 turns it off.
    settings.setValue(u"Purchasing/NewRequestNoticeInstallation"_s, u"k1"_s);
    auto &header = dm->fftPozadH;
    header.open();
    header.append();
    // The issue date is stored without a time of day.
    EXPECT_EQ(header[u"DatVyst"_s].asDateTime(), QDateTime(QDate(2024, 3, 26), QTime(0, 0)));
    EXPECT_EQ(header[u"KdoVyst"_s].asString(), u"Jan Novák"_s);
    EXPECT_EQ(header[u"KdoVystKodUis"_s].asInt(), 5);
    header[u"TypObj"_s] = u"OPR"_s;
    header[u"Zkratka"_s] = u"Ložiska"_s;
    // Missing entries are reported one at a time, the machine before the type of operation. The
    // row stays open after each refusal, so the missing value can be added and the post repeated.
    // The second request below has no TypObj and is stored without either.
    EXPECT_THROW(header.post(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Zadejte Stroj!"_s);
    header[u"EvidCislo"_s] = u"L-1"_s;
    EXPECT_THROW(header.post(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Zadejte Typ operace!"_s);
    header[u"TypOperace"_s] = u"S1"_s;
    header.post();

    // One notice with one delivery, for the insert only.
    header.edit();
    // The changed text makes a wrong notice visible: the stored message must still end with the
    // description given at the insert.
    header[u"Zkratka"_s] = u"Ložiska 6204"_s;
    header.post();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Message"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT MsgObject FROM Message"_s).toString(),
              u"upozornění na nový požadavek"_s);
    EXPECT_EQ(scalar(u"SELECT MsgAut FROM Message"_s).toInt(), 5);
    EXPECT_TRUE(scalar(u"SELECT MsgText FROM Message"_s)
                    .toString()
                    .startsWith(u"Nový požadavek\r\nVystavil: Jan Novák\r\nKdy: "_s));
    EXPECT_TRUE(
        scalar(u"SELECT MsgText FROM Message"_s).toString().endsWith(u"Zkratka popisu: Ložiska"_s));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MsgTarget"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT MsgRcp FROM MsgTarget"_s).toInt(), 51);
    EXPECT_EQ(scalar(u"SELECT MsgAut FROM MsgTarget"_s).toString(), u"QVX"_s);
    EXPECT_EQ(scalar(u"SELECT MsgUIS FROM MsgTarget"_s).toInt(), 5);
    // The delivery must point to the message just written and not merely exist.
    EXPECT_EQ(scalar(u"SELECT MsgID FROM MsgTarget"_s), scalar(u"SELECT MsgID FROM Message"_s));

    // Another installation writes none; the Slovak one its own text.
    settings.setValue(u"Purchasing/NewRequestNoticeInstallation"_s, u"K2"_s);
    header.append();
    header.post();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Message"_s).toInt(), 1);
    // The Slovak text is composed directly, so no Slovak installation has to be set up for it.
    const auto slovak = tdmobj::RequestNotice::compose(true, u"Jan"_s, clock.now(), u"X"_s);
    EXPECT_EQ(slovak.subject, u"upozornenie na novú požiadavku"_s);
    EXPECT_TRUE(slovak.body.startsWith(u"Nová požiadavka\r\nKto: Jan\r\nKedy: "_s));
}

TEST_P(PurchaseRequestTest, RowsNumberTakeHeaderStatesAndChooseMaterial)
{
    // M1 has a maximum of 10 and a stock of 3, so choosing it proposes 7. M2 has no maximum and
    // therefore proposes nothing.
    addMaterial(u"M1"_s, 10, 2, 3);
    addMaterial(u"M2"_s, 0, 0, 3);
    insertRow(u"DokumentyMat"_s,
              {{u"KodMat"_s, u"M1"_s},
               {u"FileName"_s, u"vykres.pdf"_s},
               {u"FilePopis"_s, u"Výkres"_s},
               {u"FilePath"_s, u"/dok/"_s}});
    const QDateTime ordered(QDate(2024, 3, 20), QTime(0, 0));
    // The request already has a delivery date and an ordered state with its own date, so that each
    // new row can be checked for taking them over.
    const int request = addRequest(
        {{u"Termin"_s, QDate(2024, 4, 30)}, {u"Objednano"_s, true}, {u"ObjednanoDate"_s, ordered}});
    openRequest(request);
    auto &rows = dm->fftPozadR;
    for (int i = 0; i < 3; ++i) {
        rows.append();
        // Free text with this prefix is accepted although the catalogue has no such code, whereas
        // an unknown code without it is refused below.
        rows[u"KodMat"_s] = u"TXT-volny text"_s;
        rows.post();
    }
    EXPECT_EQ(rows[u"Termin"_s].asDate(), QDate(2024, 4, 30));
    EXPECT_TRUE(rows[u"Objednano"_s].asBool());
    EXPECT_EQ(rows[u"ObjednanoDate"_s].asDateTime(), ordered);
    EXPECT_FALSE(rows[u"POBJvystaveno"_s].asBool());
    EXPECT_TRUE(rows[u"NazevMat"_s].isNull()); // free text: nothing looked up
    // Rows 1, 2 and 3 exist and 2 is deleted. The next row gets 4, so numbering goes on from the
    // highest number and not from the count, which would give 3 a second time.
    ASSERT_TRUE(rows.locate(u"Por"_s, {2}));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    rows.remove();
    rows.append();
    EXPECT_EQ(rows[u"Por"_s].asInt(), 4);

    rows[u"KodMat"_s] = u"M1"_s;
    EXPECT_EQ(rows[u"NazevMat"_s].asString(), u"Materiál M1"_s);
    EXPECT_EQ(rows[u"Jednotka"_s].asString(), u"kg"_s);
    EXPECT_DOUBLE_EQ(rows[u"Mnozstvi"_s].asFloat(), 7.0);
    rows.post();
    EXPECT_EQ(rows[u"NazevMatLookUp"_s].asString(), u"Materiál M1"_s);
    rows.append();
    // The quantity is entered before the material, because the point is that choosing M2 must not
    // overwrite it.
    rows[u"Mnozstvi"_s] = 2.0;
    rows[u"KodMat"_s] = u"M2"_s;
    EXPECT_DOUBLE_EQ(rows[u"Mnozstvi"_s].asFloat(), 2.0); // no maximum: kept
    rows.post();
    rows.append();
    rows[u"KodMat"_s] = u"M1"_s;
    rows.post();
    // M1 has been used in two rows, yet its document is attached to the request once.
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM DokumentyPozad WHERE CisPozad = ?"_s, {request}).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT FilePopis FROM DokumentyPozad"_s).toString(), u"Výkres"_s);

    prompt.clear();
    rows.append();
    EXPECT_THROW(rows[u"KodMat"_s] = u"NEZNAMY"_s, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku."_s);
    // The refused code ends the whole append, unlike a refused post of a header, which leaves the
    // row open.
    EXPECT_FALSE(rows.isEditing());
    // Three text rows less the deleted one, plus two of M1 and one of M2, make five; the refused
    // row adds nothing.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PozadR WHERE CisPozad = ?"_s, {request}).toInt(), 5);
}

TEST_P(PurchaseRequestTest, RowStatesRollUpIntoTheHeader)
{
    addMaterial(u"A"_s, 0, 0, 0);
    addMaterial(u"B"_s, 0, 0, 0);
    const int request = addRequest();
    for (const auto &[por, material] : {std::pair{1, u"A"_s}, {2, u"B"_s}})
        insertRow(u"PozadR"_s,
                  {{u"CisPozad"_s, request},
                   {u"Por"_s, por},
                   {u"KodMat"_s, material},
                   {u"Mnozstvi"_s, 1.0}});
    auto &header = openRequest(request);
    auto &rows = dm->fftPozadR;
    // Changes the flag the way a user would. Setting it may already store the row, so the post
    // follows only if the row is still being edited.
    const auto setOrdered = [&](int por, bool on) {
        ASSERT_TRUE(rows.locate(u"Por"_s, {por}));
        rows.edit();
        rows[u"Objednano"_s] = on;
        if (rows.isEditing())
            rows.post();
    };
    // Reads from the table, so the checks see what was stored and not what the dataset shows.
    const auto stored = [&](const QString &sql) { return scalar(sql, {request}); };

    // A row without material gets no date and rolls nothing up.
    rows.append();
    rows[u"Objednano"_s] = true;
    EXPECT_TRUE(rows[u"ObjednanoDate"_s].isNull());
    // Still being edited means that the assignment stored nothing on its own here.
    EXPECT_TRUE(rows.isEditing());
    rows.cancel();

    setOrdered(1, true);
    EXPECT_EQ(stored(u"SELECT ObjednanoDate FROM PozadR WHERE CisPozad = ? AND Por = 1"_s)
                  .toDateTime()
                  .date(),
              QDate(2024, 3, 26));
    // One row of two is ordered, which is not enough for the header.
    EXPECT_FALSE(stored(u"SELECT Objednano FROM PozadH WHERE CisPozad = ?"_s).toBool());
    prompt.clear();
    // Moving the clock by two days tells the dates apart: row 1 keeps 26 March, and the header
    // must get the 28th, the day its last row was ordered, again without the time.
    clock.set(QDateTime(QDate(2024, 3, 28), QTime(10, 0)));
    setOrdered(2, true);
    EXPECT_TRUE(header[u"Objednano"_s].asBool());
    EXPECT_EQ(header[u"ObjednanoDate"_s].asDateTime(), QDateTime(QDate(2024, 3, 28), QTime(0, 0)));
    // Asserted before the text is read: exactly one message must announce the change in the
    // header.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Změna \"Objednáno\" v hlavičce - "_s));

    // Switching a row off clears its date and leaves the header.
    prompt.clear();
    // The roll-up works in one direction only. The row loses its date, but the header stays
    // ordered and no message appears.
    setOrdered(2, false);
    EXPECT_TRUE(
        stored(u"SELECT ObjednanoDate FROM PozadR WHERE CisPozad = ? AND Por = 2"_s).isNull());
    EXPECT_TRUE(stored(u"SELECT Objednano FROM PozadH WHERE CisPozad = ?"_s).toBool());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

} // namespace

// Without this instantiation the TEST_P bodies above would not run on any backend.
VELMARIS_INSTANTIATE_BACKENDS(PurchaseRequestTest);
