/*
 * Pins the order in which a dataset calls its handlers during insert, edit, post and delete, and
 * what is left when one of them refuses. A data module over the Stroj table appends marks to its
 * log from those handlers; the tests drive the dataset, then fetch and empty the log with take(),
 * so a compared list holds only what happened since the previous take(). Other tests read the
 * messages kept by the scripted prompt and the stored rows, to show that a refused or failed post
 * leaves the record open for correction.
 */
#include "DatasetTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Guards.h"
#include "core/data/PostErrorHandler.h"
#include "core/data/TableDataset.h"
#include "core/db/TextChybyDB.h"
#include "core/db/Transaction.h"

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

// A data module with one table whose every handler records itself.
class TDMfixture : public DataModule
{
public:
    explicit TDMfixture(DataModules &modules)
        : DataModule(modules)
    {
        // These two values name the record at the end of a post error message, as in "S1 Bruska".
        fftStroj.setIdentificationFields(u"Kod;Nazev"_s);
        fftStroj.addCalculatedField(u"NazevCalc"_s, FieldType::String, 40);
        auto &e = fftStroj.events;
        e.beforeInsert += [this](Dataset &) { log << u"beforeInsert"_s; };
        e.onNewRecord += [this](Dataset &d) {
            log << u"onNewRecord"_s;
            // Assigned through the field, so the validate and change handlers of Nazev run as well
            // and leave their marks between onNewRecord and afterInsert.
            d[u"Nazev"_s] = u"nový"_s;
        };
        e.afterInsert += [this](Dataset &) { log << u"afterInsert"_s; };
        e.beforeEdit += [this](Dataset &) { log << u"beforeEdit"_s; };
        // A null name stops the post before anything is written: refuse() shows the warning and
        // throws Abort.
        e.beforePost += [this](Dataset &d) {
            log << u"beforePost"_s;
            if (d[u"Nazev"_s].isNull())
                refuse(context().prompt, u"Vyplňte název!"_s);
        };
        e.afterPost += [this](Dataset &) { log << u"afterPost"_s; };
        e.beforeDelete += [this](Dataset &) { log << u"beforeDelete"_s; };
        e.afterDelete += [this](Dataset &) { log << u"afterDelete"_s; };
        e.onCalcFields += [this](Dataset &d) {
            log << u"calc"_s;
            d[u"NazevCalc"_s] = d[u"Kod"_s].asString() + u'/' + d[u"Nazev"_s].asString();
        };
        // Cena gets no logging handler, so the price written by the rule for Kod leaves no mark of
        // its own in the expected lists.
        for (const QString &name : {u"Kod"_s, u"Nazev"_s}) {
            fftStroj[name].onValidate += [this](Field &field, const QVariant &) {
                log << field.name() + u".validate"_s;
            };
        }
        fftStroj[u"Nazev"_s].onChange += [this](Field &) { log << u"Nazev.change"_s; };
        // Choosing a code fills the price: a change handler assigning another field.
        fftStroj[u"Kod"_s].onChange += [this](Field &field) {
            log << u"Kod.change"_s;
            field.dataset()[u"Cena"_s].setValue(core::services::Money::fromWhole(100));
        };
    }

    // Both members are initialised before the constructor body runs, which is why the handlers can
    // be attached and can write to the log there.
    TableDataset &fftStroj = table(u"fftStroj"_s, datatest::strojTable());
    QStringList log;
};

// Passes no rows to the base class, so the dataset opens on an empty table. A test that inserts
// rows by SQL has to call refresh() before the dataset can show them.
class EventOrderTest : public datatest::DatasetTest
{
protected:
    EventOrderTest()
        : DatasetTest({&datatest::strojTable()})
    {
    }
    void SetUp() override
    {
        DatasetTest::SetUp();
        // After a skip the modules pointer is still empty, and create() must not be called through
        // it.
        if (IsSkipped())
            return;
        dm = &modules->create<TDMfixture>();
        dm->fftStroj.open();
    }
    QStringList take()
    {
        QStringList out = dm->log;
        dm->log.clear();
        return out;
    }

    // Set by SetUp() and left null when the test is skipped.
    TDMfixture *dm = nullptr;
};

// Takes one record through its whole life, from insert to delete. The lists are compared in full,
// so an extra or repeated call fails the test just as a missing one does.
TEST_P(EventOrderTest, HandlersFireInTheirOrder)
{
    TableDataset &t = dm->fftStroj;
    t.insert();
    EXPECT_EQ(take(),
              (QStringList{u"beforeInsert"_s, u"onNewRecord"_s, u"Nazev.validate"_s,
                           u"Nazev.change"_s, u"calc"_s, u"afterInsert"_s}));
    EXPECT_FALSE(t.isModified()) << "defaults of a new record do not count as a change";

    t[u"Kod"_s] = u"S1"_s;
    // The price its rule writes in turn is calculated with the code, once.
    EXPECT_EQ(take(), (QStringList{u"Kod.validate"_s, u"Kod.change"_s, u"calc"_s}));
    EXPECT_EQ(t[u"Cena"_s].asMoney(), core::services::Money::fromWhole(100));
    EXPECT_EQ(t[u"NazevCalc"_s].asString(), u"S1/nový"_s);

    t.post();
    EXPECT_EQ(take(), (QStringList{u"beforePost"_s, u"calc"_s, u"afterPost"_s}));
    // Nothing here assigns Pocet; the 7 is the default given in strojTable(), so the two must be
    // changed together.
    EXPECT_EQ(t[u"Pocet"_s].asInt(), 7) << "the database default comes back with the row";

    t.edit();
    EXPECT_EQ(take(), (QStringList{u"beforeEdit"_s, u"calc"_s}));
    t[u"Nazev"_s] = u"Lis"_s;
    // During an edit the field already holds "Lis", while oldValue() still gives the name from
    // before the edit.
    EXPECT_EQ(t[u"Nazev"_s].oldValue().toString(), u"nový"_s);
    EXPECT_TRUE(t.isModified());
    t.post();
    EXPECT_EQ(take(),
              (QStringList{u"Nazev.validate"_s, u"Nazev.change"_s, u"calc"_s, u"beforePost"_s,
                           u"calc"_s, u"afterPost"_s}));

    t.remove();
    // No calc follows here: the only row is gone, so there is no record left to calculate.
    EXPECT_EQ(take(), (QStringList{u"beforeDelete"_s, u"afterDelete"_s}));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Stroj"_s).toInt(), 0);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// The calculated field is read while the assignment of Kod is still running, so it must be current
// on reading and not only once the outer assignment has ended. With S1 set and Lis just written,
// the rule must see "S1/Lis", not "S1/nový".
TEST_P(EventOrderTest, ARuleReadsTheCalculatedFieldsOfWhatItWrote)
{
    TableDataset &t = dm->fftStroj;
    QString seen;
    // Writes the name in turn and reads the calculated field at once.
    t[u"Kod"_s].onChange += [&seen](Field &field) {
        field.dataset()[u"Nazev"_s] = u"Lis"_s;
        seen = field.dataset()[u"NazevCalc"_s].asString();
    };
    t.insert();
    t[u"Kod"_s] = u"S1"_s;
    EXPECT_EQ(seen, u"S1/Lis"_s);
    EXPECT_EQ(t[u"NazevCalc"_s].asString(), u"S1/Lis"_s);
}

TEST_P(EventOrderTest, GuardShowsOneMessageAndKeepsTheRecordInEdit)
{
    TableDataset &t = dm->fftStroj;
    t.insert();
    t[u"Kod"_s] = u"S1"_s;
    // Replaces the default name with null, which is the condition the beforePost handler refuses.
    t[u"Nazev"_s].clear();
    EXPECT_THROW(t.post(), Abort);
    // The record stays in insert, so the correction below needs no second insert().
    EXPECT_EQ(t.state(), Dataset::State::Insert);
    // A fatal check, because first() further down must not be called on an empty list.
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.lastText(), u"Vyplňte název!"_s);
    EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Warning);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Stroj"_s).toInt(), 0);

    t[u"Nazev"_s] = u"Lis"_s; // corrected, the same record posts
    t.post();
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Stroj WHERE Kod = 'S1'"_s).toString(), u"Lis"_s);
}

// The handler receives the proposed value as an argument while the field keeps its old one. An
// Abort thrown from it leaves the default "nový" in place and the record in insert.
TEST_P(EventOrderTest, ValidateRefusalLeavesTheValue)
{
    TableDataset &t = dm->fftStroj;
    t[u"Nazev"_s].onValidate += [](Field &, const QVariant &v) {
        if (v.toString() == u"zakázáno"_s)
            throw Abort();
    };
    t.insert();
    EXPECT_THROW(t[u"Nazev"_s] = u"zakázáno"_s, Abort);
    EXPECT_EQ(t[u"Nazev"_s].asString(), u"nový"_s);
    EXPECT_EQ(t.state(), Dataset::State::Insert);
}

// S2 is written first and then lost together with the failed record: a second S1 breaks the unique
// index on Kod, the error handling rolls back, shows one message and ends the post with Abort.
TEST_P(EventOrderTest, PostErrorRollsBackTheTransactionAndShowsTheJoinedText)
{
    db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES ('S1', 'Lis')"_s);
    TableDataset &t = dm->fftStroj;
    t.refresh();
    {
        core::db::Transaction transaction(db());
        db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES ('S2', 'Vrtačka')"_s);
        t.insert();
        t[u"Kod"_s] = u"S1"_s;
        t[u"Nazev"_s] = u"Bruska"_s;
        EXPECT_THROW(t.post(), Abort);
        // Checked while the Transaction object still lives, so the rollback must come from the
        // failed post and not from that object's destructor.
        EXPECT_FALSE(db().inTransaction());
    }
    EXPECT_EQ(t.state(), Dataset::State::Insert);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Stroj WHERE Kod = 'S2'"_s).toInt(), 0)
        << "the whole transaction is rolled back";
    ASSERT_EQ(prompt.shown().size(), 1);
    const QString text = prompt.lastText();
    // The message has three parts joined by "\n\r": the text for the error code, the server's
    // message and the identification values of the record.
    const QString head = core::db::TextChybyDB(core::db::ErrorCode::DuplicateKey) + u"\n\r"_s;
    EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"\n\rS1 Bruska"_s)) << text.toStdString();
    // The tail "\n\rS1 Bruska" takes 11 characters, so a text more than 12 longer than the head
    // has at least two characters of server message in between.
    EXPECT_GT(text.size(), head.size() + 12) << "the server's message stands between";
    EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Error);
}

// Calls the text builder directly, without a database. Kind::Other has no text of its own and
// yields two parts; RequiredMissing has one, which is put in front and makes three.
TEST(PostErrorText, ErrorWithoutOwnTextShowsTheServerMessageAndTheRecord)
{
    const core::db::DbError error(core::db::DbError::Kind::Other, u"disk full"_s);
    EXPECT_EQ(postErrorText(error, u"M-100 Šroub"_s), u"disk full\n\rM-100 Šroub"_s);
    const core::db::DbError required(core::db::DbError::Kind::RequiredMissing, u"null value"_s);
    EXPECT_EQ(postErrorText(required, u"7"_s),
              core::db::TextChybyDB(core::db::ErrorCode::RequiredMissing)
                  + u"\n\rnull value\n\r7"_s);
}

// The default name satisfies the check in beforePost, so it is the missing Kod that fails. It ends
// like an error from the database: one message, Abort, and the record still in insert.
TEST_P(EventOrderTest, RequiredFieldIsAPostError)
{
    TableDataset &t = dm->fftStroj;
    t.insert();
    EXPECT_THROW(t.post(), Abort);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_TRUE(
        prompt.lastText().startsWith(core::db::TextChybyDB(core::db::ErrorCode::RequiredMissing)));
    EXPECT_EQ(t.state(), Dataset::State::Insert);
}

// The handler cancels while the assignment to Aktivni is still on the stack, so the code that runs
// after a change handler cannot count on an open record. The name set earlier in the same edit
// goes too.
TEST_P(EventOrderTest, ChangeHandlerMayCancelTheRecord)
{
    db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES ('S1', 'Lis')"_s);
    TableDataset &t = dm->fftStroj;
    t.refresh();
    t[u"Aktivni"_s].onChange += [](Field &f) { f.dataset().cancel(); };
    t.edit();
    t[u"Nazev"_s] = u"Jiný"_s;
    t[u"Aktivni"_s] = true;
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(t[u"Nazev"_s].asString(), u"Lis"_s) << "every pending change is discarded";
}

// A screen's listener joins the module's rule instead of replacing it: the
// rules run first (also one added after the screen attached), and the
// screen's subscription takes away only its own listener.
TEST_P(EventOrderTest, AScreensListenerRunsAfterTheRulesAndLeavesThemWhenDetached)
{
    TableDataset &t = dm->fftStroj;
    // attach() returns a Subscription through which this one listener can be removed later; the
    // rules added with += stay for the whole test.
    Subscription screen =
        t.events.afterPost.attach([this](Dataset &) { dm->log << u"screen.afterPost"_s; });
    t.events.afterPost += [this](Dataset &) { dm->log << u"rule2.afterPost"_s; };
    Subscription field = t[u"Nazev"_s].onChange.attach(
        [this](Field &) { dm->log << u"screen.Nazev.change"_s; });

    t.insert();
    t[u"Kod"_s] = u"S1"_s;
    // Drops the marks of the insert and of the code, so that the next list begins with the post.
    take();
    t.post();
    EXPECT_EQ(take(), (QStringList{u"beforePost"_s, u"calc"_s, u"afterPost"_s,
                                   u"rule2.afterPost"_s, u"screen.afterPost"_s}));
    t.edit();
    t[u"Nazev"_s] = u"Lis"_s;
    EXPECT_EQ(take(), (QStringList{u"beforeEdit"_s, u"calc"_s, u"Nazev.validate"_s,
                                   u"Nazev.change"_s, u"screen.Nazev.change"_s, u"calc"_s}));

    // Shows both ways to detach, reset() and assigning an empty Subscription. The edit begun above
    // is still open, so the listeners go away in the middle of it.
    screen.reset();
    field = Subscription();
    t[u"Nazev"_s] = u"Bruska"_s;
    t.post();
    EXPECT_EQ(take(), (QStringList{u"Nazev.validate"_s, u"Nazev.change"_s, u"calc"_s,
                                   u"beforePost"_s, u"calc"_s, u"afterPost"_s,
                                   u"rule2.afterPost"_s}));
}

// Every error listener hears of the error, the first answer other than Fail
// decides; a record passes a filter only when every listener accepts it.
TEST_P(EventOrderTest, ErrorListenersAreAllAskedAndFiltersMustAllAccept)
{
    TableDataset &t = dm->fftStroj;
    QStringList asked;
    Subscription error = t.events.onPostError.attach([&](Dataset &, const core::db::DbError &) {
        asked << u"screen"_s;
        return ErrorAction::Retry; // too late: the standard handler has aborted
    });
    t.insert();
    EXPECT_THROW(t.post(), Abort); // Kod is required
    // The listener is asked although the abort is already decided. Its Retry has no effect: the
    // single message shows that the post was not tried again.
    EXPECT_EQ(asked, QStringList{u"screen"_s});
    EXPECT_EQ(prompt.shown().size(), 1);
    t.cancel();

    db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES ('S1', 'Lis'), ('S2', 'Bruska'), "
              u"('S3', 'Lisovna')"_s);
    // S1 "Lis" passes both filters, S2 "Bruska" fails on the name, and S3 "Lisovna" passes on the
    // name but is turned down by the second filter, so only S1 remains.
    t.events.onFilterRecord +=
        [](const Dataset &d) { return d[u"Nazev"_s].asString().startsWith(u"Lis"_s); };
    Subscription notS3 = t.events.onFilterRecord.attach(
        [](const Dataset &d) { return d[u"Kod"_s].asString() != u"S3"_s; });
    t.setFiltered(true);
    t.refresh();
    QStringList shown;
    for (t.first(); !t.eof(); t.next())
        shown << t[u"Kod"_s].asString();
    EXPECT_EQ(shown, QStringList{u"S1"_s});
}

// A screen may close after its dataset is gone.
TEST(EventListeners, ASubscriptionMayOutliveItsEvent)
{
    Subscription subscription;
    {
        EventListeners<void(int)> event;
        int calls = 0;
        subscription = event.attach([&calls](int) { ++calls; });
        event(1);
        EXPECT_EQ(calls, 1);
    }
    // The event, its listener and the counter the listener refers to are destroyed by now, so
    // reset() has to work without touching them.
    subscription.reset();
}

// Supplies the backends for the TEST_P cases of this suite; the two plain TEST cases above use no
// database and do not depend on it.
VELMARIS_INSTANTIATE_BACKENDS(EventOrderTest);

} // namespace
