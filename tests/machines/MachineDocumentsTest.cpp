/*
 * Drives the documents tab of the machine card and checks the rows left in Dokumenty, the
 * questions asked and the files and urls that reach the opener. A test queues its answers on the
 * scripted prompt before the action that asks, replaces the file, folder and link choosers with
 * lambdas, and then reads back the dataset, the prompt or the opener. The parameterised tests open
 * the card on TabSheet7 before they touch the tab, and share the helpers of the fixture class. The
 * rule for folder names is a plain function and is tested without the card.
 */
#include "MachineAttachmentsFixture.h"

#include "core/data/Dataset.h"
#include "machines/card/MachineDocuments.h"
#include "machines/forms/MachineCardAttachments.h"
#include "machines/forms/MachineDocumentsTab.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QColor>
#include <QDir>
#include <QDropEvent>
#include <QFont>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

class MachineDocumentsTest : public attachmentstest::MachineCardTest
{
protected:
    // Passes the fixture's opener to the tab on each call, so a test that reaches the tab through
    // here finds what was opened in opener.files and opener.urls.
    machines::MachineDocumentsTab &tab()
    {
        machines::MachineDocumentsTab &documents = *attachments().documents();
        documents.setOpener(opener);
        return documents;
    }
    // Walks the dataset from first() to eof() and so moves its cursor. A test that opens or checks
    // a single row afterwards has to position itself again with first(), last() or locate().
    QStringList column(const QString &field)
    {
        QStringList values;
        for (documents().first(); !documents().eof(); documents().next())
            values << documents()[field].asString();
        return values;
    }
    // Each comparison adds 1 or 0, so plain messages shown between the questions are not counted.
    int questions() const
    {
        int n = 0;
        for (const auto &shown : prompt.shown())
            n += shown.kind == core::ScriptedPrompt::Shown::Kind::Question;
        return n;
    }
};

TEST(MachineDocumentFolder, TheNumberBecomesAFolderNameUnderTheStore)
{
    // Every replaced character becomes one underscore and neighbours are not merged: in the second
    // machine the > and : side by side give two underscores, and the closing * gives the last one.
    // A store written with a trailing slash must not produce a doubled separator.
    const struct
    {
        QString store;
        QString machine;
        QString folder;
    } cases[] = {
        {u"/srv/docs"_s, u"M/1"_s, u"/srv/docs/STROJ/STROJ_M_1/"_s},
        {u"/srv/docs/"_s, u"a<b>:c\"d\\e|f?g*"_s, u"/srv/docs/STROJ/STROJ_a_b__c_d_e_f_g_/"_s},
        {u""_s, u"M1"_s, u""_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.machine.toStdString());
        EXPECT_EQ(machines::card::MachineDocuments::folderOf(c.store, c.machine), c.folder);
    }
}

// Two batches are copied into the same folder, the second holding a name that the first has
// already taken. One Yes is queued for each batch, because the question covers the batch and not
// the single file.
TEST_P(MachineDocumentsTest, CopiedFilesGoToTheMachinesFolderUnderFreeNamesAndLongNamesAreCut)
{
    const QString store = QDir(files.path()).filePath(u"store"_s);
    setStore(store);
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    const QString longName = u"a-rather-long-document-name-of-the-press.pdf"_s;
    // Both sources are called manual.txt but hold different text, so the contents read back at the
    // end tell which source went to which name.
    const QString first = makeFile(u"in/manual.txt"_s, "first");
    const QString second = makeFile(u"other/manual.txt"_s, "second");
    const QString long_ = makeFile(u"in/"_s + longName);
    const QString folder = store + u"/STROJ/STROJ_M_1/"_s;

    tab().setFileChooser([&] { return QStringList{first, long_}; });
    prompt.queueAnswer(Prompt::Answer::Yes);
    // The first batch goes through the button itself and the second calls the slot, so the
    // button's connection is covered too.
    tab().findChild<QPushButton *>(u"btnAddFiles"_s)->click();
    ASSERT_EQ(prompt.shown().size(), 1) << prompt.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(prompt.lastText(),
              u"Chcete zkpopírovat soubor(y) do síťového úložiště?\nCesta : \""_s
                  + QDir::toNativeSeparators(folder) + u'"');
    // A second file of the same name is stored beside the first one.
    prompt.clear();
    tab().setFileChooser([&] { return QStringList{second}; });
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnAddFilesClick();
    EXPECT_EQ(prompt.shown().size(), 1) << "no question about the taken name";

    // FileName is limited to 25 characters, which turns the 44-character name into
    // "a-rather-long-document-na". The cut applies to this column alone: the copied file and
    // FilePath keep the full name, or the row would point at nothing.
    EXPECT_EQ(column(u"FileName"_s),
              (QStringList{u"manual.txt"_s, longName.left(25), u"manual (2).txt"_s}));
    EXPECT_EQ(
        column(u"FilePath"_s),
        (QStringList{folder + u"manual.txt"_s, folder + longName, folder + u"manual (2).txt"_s}));
    // The number is stored with its slash; only the folder name replaces it.
    EXPECT_EQ(column(u"EvidCisloStroje"_s), QStringList(3, u"M/1"_s));
    QFile copy(folder + u"manual.txt"_s);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "first") << "never overwritten";
    QFile renamed(folder + u"manual (2).txt"_s);
    ASSERT_TRUE(renamed.open(QIODevice::ReadOnly));
    EXPECT_EQ(renamed.readAll(), "second");
}

TEST_P(MachineDocumentsTest, WithoutAStoreFilesAreLinkedWhereTheyLieAfterTheLocalDiskQuestion)
{
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    const QString file = makeFile(u"plan.pdf"_s);
    tab().setFileChooser([&] { return QStringList{file}; });
    // No store is set in this test, so the tab offers a link to the local file. The same click is
    // made twice, and after the No there must be no row at all.
    prompt.queueAnswer(Prompt::Answer::No);
    tab().btnAddFilesClick();
    EXPECT_EQ(
        prompt.texts(),
        QStringList{u"Chcete opravdu přidat odkaz na tento soubor z lokálního disku?\n"
                    u"(Při práci v síti nebudou moci ostatní uživatelé tento soubor otevřít!)"_s})
        << "no copy question without a root";
    EXPECT_TRUE(documents().isEmpty());
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnAddFilesClick();
    EXPECT_EQ(column(u"FilePath"_s), QStringList{QDir::toNativeSeparators(file)});
    // Another machine has its own documents.
    machines().locate(u"EvidCislo"_s, {u"M2"_s});
    // The documents follow the current machine: moving the machine dataset to M2 is enough to drop
    // the row of M/1 from view.
    EXPECT_TRUE(documents().isEmpty());
    // A link another workstation added shows when the tab is shown again.
    insertRow(u"Dokumenty"_s,
              {{u"EvidCisloStroje"_s, u"M2"_s},
               {u"FileName"_s, u"web"_s},
               {u"FilePath"_s, u"https://example.org"_s}});
    // The row was inserted past the open dataset, so the tab has to read the table again to see
    // it. The detour over TabSheet3 is needed because QTabWidget reports no change when the
    // current index is set again.
    card->tabs()->setCurrentIndex(card->behaviour().indexOfTab(u"TabSheet3"_s));
    card->tabs()->setCurrentIndex(card->behaviour().indexOfTab(u"TabSheet7"_s));
    EXPECT_EQ(documents().recordCount(), 1);
}

TEST_P(MachineDocumentsTest, DroppedFilesAreAskedAboutOneByOneAndAnItemWithoutExtensionIsAFolder)
{
    const QString store = QDir(files.path()).filePath(u"store"_s);
    setStore(store);
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    const QStringList dropped{makeFile(u"a.txt"_s), makeFile(u"b.txt"_s), makeFile(u"c.txt"_s)};
    // a.txt linked from the local disk, b.txt copied, c.txt left out.
    for (const Prompt::Answer answer :
         {Prompt::Answer::No, Prompt::Answer::Yes, Prompt::Answer::Yes, Prompt::Answer::No,
          Prompt::Answer::No})
        prompt.queueAnswer(answer);
    // The answers are consumed in order, with the copy question first and the link question only
    // after a No. a.txt takes No and Yes, b.txt takes a single Yes, c.txt takes No and No, which
    // makes 2 + 1 + 2 = 5 questions.
    drop(dropped);
    EXPECT_EQ(questions(), 5) << prompt.texts().join(u"|"_s).toStdString();
    EXPECT_TRUE(prompt.shown().first().text.endsWith(
        u"File : \""_s + QDir::toNativeSeparators(dropped[0]) + u'"'));
    EXPECT_EQ(column(u"FileName"_s), (QStringList{u"a.txt"_s, u"b.txt"_s}));
    EXPECT_TRUE(QFileInfo::exists(store + u"/STROJ/STROJ_M_1/b.txt"_s));

    prompt.clear();
    // README is an ordinary file, yet without an extension it is treated as a folder: it is linked
    // under its own path, named directory, and no question is asked.
    const QString noExtension = makeFile(u"drawings/README"_s);
    drop({noExtension});
    EXPECT_TRUE(prompt.shown().isEmpty());
    documents().last();
    EXPECT_EQ(documents()[u"FileName"_s].asString(), u"directory"_s);
    EXPECT_EQ(documents()[u"FilePath"_s].asString(), QDir::toNativeSeparators(noExtension));

    // On another tab a drop is ignored.
    card->tabs()->setCurrentIndex(card->behaviour().indexOfTab(u"TabSheet13"_s));
    prompt.clear();
    const int before = count(u"Dokumenty"_s);
    drop({makeFile(u"d.txt"_s)});
    EXPECT_EQ(count(u"Dokumenty"_s), before);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(MachineDocumentsTest, FoldersAndWebLinksAreAddedAndOpenedOnlyAsTheyShould)
{
    // The store is the whole temporary folder, so the drawings folder lies inside it and may be
    // opened.
    setStore(files.path());
    const QString drawings = QFileInfo(makeFile(u"drawings/a.pdf"_s)).path();
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    tab().setFolderChooser([&] { return drawings; });
    tab().btnAddDirClick();
    // A null string plays the clipboard without text. It is reported after the Yes and adds no
    // row, as the three names further down show.
    tab().setLinkSource([] { return QString(); });
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnWebClick();
    EXPECT_EQ(prompt.lastText(), u"Clipboard neobsahuje text!"_s);
    // Both links are stored as web rows. The scheme is examined on opening, so the file: link
    // reaches the table and is refused only when its row is opened.
    for (const QString &link : {u"https://example.org/press"_s, u"file:///etc/passwd"_s}) {
        tab().setLinkSource([link] { return link; });
        prompt.queueAnswer(Prompt::Answer::Yes);
        tab().btnWebClick();
    }
    EXPECT_EQ(column(u"FileName"_s), (QStringList{u"directory"_s, u"web"_s, u"web"_s}));

    documents().first();
    tab().btnFileOpenClick();
    EXPECT_EQ(opener.files, QStringList{QDir::cleanPath(drawings)});
    documents().next();
    tab().btnFileOpenClick();
    EXPECT_EQ(opener.urls, QList<QUrl>{QUrl(u"https://example.org/press"_s)});
    documents().next();
    prompt.clear();
    tab().btnFileOpenClick();
    EXPECT_EQ(opener.urls.size(), 1) << "only http(s) opens";
    EXPECT_EQ(prompt.shown().size(), 1);
}

TEST_P(MachineDocumentsTest, OpeningReportsAMissingFileAFileWithoutProgramAndAsksBeforeAScript)
{
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    const QString file = makeFile(u"report.pdf"_s);
    const QString script = makeFile(u"run.sh"_s);
    const QString gone = makeFile(u"gone.pdf"_s);
    tab().setFileChooser([&] { return QStringList{file, script, gone}; });
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnAddFilesClick();
    // Removed after it was linked, so the row stays while its file is gone.
    QFile::remove(gone);
    // Set only after the files were added: with a store the adding would have offered to copy
    // them, while opening needs them to lie inside one.
    setStore(files.path());

    // The opener returns whatever result is set here, so a missing association can be tested
    // whatever programs the desktop has.
    opener.fileResult = core::services::DesktopOpener::Result::NoAssociatedProgram;
    documents().first();
    prompt.clear();
    tab().btnFileOpenClick();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Pro soubor %1 není přiřazen žádný program."_s.arg(
                  QDir::toNativeSeparators(file))});
    opener.fileResult = core::services::DesktopOpener::Result::Opened;
    documents().next();
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::No);
    tab().btnFileOpenClick();
    EXPECT_EQ(questions(), 1) << "a script asks first";
    // The list still holds just report.pdf, recorded by the first attempt although that one found
    // no program. After the No the script never got as far as the opener.
    EXPECT_EQ(opener.files, QStringList{file});
    documents().next();
    prompt.clear();
    tab().btnFileOpenClick();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Soubor %1 nebyl nalezen."_s.arg(QDir::toNativeSeparators(gone))});
    // The missing file is noticed before the opener is called, so the count stays at one.
    EXPECT_EQ(opener.files.size(), 1);
}

TEST_P(MachineDocumentsTest, AStoredPathOutsideTheStoreIsRefusedAndOnlyItsFilesOpen)
{
    const QString store = QDir(files.path()).filePath(u"store"_s);
    setStore(store);
    const QString inside = makeFile(u"store/STROJ/STROJ_M_1/plan.pdf"_s);
    const QString outside = makeFile(u"elsewhere/secret.pdf"_s);
    const QString link = store + u"/STROJ/STROJ_M_1/link.pdf"_s;
    // The link itself lies in the machine's folder and its target does not, so comparing the path
    // text with the store is not enough; the link has to be resolved.
    ASSERT_TRUE(QFile::link(outside, link));
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    // One path opens and six are refused. In the third case STROJ/.. leads back to the store and
    // the next .. to its parent, so the path ends at the same file as outside, although its text
    // begins with the store.
    const struct
    {
        QString path;
        bool opens;
    } cases[] = {
        {inside, true},
        {outside, false},
        {store + u"/STROJ/../../elsewhere/secret.pdf"_s, false},
        {u"..\\elsewhere\\secret.pdf"_s, false},
        {u"\\\\server\\share\\secret.pdf"_s, false},
        {QUrl::fromLocalFile(outside).toString(), false},
        {link, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The row is written straight into the dataset so that the path reaches the table exactly
        // as listed, without the tab's own adding.
        documents().append();
        documents()[u"FileName"_s] = u"doc.pdf"_s;
        documents()[u"FilePath"_s] = c.path;
        documents().post();
        // The rows of earlier cases stay in the table, so the row of this case is made current
        // explicitly before it is opened.
        ASSERT_TRUE(documents().locate(u"FilePath"_s, {c.path}));
        opener.files.clear();
        prompt.clear();
        tab().btnFileOpenClick();
        EXPECT_EQ(opener.files, c.opens ? QStringList{inside} : QStringList());
        if (!c.opens)
            EXPECT_EQ(prompt.texts(),
                      QStringList{u"Dokument %1 neleží ve složce dokumentů."_s.arg(c.path)});
    }
}

TEST_P(MachineDocumentsTest, DeletingNeedsTheRightAndAConfirmationAndLeavesTheFile)
{
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    const QString file = makeFile(u"keep.pdf"_s);
    tab().setFileChooser([&] { return QStringList{file}; });
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnAddFilesClick();
    ASSERT_EQ(count(u"Dokumenty"_s), 1);

    // The right is changed while the tab is already open and the next click obeys it, so it must
    // be looked up at the time of the click. No answer is queued, since the refusal comes in place
    // of the question.
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {false});
    prompt.clear();
    tab().findChild<QPushButton *>(u"btnCancelFile"_s)->click();
    EXPECT_EQ(prompt.texts(), QStringList{u"Požádejte správce programu o přidělení práva."_s});
    EXPECT_EQ(count(u"Dokumenty"_s), 1);

    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {true});
    prompt.queueAnswer(Prompt::Answer::No);
    tab().btnCancelFileClick();
    EXPECT_EQ(count(u"Dokumenty"_s), 1);
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnCancelFileClick();
    EXPECT_EQ(count(u"Dokumenty"_s), 0);
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_P(MachineDocumentsTest, WebAndFolderLinksAreColouredAndUnderlined)
{
    ASSERT_TRUE(openOn(u"TabSheet7"_s));
    tab().setFolderChooser([&] { return files.path(); });
    tab().btnAddDirClick();
    tab().setLinkSource([] { return u"https://example.org"_s; });
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnWebClick();
    const QString file = makeFile(u"plain.pdf"_s);
    tab().setFileChooser([&] { return QStringList{file}; });
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().btnAddFilesClick();

    // The rows stand in the order they were added: 0 the folder, 1 the web link, 2 the plain file.
    // Colour and font are read through the model's roles, so nothing has to be painted.
    QAbstractItemModel *model = tab().grid()->model();
    const int pathColumn = tab().grid()->columnOf(u"FilePath"_s);
    // Without the column the indexes below would be invalid and return no data, and the last check
    // would then pass for the wrong reason.
    ASSERT_GE(pathColumn, 0);
    const auto font = [&](int row) {
        return model->index(row, pathColumn).data(Qt::FontRole).value<QFont>();
    };
    EXPECT_TRUE(font(0).underline());
    EXPECT_EQ(model->index(0, pathColumn).data(Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::darkCyan));
    EXPECT_TRUE(font(1).underline());
    // A plain file gets no font from the model at all, which leaves the grid's own font in force;
    // returning a QFont without underline would fail here.
    EXPECT_FALSE(model->index(2, pathColumn).data(Qt::FontRole).isValid());
}

// The TEST_P bodies above run only for the parameters instantiated here.
VELMARIS_INSTANTIATE_BACKENDS(MachineDocumentsTest);

} // namespace
