/*
 * Drives RecordDocuments through adding, opening and unlinking a maintenance kind's documents,
 * with scripted answers in place of a user and a fake opener in place of the desktop. Each test
 * queues the answers before the call that asks for them, then checks the rows of DokumentyUdr, the
 * files on disk and what the opener received. Rows are read back by separate SQL, so a check sees
 * what reached the database and not just what the dataset holds.
 */
#include "FakeDesktopOpener.h"
#include "KindFixture.h"

#include "core/modules/TDM.h"
#include "ui/kit/RecordDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace core::modules;
using ui::kit::RecordDocuments;
using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class KindDocumentsTest : public kindstest::KindTest
{
protected:
    void SetUp() override
    {
        // The base set-up may skip the test, and a skip ends only the function that raised it.
        // Without the second check the code below would go on to use dm, which is still null then.
        KindTest::SetUp();
        if (IsSkipped())
            return;
        addKind(u"Mazani/A"_s, u"Nestupnovita"_s);
        kinds().open();
        documents().open();
        ASSERT_TRUE(sources.isValid() && store.isValid());
    }

    core::data::Dataset &documents() { return dm->nxDokumentyUdr; }

    // Returning closes the file and so flushes its content, which has to be on disk before
    // addFiles copies it. The check is an EXPECT because ASSERT macros work only in functions
    // returning void.
    QString sourceFile(const QString &name, const QByteArray &content)
    {
        const QString path = sources.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Gives one "kind|name|path" string per row. Sorting by path keeps the expected order
    // independent of insertion, and forward slashes let the paths compare equal on Windows too.
    QStringList storedRows()
    {
        QStringList rows;
        QSqlQuery query = db().exec(
            u"SELECT DruhUdrzby, FileName, FilePath FROM DokumentyUdr ORDER BY FilePath"_s);
        while (query.next())
            rows.append(query.value(0).toString() + u'|' + query.value(1).toString() + u'|'
                        + QDir::fromNativeSeparators(query.value(2).toString()));
        return rows;
    }

    FakeDesktopOpener opener;
    QTemporaryDir sources;
    QTemporaryDir store;
};

TEST_P(KindDocumentsTest, TheUsersStoreComesBeforeTheInstallations)
{
    EXPECT_EQ(RecordDocuments::storeOf(db(), 1), QString());
    db().exec(u"UPDATE Param SET DocPath = '/srv/docs'"_s);
    EXPECT_EQ(RecordDocuments::storeOf(db(), 1), u"/srv/docs"_s);
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}, {u"DocPath"_s, u"/home/docs"_s}});
    // A blank path counts as none: user 2 has a row holding a single space and still gets
    // /srv/docs, while user 1 gets /home/docs.
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 2}, {u"DocPath"_s, u" "_s}});
    EXPECT_EQ(RecordDocuments::storeOf(db(), 1), u"/home/docs"_s);
    EXPECT_EQ(RecordDocuments::storeOf(db(), 2), u"/srv/docs"_s);
}

TEST_P(KindDocumentsTest, FilesAreCopiedIntoTheKindsFolderUnderAFreeName)
{
    // The slash in the kind's name would open another folder level, so it becomes an underscore:
    // Mazani/A ends in DrUdr_Mazani_A.
    const QString folder = RecordDocuments::folderOf(store.path(), u"DrUdr"_s, u"Mazani/A"_s);
    EXPECT_EQ(folder, store.path() + u"/DrUdr/DrUdr_Mazani_A/"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile taken(folder + u"navod.pdf"_s);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("older");
    taken.close();

    // The name has 37 characters. FileName keeps the first 25, "velmi_dlouhy_nazev_soubor", while
    // FilePath and the copied file keep it whole.
    const QString longName = u"velmi_dlouhy_nazev_souboru_navodu.pdf"_s;
    RecordDocuments kindDocuments({documents(), u"DrUdr"_s}, opener, prompt);
    prompt.queueAnswer(Answer::Yes); // copy into the store; a taken name is never overwritten
    kindDocuments.addFiles({sourceFile(u"navod.pdf"_s, "new"), sourceFile(longName, "x")},
                           store.path(), u"Mazani/A"_s);

    EXPECT_EQ(storedRows(),
              (QStringList{u"Mazani/A|navod (2).pdf|"_s + folder + u"navod (2).pdf"_s,
                           u"Mazani/A|"_s + longName.left(25) + u'|' + folder + longName}));
    QFile older(folder + u"navod.pdf"_s);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older");
    EXPECT_EQ(prompt.shown().size(), 1) << "nothing asked about the taken name";
}

TEST_P(KindDocumentsTest, ALocalFileIsLinkedOnlyAfterTheSecondQuestion)
{
    const QString file = sourceFile(u"foto.jpg"_s, "jpg");
    RecordDocuments kindDocuments({documents(), u"DrUdr"_s}, opener, prompt);
    // With an empty store path there is nowhere to copy to, so this single answer already goes to
    // the question about linking a local file.
    prompt.queueAnswer(Answer::No);
    kindDocuments.addFiles({file}, QString(), u"Mazani/A"_s);
    EXPECT_TRUE(storedRows().isEmpty());
    EXPECT_EQ(prompt.lastText(),
              u"Chcete opravdu přidat odkaz na tento soubor z lokálního disku?\n(Při práci v síti "
              "nebudou moci ostatní uživatelé tento soubor otevřít!)"_s);

    prompt.queueAnswer(Answer::No);  // no copy into the store
    prompt.queueAnswer(Answer::Yes); // link the local file
    kindDocuments.addFiles({file}, store.path(), u"Mazani/A"_s);
    EXPECT_EQ(storedRows(), QStringList{u"Mazani/A|foto.jpg|"_s + file});
}

TEST_P(KindDocumentsTest, LinksOpenOnlyAsWebAddressesAndFilesThroughTheOpener)
{
    RecordDocuments kindDocuments({documents(), u"DrUdr"_s}, opener, prompt);
    prompt.queueAnswer(Answer::Yes);
    kindDocuments.addLink(u"https://example.org/navod"_s);
    prompt.queueAnswer(Answer::Yes);
    kindDocuments.addLink(u"file:///etc/passwd"_s);
    prompt.queueAnswer(Answer::Yes);
    kindDocuments.addLink(u"  "_s);
    EXPECT_EQ(prompt.lastText(), u"Clipboard neobsahuje text!"_s);
    // The blank text added no row, but the file: link did; it is held back only when opened, as
    // the loop below shows.
    EXPECT_EQ(storedRows().size(), 2);

    documents().first();
    for (; !documents().eof(); documents().next())
        kindDocuments.open(store.path());
    EXPECT_EQ(opener.urls, QList<QUrl>{QUrl(u"https://example.org/navod"_s)});
    EXPECT_TRUE(opener.files.isEmpty());

    const QString script = sourceFile(u"spust.sh"_s, "rm -rf ~");
    prompt.queueAnswer(Answer::Yes); // copied into the store
    kindDocuments.addFiles({script}, store.path(), u"Mazani/A"_s);
    // open() works on the dataset's current row, so the script's row is located first.
    ASSERT_TRUE(documents().locate(u"FileName"_s, {u"spust.sh"_s}));
    // Opening the script asks first: No leaves the opener untouched, Yes hands it the stored
    // copy's path, not the source's.
    prompt.queueAnswer(Answer::No);
    kindDocuments.open(store.path());
    EXPECT_TRUE(opener.files.isEmpty());
    prompt.queueAnswer(Answer::Yes);
    kindDocuments.open(store.path());
    EXPECT_EQ(opener.files, QStringList{store.path() + u"/DrUdr/DrUdr_Mazani_A/spust.sh"_s});
}

TEST_P(KindDocumentsTest, UnlinkingNeedsTheRightAndKeepsTheFile)
{
    const QString file = sourceFile(u"navod.pdf"_s, "pdf");
    RecordDocuments kindDocuments({documents(), u"DrUdr"_s}, opener, prompt);
    prompt.queueAnswer(Answer::Yes);
    // The empty store path makes this row a link to the source file itself, so the last check
    // proves that unlinking leaves the user's original in place.
    kindDocuments.addFiles({file}, QString(), u"Mazani/A"_s);
    ASSERT_EQ(storedRows().size(), 1);

    kindDocuments.unlink(false);
    EXPECT_EQ(prompt.lastText(), u"Požádejte správce programu o přidělení práva."_s);
    EXPECT_EQ(storedRows().size(), 1);

    prompt.queueAnswer(Answer::No);
    kindDocuments.unlink(true);
    EXPECT_EQ(storedRows().size(), 1);
    // One No was enough to keep the row; the removal is given two Yes answers.
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    kindDocuments.unlink(true);
    EXPECT_TRUE(storedRows().isEmpty());
    EXPECT_TRUE(QFile::exists(file));
}

VELMARIS_INSTANTIATE_BACKENDS(KindDocumentsTest);

} // namespace
