#include "DatasetTest.h"

#include "core/data/Abort.h"
#include "core/data/DataModule.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Transaction.h"

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

// A machine's rule writes a journal row in beforePost, in the machine's own
// save scope, and whatever the scope's after-store step writes.
class TDMjournal : public DataModule
{
public:
    explicit TDMjournal(DataModules &modules, PostScope::AfterStore afterStore = {})
        : DataModule(modules)
        , save(fftStroj, context().connection, std::move(afterStore))
    {
        fftStroj.events.beforePost += [this](Dataset &machine) {
            save.run([&] {
                context().connection.exec(u"INSERT INTO journal (kod) VALUES (?)"_s,
                                          {machine[u"Kod"_s].value()});
            });
        };
    }

    TableDataset &fftStroj = table(u"fftStroj"_s, datatest::strojTable());
    PostScope save;
};

class PostScopeTest : public datatest::DatasetTest
{
protected:
    PostScopeTest()
        : DatasetTest({&datatest::strojTable()}, {u"INSERT INTO Stroj (Kod) VALUES ('S1')"_s})
    {
    }
    void SetUp() override
    {
        DatasetTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"CREATE TABLE journal (kod VARCHAR(10))"_s);
        dm = &modules->create<TDMjournal>();
        dm->fftStroj.open();
    }
    QStringList journal()
    {
        QStringList codes;
        QSqlQuery query = db().exec(u"SELECT kod FROM journal"_s);
        while (query.next())
            codes << query.value(0).toString();
        codes.sort();
        return codes;
    }
    void append(const QString &code)
    {
        dm->fftStroj.insert();
        dm->fftStroj[u"Kod"_s] = code;
        dm->fftStroj.post();
    }

    TDMjournal *dm = nullptr;
};

TEST_P(PostScopeTest, TheRuleWritesAndTheRowStandOrFallTogether)
{
    EXPECT_THROW(append(u"S1"_s), Abort); // a duplicate key: the standard handler aborts
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_FALSE(db().inTransaction());
    dm->fftStroj.cancel();

    append(u"S2"_s);
    EXPECT_EQ(journal(), QStringList{u"S2"_s});
    EXPECT_FALSE(db().inTransaction()) << "committed with the row";
}

TEST_P(PostScopeTest, InsideTheCallersTransactionTheWritesWaitForItsCommit)
{
    core::db::Transaction caller(db());
    db().exec(u"INSERT INTO journal (kod) VALUES ('caller')"_s);
    append(u"S2"_s);
    EXPECT_TRUE(db().inTransaction());
    caller.commit();
    EXPECT_EQ(journal(), (QStringList{u"S2"_s, u"caller"_s}));
}

// Writes after the row's own write see it stored and fall with it: a count
// written after each stored machine, refused for "S9".
class TDMcount : public TDMjournal
{
public:
    explicit TDMcount(DataModules &modules)
        : TDMjournal(modules, [this](Dataset &machine) {
            if (machine[u"Kod"_s].asString() == u"S9"_s)
                throw Abort();
            context().connection.exec(
                u"INSERT INTO journal (kod) SELECT 'n' || COUNT(*) FROM Stroj"_s);
        })
    {
    }
};

TEST_P(PostScopeTest, WritesAfterTheStoredRowCountItAndFailWithItWhole)
{
    auto &counted = modules->create<TDMcount>();
    counted.fftStroj.open();
    const auto add = [&](const QString &code) {
        counted.fftStroj.insert();
        counted.fftStroj[u"Kod"_s] = code;
        counted.fftStroj.post();
    };
    add(u"S2"_s);
    EXPECT_EQ(journal(), (QStringList{u"S2"_s, u"n2"_s})) << "the row is stored before";
    EXPECT_FALSE(db().inTransaction());
    EXPECT_THROW(add(u"S9"_s), Abort);
    EXPECT_FALSE(db().inTransaction()) << "rolled back, not left open";
    EXPECT_EQ(journal(), (QStringList{u"S2"_s, u"n2"_s}));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Stroj WHERE Kod = 'S9'"_s).toInt(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(PostScopeTest);

} // namespace
