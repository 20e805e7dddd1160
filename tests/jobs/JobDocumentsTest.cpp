/*
 * Runs the document commands of a job against real files in a temporary directory and a job in a
 * test database, once per instantiated backend. SetUp leaves one job current with its document
 * dataset open. A test queues the answers, calls a command on a freshly built documents object and
 * then reads back the shared dataset, the disk and the prompt texts. Answers are consumed in the
 * order they were queued, so the queue has to follow the order of the questions.
 */
#include "JobsFixture.h"

#include "FakeDesktopOpener.h"
#include "core/modules/TDMzak.h"
#include "jobs/JobDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class JobDocumentsTest : public modulestest::JobsTest
{
protected:
    void SetUp() override
    {
        JobsTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked for here before the module is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        job = newJob(1, {{u"CisVykres"_s, u"A1"_s}});
        zak->fftDokumentyZak.open();
        store = files.filePath(u"store"_s);
        outside = files.filePath(u"outside"_s);
        // The store folder is left uncreated, so addFiles has to make it.
        QDir().mkpath(outside);
    }
    // Opening for writing truncates, so a second call with the same name replaces the content. The
    // QFile closes on return, which puts the bytes on disk before a command reads them.
    QString file(const QString &name, const QByteArray &content = "x")
    {
        const QString path = QDir(outside).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    jobs::JobDocuments documents() { return jobs::JobDocuments(*zak, opener, prompt); }

    QTemporaryDir files;
    FakeDesktopOpener opener;
    QString store;
    QString outside;
    int job = 0;
};

TEST_P(JobDocumentsTest, FilesAreCopiedIntoTheJobsFolderOrLinkedAfterTheQuestions)
{
    const QString longName = file(u"vykres-sestavy-ramu-revize-c.pdf"_s);
    prompt.queueAnswer(Answer::Yes);
    documents().addFiles({longName}, {}, store);
    const QString folder = jobs::JobDocuments::folderOf(store, job);
    EXPECT_TRUE(folder.endsWith(u"/ZAK/ZAK_%1/"_s.arg(job)));
    EXPECT_TRUE(QFile::exists(folder + u"vykres-sestavy-ramu-revize-c.pdf"_s));
    // The base name has 28 characters; the row keeps the first 25, ending in "reviz", while the
    // file on disk keeps its full name.
    EXPECT_EQ(zak->fftDokumentyZak[u"FileName"_s].asString(), u"vykres-sestavy-ramu-revize"_s.left(25));
    EXPECT_EQ(zak->fftDokumentyZak[u"FileName"_s].asString().size(), 25);

    // The same name again: replaced only after Yes to the store's question.
    file(u"vykres-sestavy-ramu-revize-c.pdf"_s, "new");
    // The first Yes is for copying, the second for replacing the existing file.
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    documents().addFiles({longName}, {}, store);
    QFile copied(folder + u"vykres-sestavy-ramu-revize-c.pdf"_s);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("new"));

    // Not copied, outside the stores: linked only after the second question.
    const QString local = file(u"foto.jpg"_s);
    const int before = zak->fftDokumentyZak.recordCount();
    prompt.clear();
    prompt.queueAnswer(Answer::No);
    prompt.queueAnswer(Answer::No);
    documents().addFiles({local}, {}, store);
    EXPECT_EQ(zak->fftDokumentyZak.recordCount(), before);
    EXPECT_TRUE(prompt.texts().join(u'|').contains(u"z lokálního disku"_s));
    prompt.queueAnswer(Answer::No);
    prompt.queueAnswer(Answer::Yes);
    documents().addFiles({local}, {}, store);
    EXPECT_EQ(zak->fftDokumentyZak.recordCount(), before + 1);
    EXPECT_EQ(QDir::fromNativeSeparators(zak->fftDokumentyZak[u"FilePath"_s].asString()), local);

    // A file inside a store is linked without the second question.
    EXPECT_FALSE(jobs::JobDocuments::isLocal(folder + u"x.pdf"_s, {QString(), store}));
    // The sibling folder begins with the same text as the store, so a bare prefix comparison would
    // wrongly take it as inside.
    EXPECT_TRUE(jobs::JobDocuments::isLocal(store + u"-other/x.pdf"_s, {store}));
}

TEST_P(JobDocumentsTest, AFolderThatCannotBeMadeAddsNoRow)
{
    const QString blocker = files.filePath(u"blocker"_s);
    // A plain file now occupies the path, so no directory can be created there.
    QFile(blocker).open(QIODevice::WriteOnly);
    prompt.queueAnswer(Answer::Yes);
    documents().addFiles({file(u"a.pdf"_s)}, blocker, store);
    EXPECT_TRUE(zak->fftDokumentyZak.isEmpty());
    EXPECT_TRUE(prompt.texts().join(u'|').contains(u"Nelze vytvořit adresář "_s));
}

TEST_P(JobDocumentsTest, ASubAssemblyComesFromADrawingOnlyOnce)
{
    zak->fftZakH.edit();
    zak->fftZakH[u"PocetKs"_s] = 4.0;
    zak->fftZakH[u"Zadavatel"_s] = u"Nákup"_s;
    zak->fftZakH.post();
    zak->fftDokumentyZak.append();
    zak->fftDokumentyZak[u"FileName"_s] = u"b.pdf"_s;
    zak->fftDokumentyZak[u"FilePopis"_s] = u"Držák"_s;
    zak->fftDokumentyZak[u"CisVykres"_s] = u"D-7"_s;
    zak->fftDokumentyZak.post();
    EXPECT_TRUE(documents().addSubAssembly());
    EXPECT_EQ(stored(u"ZakR"_s, u"NazevR"_s, u"CisZak = ? AND CisVykres = 'D-7'"_s, {job}).toString(),
              u"Držák"_s);
    // The document row has no piece count; the 4 comes from the job.
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PocetKs"_s, u"CisZak = ? AND CisVykres = 'D-7'"_s, {job}).toDouble(), 4);
    // The same document row is still current, so the drawing number D-7 is met a second time.
    EXPECT_FALSE(documents().addSubAssembly());
    EXPECT_TRUE(prompt.texts().contains(u"Podsestava s tímto číslem výkazu již existuje. Nezaloženo!"_s));
    EXPECT_EQ(count(u"ZakR"_s, u"CisVykres = 'D-7'"_s), 1);
}

VELMARIS_INSTANTIATE_BACKENDS(JobDocumentsTest);

} // namespace
