/*
 * Checks a document folder that copies files in, opens them through the desktop and opens web
 * links, asking or telling the user through a prompt. A scripted prompt and a recording opener
 * take the place of the user and the desktop. A test queues its answer before the call that asks,
 * then compares the return value, the number of prompts shown and what reached the opener.
 * Clearing the prompt between steps keeps those counts separate.
 */
#include "FakeDesktopOpener.h"

#include "core/app/ScriptedPrompt.h"
#include "core/services/DocumentStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::DocumentStore;

namespace {

class DocumentStoreTest : public ::testing::Test
{
protected:
    QString write(const QString &path, const QByteArray &content)
    {
        // Opening a file for writing does not create its folder, so the folder has to be made
        // first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QByteArray read(const QString &name) const
    {
        QFile file(QDir(store.folder()).filePath(name));
        // A file that cannot be opened reads as empty, so a comparison with non-empty content also
        // proves that the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir temp;
    FakeDesktopOpener opener;
    core::ScriptedPrompt prompt;
    // Members are constructed in the order of declaration, so the folder, opener and prompt must
    // stand above the store that is built from them. The docs/STROJ_1 folder does not exist at
    // this point.
    DocumentStore store{temp.filePath(u"docs/STROJ_1"_s), opener, prompt};
};

TEST_F(DocumentStoreTest, CopiesIntoTheFolderAndAsksBeforeATakenNameIsReplaced)
{
    const QString first = write(temp.filePath(u"a/výkres.pdf"_s), "first");
    const QString second = write(temp.filePath(u"b/výkres.pdf"_s), "second");
    EXPECT_EQ(store.store(first), u"výkres.pdf"_s) << "the folder is made when missing";
    EXPECT_EQ(read(u"výkres.pdf"_s), "first");

    struct Case
    {
        const char *name;
        Prompt::Answer answer;
        QString storedAs;
        QByteArray original;
    };
    const Case cases[] = {
        {"cancel", Prompt::Answer::Cancel, QString(), "first"},
        {"keep both", Prompt::Answer::No, u"výkres (2).pdf"_s, "first"},
        {"again: the next free name", Prompt::Answer::No, u"výkres (3).pdf"_s, "first"},
        {"overwrite", Prompt::Answer::Yes, u"výkres.pdf"_s, "second"},
    };
    // The cases share one folder and depend on their order. The first No takes "(2)", so the
    // second must move on to "(3)", and overwriting comes last because it changes výkres.pdf from
    // "first" to "second".
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        prompt.queueAnswer(c.answer);
        EXPECT_EQ(store.store(second), c.storedAs);
        ASSERT_EQ(prompt.shown().size(), 1) << "never replaced without a question";
        EXPECT_EQ(read(u"výkres.pdf"_s), c.original);
        if (!c.storedAs.isEmpty()) {
            EXPECT_EQ(read(c.storedAs), "second");
        }
    }
    // The original, "(2)" and "(3)" remain: cancelling and overwriting add no file.
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files).size(), 3);

    prompt.clear();
    // A missing source gives an empty name, as cancelling does, but here the one prompt comes
    // without any name being taken.
    EXPECT_TRUE(store.store(temp.filePath(u"missing.pdf"_s)).isEmpty());
    EXPECT_EQ(prompt.shown().size(), 1);
}

TEST_F(DocumentStoreTest, OpensFilesThroughTheDesktopAndAsksBeforeAProgram)
{
    write(QDir(store.folder()).filePath(u"návod.pdf"_s), "pdf");
    write(QDir(store.folder()).filePath(u"setup.EXE"_s), "MZ");
    write(QDir(store.folder()).filePath(u"run.sh"_s), "#!/bin/sh");

    EXPECT_TRUE(store.open(u"návod.pdf"_s));
    EXPECT_TRUE(prompt.shown().isEmpty());

    // The question is asked inside open, so the answer must be waiting before the call.
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(store.open(u"setup.EXE"_s));
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(store.open(u"run.sh"_s));
    // The prompt was not cleared after the PDF, so a count of two also shows that the PDF added no
    // question.
    EXPECT_EQ(prompt.shown().size(), 2);
    // setup.EXE is absent because an answer of No stops the call before the opener is reached.
    EXPECT_EQ(opener.files,
              (QStringList{QDir(store.folder()).filePath(u"návod.pdf"_s),
                           QDir(store.folder()).filePath(u"run.sh"_s)}));

    prompt.clear();
    EXPECT_FALSE(store.open(u"../../etc/passwd"_s)) << "a name never leads out of the folder";
    // Still the two files from before: the path with ".." was refused without being handed on.
    EXPECT_EQ(opener.files.size(), 2);
    EXPECT_EQ(prompt.shown().size(), 1);

    // From here the opener reports a failure, which open must turn into false and a single
    // message, even for a document type that needs no question.
    opener.fileResult = FakeDesktopOpener::Result::NoAssociatedProgram;
    prompt.clear();
    EXPECT_FALSE(store.open(u"návod.pdf"_s));
    EXPECT_EQ(prompt.shown().size(), 1) << "the failure is told";
}

TEST_F(DocumentStoreTest, EveryTypeThatIsNoKnownDocumentIsAskedAbout)
{
    // The list goes beyond plain programs: web pages, SVG pictures and macro documents can carry
    // scripts. In "evil.exe." nothing follows the last dot, so a check of the last suffix alone
    // would not see exe, and "noextension" has no suffix at all.
    for (const QString &name :
         {u"help.chm"_s, u"link.url"_s, u"console.msc"_s, u"explorer.scf"_s, u"page.html"_s,
          u"picture.svg"_s, u"macros.docm"_s, u"evil.exe."_s, u"setup.EXE"_s, u"noextension"_s}) {
        SCOPED_TRACE(name.toStdString());
        write(QDir(store.folder()).filePath(name), "x");
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::No);
        EXPECT_FALSE(store.open(name));
        EXPECT_EQ(prompt.shown().size(), 1);
    }
    // Each question above was answered with No, so nothing may have reached the desktop.
    EXPECT_TRUE(opener.files.isEmpty());
    // The upper-case PDF shows that known document types are matched without regard to letter
    // case.
    for (const QString &name : {u"výkres.PDF"_s, u"foto.jpg"_s, u"seznam.xlsx"_s}) {
        write(QDir(store.folder()).filePath(name), "x");
        prompt.clear();
        EXPECT_TRUE(store.open(name));
        EXPECT_TRUE(prompt.shown().isEmpty()) << name.toStdString();
    }
}

TEST_F(DocumentStoreTest, OpensOnlyWebAddresses)
{
    struct Case
    {
        QString link;
        bool opened;
    };
    const Case cases[] = {
        {u"https://example.com/stroj/12"_s, true},
        {u" HTTP://example.com "_s, true},
        {u"file:///etc/passwd"_s, false},
        {u"javascript:alert(1)"_s, false},
        {u"C:\\Windows\\system32\\cmd.exe"_s, false},
        {u"https://"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        prompt.clear();
        EXPECT_EQ(store.openLink(c.link), c.opened);
        // A refused link leaves something on the prompt, while an opened one leaves it empty.
        EXPECT_EQ(prompt.shown().isEmpty(), c.opened);
    }
    EXPECT_EQ(opener.urls.size(), 2);
}

} // namespace
