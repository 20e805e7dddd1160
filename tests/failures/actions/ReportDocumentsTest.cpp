/*
 * Presses the buttons of a report's document page by their object names and then checks the rows
 * in DokumentyHla, the files below the report's folder and the texts the prompt recorded. The
 * fixture stores the document root, grants the delete right and creates report 1. A test then puts
 * its files and rows in place, opens the register, replaces the file, link, picture or copy-target
 * source and queues its answers before the press. That order matters because a click runs its
 * handler to the end before returning, so answers and sources have to be waiting. The
 * parameterised tests run on the backends named by the last line, while the screenshot folder rule
 * is checked without a database.
 */
#include "ReportRegisterFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/ReportDocumentsPanel.h"
#include "failures/actions/ReportDocuments.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmThumbnail.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/RegisterWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;

namespace {

// The tab "Dokumenty" of a report, pressed as a user does: the files of a
// store under the test's folder, the desktop recording what it was asked
// to open.
class ReportDocumentsTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // A skip or fatal failure in the base leaves only the base's own function, so it has to be
        // asked for here. Without the check the statements below would run on a fixture that was
        // never finished.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Only the path is formed and stored here; this function does not create the folder.
        root = folder.filePath(u"docs"_s);
        db().exec(u"UPDATE Param SET DocPath = ?"_s, {root});
        // The delete right is granted from the start, so a test about a missing right has to
        // withdraw it itself.
        db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {true});
        report(1);
    }

    // Gives a null pointer when the register does not open, which is why callers assert on the
    // result before using it. The recording desktop is set again on every opening, so a pressed
    // open button ends up in openedFiles.
    TfrmHlaseni *open()
    {
        TfrmHlaseni *r = openRegister();
        if (!r)
            return nullptr;
        r->showTab(u"TabSheet6"_s);
        r->documents().setOpener(desktop);
        return r;
    }
    void press(TfrmHlaseni &r, const QString &button)
    {
        // click() calls the connected slots before it returns, so the next line of a test can
        // already check the outcome. The name must belong to an existing button, as the pointer is
        // used directly.
        r.findChild<QPushButton *>(button)->click();
    }
    QString source(const QString &name, const QByteArray &content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because the fatal form contains a plain return and cannot stand
        // in a function that returns a value. The file is flushed and closed when the local QFile
        // goes out of scope, before the caller uses the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    int links() { return count(u"DokumentyHla"_s); }
    // The dataset the document page works on. A locate() on it chooses the row the next button
    // press acts on, as the handheld tests do before btnFileOpen.
    core::data::TableDataset &documents()
    {
        return module<core::modules::TDMdiag>().nxDokumentyHla;
    }
    // The number of report 1 is fixed in the path, and the closing slash lets a file name be
    // appended directly.
    QString reportFolder() const { return root + u"/HLAS/HLAS_1/"_s; }

    QString root;
    notifytest::RecordingDesktop desktop;
};

// A single queued Yes covers both chosen files: two files give two links, two copies and a set
// flag.
TEST_P(ReportDocumentsTest, FilesAddedAfterTheQuestionAreCopiedIntoTheReportFolder)
{
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    const QStringList files{source(u"schema.pdf"_s, "PDF"), source(u"foto.jpg"_s, "JPG")};
    // The list is captured by value, so the chooser held by the page does not depend on a local of
    // this test.
    r->documents().setFileChooser([files] { return files; });
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"btnAddFiles"_s);
    EXPECT_EQ(links(), 2) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(QFile::exists(reportFolder() + u"schema.pdf"_s));
    EXPECT_TRUE(QFile::exists(reportFolder() + u"foto.jpg"_s));
    // Messages show the path with the platform's separators, so the expected folder is converted
    // before the search; on Windows its slashes become backslashes.
    EXPECT_TRUE(prompt.texts().join(u' ').contains(QDir::toNativeSeparators(reportFolder())));
    EXPECT_TRUE(stored(u"JeDok"_s).toBool());
    r->close();
}

TEST_P(ReportDocumentsTest, RemovingTheLastLinkClearsTheFlagAndIsJournalled)
{
    // A path on a share that the test never creates: the link can be removed with no file behind
    // it.
    const QString path = u"\\\\server\\docs\\schema.pdf"_s;
    // Both rows carry the same path and differ only in name, so the journal text can be matched to
    // the right link by its name.
    for (const QString &name : {u"schema.pdf"_s, u"navod.pdf"_s})
        insertRow(u"DokumentyHla"_s,
                  {{u"PorHlas"_s, 1}, {u"FileName"_s, name}, {u"FilePath"_s, path}});
    // Rows inserted directly do not pass through the page, so the flag that would go with them is
    // set by hand.
    db().exec(u"UPDATE Hlaseni SET JeDok = ? WHERE PorHlas = 1"_s, {true});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    ASSERT_EQ(documents().recordCount(), 2);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 1);
    // The flag follows the number of links left: two become one and it stays set, one becomes none
    // and it is cleared.
    EXPECT_TRUE(stored(u"JeDok"_s).toBool()) << "one document is left";
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 0);
    EXPECT_FALSE(stored(u"JeDok"_s).toBool());
    // Both removals are expected in the same description, so the second entry must not overwrite
    // the first. The checks use contains() since the text around the entries is not fixed here.
    const QString popis = stored(u"Popis"_s).toString();
    EXPECT_TRUE(popis.contains(u"Vymazán link : (schema.pdf) "_s + path)) << popis.toStdString();
    EXPECT_TRUE(popis.contains(u"Vymazán link : (navod.pdf) "_s + path));
    EXPECT_TRUE(popis.contains(u"MASTER(Jan Mistr)"_s));
    r->close();
}

// Takes the two barriers one after the other: first the right is there and the answer is No, then
// the right is gone. In both cases the link has to survive.
TEST_P(ReportDocumentsTest, RemovingALinkNeedsTheRightAndAYes)
{
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 1}, {u"FileName"_s, u"a.pdf"_s}, {u"FilePath"_s, u"/x/a.pdf"_s}});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::No);
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 1);
    // The right is withdrawn while the register is open, so the refusal depends on the right being
    // read again at the press and not remembered from the opening. No answer is queued, as the
    // refusal comes as a message.
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {false});
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 1);
    EXPECT_EQ(prompt.texts().last(), u"Požádejte správce programu o přidělení práva."_s);
    // Compared in full with the description the report started with, so even one added journal
    // character would be noticed.
    EXPECT_EQ(stored(u"Popis"_s).toString(), u"Pila stojí\r\n"_s) << "nothing journalled";
    r->close();
}

// The scheme decides: javascript and file are refused, http and https are linked. The link count
// therefore runs 0, 0, 1, 2 over the four cases, and a query part such as the one in the last case
// does no harm.
TEST_P(ReportDocumentsTest, OnlyWebAddressesBecomeLinks)
{
    struct Case
    {
        QString text;
        bool linked;
    };
    const Case cases[] = {
        {u"javascript:alert(1)"_s, false},
        {u"file:///etc/passwd"_s, false},
        {u"https://example.org/navod"_s, true},
        {u"http://intranet.local/stroj?id=7"_s, true},
    };
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    int expected = 0;
    for (const Case &c : cases) {
        // The lambda refers to the loop variable and is valid only during this pass, so the source
        // is set anew before the press.
        r->documents().setLinkSource([&c] { return c.text; });
        if (c.linked) // a refused text asks nothing
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        press(*r, u"btnWeb"_s);
        expected += c.linked ? 1 : 0;
        EXPECT_EQ(links(), expected) << c.text.toStdString();
    }
    r->close();
}

// Opening a handheld photo first writes it from Pocketa into the report folder, then points the
// link at the saved file and opens that. The second item shows what happens when its path yields
// no usable file name.
TEST_P(ReportDocumentsTest, AHandheldPhotoOpenedOnceIsSavedIntoTheReportFolder)
{
    struct Item
    {
        int number;
        QString path;
    };
    // The file name is taken from the last part of the path: item 2 gives foto.jpg, while item 3
    // ends in two dots, which name a parent folder and not a file.
    const Item items[] = {{2, u"\\\\tablet\\DCIM\\foto.jpg"_s}, {3, u"zvuk\\.."_s}};
    for (const Item &item : items) {
        // The number before the underscore in FilePopis ties the link to the item with the same
        // ProfPC, so 2_Pocketa belongs to the Pocketa row with ProfPC 2.
        insertRow(u"DokumentyHla"_s,
                  {{u"PorHlas"_s, 1},
                   {u"FileName"_s, u"foto"_s},
                   {u"FilePopis"_s, QString(QString::number(item.number) + u"_Pocketa"_s)},
                   {u"FilePath"_s, item.path}});
        insertRow(u"Pocketa"_s,
                  {{u"PorHlas"_s, 1},
                   {u"ProfPC"_s, item.number},
                   {u"Foto"_s, QVariant(QByteArray("JPEG"))}});
    }
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    ASSERT_TRUE(documents().locate(u"FilePopis"_s, {u"2_Pocketa"_s}));
    press(*r, u"btnFileOpen"_s);
    const QString saved = reportFolder() + u"foto.jpg"_s;
    EXPECT_TRUE(QFile::exists(saved));
    // Finding the row by the report folder in FilePath proves that the link was moved to the copy.
    // Its FilePopis changes from 2_Pocketa to Pocketacopy2, so it no longer reads as an item
    // waiting on the handheld.
    EXPECT_EQ(db().scalar(u"SELECT FilePopis FROM DokumentyHla WHERE FileName = 'foto' AND "
                          "FilePath LIKE '%HLAS_1%'"_s)
                  .toString(),
              u"Pocketacopy2"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pocketa WHERE ProfPC = 2"_s).toInt(), 1)
        << "the handheld keeps its item";
    // Fatal on purpose of order: first() on the next line needs a non-empty list.
    ASSERT_EQ(desktop.openedFiles.size(), 1);
    // Both sides are brought to forward slashes and cleaned, so that only a different file, not a
    // different spelling of the path, can fail the comparison.
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(desktop.openedFiles.first())),
              QDir::cleanPath(saved));

    // No plain name: nothing written, the item stays with the handheld.
    ASSERT_TRUE(documents().locate(u"FilePopis"_s, {u"3_Pocketa"_s}));
    press(*r, u"btnFileOpen"_s);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM DokumentyHla WHERE FilePopis = '3_Pocketa'"_s).toInt(),
        1);
    // Still the one file from the first press, so the refused item was not handed to the desktop.
    EXPECT_EQ(desktop.openedFiles.size(), 1);
    // The filter lists plain files only, so one entry means that the second item left nothing
    // behind in the folder.
    EXPECT_EQ(QDir(reportFolder()).entryList(QDir::Files), QStringList{u"foto.jpg"_s});
    r->close();
}

// A new plant without a document folder: the handheld's photo cannot be
// saved anywhere, and the user is told so instead of nothing happening.
TEST_P(ReportDocumentsTest, AHandheldPhotoWithoutADocumentFolderSaysWhy)
{
    // Replaces the root that SetUp stored with an empty setting.
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {QString()});
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 1},
               {u"FileName"_s, u"foto.jpg"_s},
               {u"FilePopis"_s, u"1_Pocketa"_s},
               {u"FilePath"_s, u"\\HLAS\\HLAS_1\\foto.jpg"_s}});
    insertRow(u"Pocketa"_s,
              {{u"PorHlas"_s, 1}, {u"ProfPC"_s, 1}, {u"Foto"_s, QVariant(QByteArray("JPEG"))}});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    ASSERT_TRUE(documents().locate(u"FilePopis"_s, {u"1_Pocketa"_s}));
    // The list of texts is compared as a whole below, so anything recorded while the register
    // opened has to go first.
    prompt.clear();
    press(*r, u"btnFileOpen"_s);
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Přílohu z handheldu nelze otevřít: není nastaveno \"Síťové úložiště "
                          "dokumentů\" (parametry systému nebo uživatele), kam se uloží."_s});
    EXPECT_TRUE(desktop.openedFiles.isEmpty());
    r->close();
}

// A link whose FilePopis is the bare word Pocketa carries no item number, so the first item of the
// report is taken: 7 out of 7 and 9. The saved name comes from FilePath, giving stary.jpg although
// FileName says foto.
TEST_P(ReportDocumentsTest, TheOlderAppsItemIsTheReportsFirstAndLeavesTheHandheld)
{
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 1},
               {u"FileName"_s, u"foto"_s},
               {u"FilePopis"_s, u"Pocketa"_s},
               {u"FilePath"_s, u"\\\\tablet\\DCIM\\stary.jpg"_s}});
    // The item number is appended to the content, so the saved bytes tell which of the two items
    // was used.
    for (int item : {7, 9})
        insertRow(u"Pocketa"_s,
                  {{u"PorHlas"_s, 1},
                   {u"ProfPC"_s, item},
                   {u"Foto"_s, QVariant(QByteArray("JPEG") + QByteArray::number(item))}});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    press(*r, u"btnFileOpen"_s);
    QFile saved(reportFolder() + u"stary.jpg"_s);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(saved.readAll(), QByteArray("JPEG7"));
    // Without a number to carry over, the mark for a copied item ends in P, where a numbered one
    // ends in its number.
    EXPECT_EQ(db().scalar(u"SELECT FilePopis FROM DokumentyHla"_s).toString(), u"PocketacopyP"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pocketa WHERE ProfPC = 7"_s).toInt(), 0)
        << "an item not numbered 1 to 4 leaves the handheld";
    // Only the item that was saved is removed; the other one of the same report stays.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pocketa WHERE ProfPC = 9"_s).toInt(), 1);
    r->close();
}

// Report 2 starts with the flag but no document, reports 1 and 3 with a document. The refresh
// brings the flag into line with the documents, but only for the reports the filter lists.
TEST_P(ReportDocumentsTest, TheFlagRefreshFollowsTheDocumentsOfTheListedReports)
{
    report(2, {{u"JeDok"_s, true}});
    report(3);
    for (int number : {1, 3})
        insertRow(
            u"DokumentyHla"_s,
            {{u"PorHlas"_s, number}, {u"FileName"_s, u"a.pdf"_s}, {u"FilePath"_s, u"/x/a.pdf"_s}});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    // The assertions inside return from the lambda only, so a missing action is reported as a
    // failure without ending the test itself.
    const auto refresh = [&] {
        QAction *action = r->findChild<QAction *>(u"RefreshJeDok"_s);
        ASSERT_TRUE(action);
        // The menu is never really opened here. Sending its signal by hand runs whatever prepares
        // the items on opening, so the visibility checked next is the one a user would meet.
        Q_EMIT qobject_cast<QMenu *>(action->parent())->aboutToShow();
        ASSERT_TRUE(action->isVisible()) << "an administrator's item";
        action->trigger();
    };
    // Reads the stored flags of the three reports whether or not the filter lists them, so an
    // unwanted change to a hidden report shows up too.
    const auto flags = [&] {
        return QList<bool>{stored(u"JeDok"_s, 1).toBool(), stored(u"JeDok"_s, 2).toBool(),
                           stored(u"JeDok"_s, 3).toBool()};
    };
    r->ManazPrehledFiltr(u"PorHlas < 3"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    refresh();
    // The question states the number of listed reports: numbers 1 and 2 pass the filter, so it
    // speaks of 2.
    EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu spustit pro 2 vět?"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    // Report 3 has a document and should carry the flag, but it was filtered out and keeps its old
    // value.
    EXPECT_EQ(flags(), (QList<bool>{true, false, false})) << "only the listed reports";

    // With the filter empty, report 3 is listed as well. The No must leave its flag alone and the
    // Yes then sets it.
    r->ManazPrehledFiltr(QString());
    prompt.queueAnswer(core::Prompt::Answer::No);
    refresh();
    EXPECT_EQ(flags(), (QList<bool>{true, false, false}));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    refresh();
    EXPECT_EQ(flags(), (QList<bool>{true, false, true}));
    r->close();
}

// Calls a static function with plain strings, so this test needs neither a register nor a backend.
TEST(ReportScreenshotFolder, EmptyOrLocalFallsBackToADocumentStore)
{
    struct Case
    {
        QString own, system, shots, expected;
    };
    // A picture folder other than the bare C: drive wins, as /shots does over /own. If it is empty
    // or C: in either letter case, the own store is taken, then the system one, and C: remains
    // when both are empty: own /own and system /sys give /own, while c: with system /sys gives
    // /sys.
    const Case cases[] = {
        {{}, {}, {}, u"C:"_s},          {u"/own"_s, u"/sys"_s, {}, u"/own"_s},
        {{}, u"/sys"_s, {}, u"/sys"_s}, {{}, u"/sys"_s, u"c:"_s, u"/sys"_s},
        {{}, {}, u"C:"_s, u"C:"_s},     {u"/own"_s, {}, u"/shots"_s, u"/shots"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(failures::actions::ReportDocuments::screenshotFolder(c.own, c.system, c.shots),
                  c.expected)
            << c.own.toStdString() << "|" << c.system.toStdString() << "|" << c.shots.toStdString();
}

// The pixels of a new QImage are not initialised, so it is filled to give a defined, non-null
// picture.
QImage picture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// The picture folder is the document root itself, so the picture is saved in the report folder at
// once and one link is made without a question.
TEST_P(ReportDocumentsTest, AScreenshotInTheDocumentStoreGoesStraightIntoTheReportFolder)
{
    // The empty prefix is part of the case: the file name must begin with PrtSc, and the same word
    // must be written back into UisParam.
    db().exec(u"UPDATE UisParam SET PrtScPath = ?, Prefix = ? WHERE KodUIS = 1"_s,
              {root, QString()});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    r->documents().setPictureSource([] { return picture(); });
    press(*r, u"LMDButton11"_s);
    ASSERT_EQ(links(), 1) << prompt.texts().join(u" | "_s).toStdString();
    // The path is read back and turned to forward slashes, because reportFolder() is built with
    // them and startsWith() compares character by character.
    const QString path =
        QDir::fromNativeSeparators(db().scalar(u"SELECT FilePath FROM DokumentyHla"_s).toString());
    EXPECT_TRUE(path.startsWith(reportFolder() + u"PrtSc"_s)) << path.toStdString();
    // Loading the file proves that a readable picture was written, which a check for existence
    // alone would not.
    EXPECT_FALSE(QImage(path).isNull());
    EXPECT_TRUE(prompt.texts().isEmpty()) << "nothing to copy, nothing asked";
    EXPECT_TRUE(db().scalar(u"SELECT FilePopis FROM DokumentyHla"_s)
                    .toString()
                    .startsWith(u"Printscreen "_s));
    EXPECT_EQ(db().scalar(u"SELECT Prefix FROM UisParam WHERE KodUIS = 1"_s).toString(),
              u"PrtSc"_s);
    r->close();
}

// With a picture folder outside the document root the picture is saved there first and then copied
// after one Yes. The link points at the copy, and the set prefix is kept in its name.
TEST_P(ReportDocumentsTest, AScreenshotElsewhereIsCopiedIntoTheReportFolderAfterAYes)
{
    const QString shots = folder.filePath(u"shots"_s);
    db().exec(u"UPDATE UisParam SET PrtScPath = ?, Prefix = ? WHERE KodUIS = 1"_s,
              {shots, u"Pila"_s});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    r->documents().setPictureSource([] { return picture(); });
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"LMDButton11"_s);
    ASSERT_EQ(links(), 1) << prompt.texts().join(u" | "_s).toStdString();
    const QString path =
        QDir::fromNativeSeparators(db().scalar(u"SELECT FilePath FROM DokumentyHla"_s).toString());
    EXPECT_TRUE(path.startsWith(reportFolder() + u"Pila"_s)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QDir(shots).entryList(QDir::Files).size(), 1) << "the first save stays";

    // An empty clipboard links nothing.
    r->documents().setPictureSource([] { return QImage(); });
    press(*r, u"LMDButton11"_s);
    EXPECT_EQ(links(), 1);
    r->close();
}

// The loop saves to a new file and then onto the original itself. In the second pass, clearing the
// target before copying would destroy the only source, so the content is read back after each
// press.
TEST_P(ReportDocumentsTest, SavingACopyNeverLosesTheFileItself)
{
    const QString original = source(u"navod.pdf"_s, "PDF");
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 1}, {u"FileName"_s, u"navod.pdf"_s}, {u"FilePath"_s, original}});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    const QString copy = folder.filePath(u"kopie.pdf"_s);
    QString offeredFilter;
    for (const QString &target : {copy, original}) {
        // The target and the filter are captured by reference, so the chooser is replaced in each
        // pass, before the press that calls it.
        r->documents().setCopyTargetChooser(
            [&](const QString &, const QString &, const QString &filter) {
                offeredFilter = filter;
                return target;
            });
        press(*r, u"btnSaveFile"_s);
        QFile saved(target);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << target.toStdString();
        EXPECT_EQ(saved.readAll(), QByteArray("PDF"));
    }
    // The filter comes from the file's extension: navod.pdf gives *.pdf.
    EXPECT_EQ(offeredFilter, u"*.pdf"_s);
    r->close();
}

TEST_P(ReportDocumentsTest, FilesDroppedWhileTheDocumentsShowAreAttached)
{
    const QString file = source(u"foto.jpg"_s, "JPG");
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    // The mime data lives on this lambda's stack and the events only point to it. sendEvent()
    // delivers them at once, so both are handled before it is destroyed.
    const auto drop = [&] {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // As the desktop delivers it: the drop goes where the entry was taken.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(r, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(r, &event);
    };
    // The same drop is tried on another tab first, with no answer queued, since nothing may be
    // asked or linked there.
    r->showTab(u"TabSheet1"_s);
    drop();
    EXPECT_EQ(links(), 0) << "another tab takes no files";
    r->showTab(u"TabSheet6"_s);
    // Confirms the change of tab first, so that a drop without effect is not mistaken for a fault
    // in attaching.
    ASSERT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet6"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    drop();
    EXPECT_EQ(links(), 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(QFile::exists(reportFolder() + u"foto.jpg"_s));
    EXPECT_TRUE(stored(u"JeDok"_s).toBool());
    r->close();
}

TEST_P(ReportDocumentsTest, TheMachineDocumentsOpenTheMachineRegisterOnItsDocuments)
{
    // The right to the machine register is granted before the press, as the button has to open
    // that register.
    db().exec(u"UPDATE Rights SET mniStroje = ? WHERE TYPUIS = 1"_s, {true});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    press(*r, u"btnDocStroj"_s);
    auto *card = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(card) << prompt.texts().join(u" | "_s).toStdString();
    // The tab is compared by the name the window's behaviour gives for the current index, not by
    // its position.
    EXPECT_EQ(card->behaviour().tab(card->tabs()->currentIndex()).name, u"TabSheet7"_s);
    // The machine dataset has to stand on the machine of report 1, so the register opens on the
    // right record as well as on the right tab.
    EXPECT_EQ(module<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString(), u"P-7"_s);
    card->close();
    r->close();
}

// Takes the picture from the store's list to the document grid by way of real mime data. Unlike
// files added by button or dropped on the window, this way leaves JeDok unchanged.
TEST_P(ReportDocumentsTest, APictureDraggedFromThePictureStoreIsAttachedWithoutTheFlag)
{
    const QString webcam = folder.filePath(u"webcam"_s);
    ASSERT_TRUE(QDir().mkpath(webcam));
    // The files are created out of order, with an upper-case extension and one text file, so the
    // list must ignore letter case, leave out the text file and sort by name.
    for (const QString &name : {u"b.JPG"_s, u"a.png"_s, u"poznamka.txt"_s}) {
        QFile file(webcam + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const int user = module<core::modules::TDM>().loggedUserCode();
    // An UPDATE on an empty table changes nothing and reports no error, so a parameter row for the
    // logged-in user is made first if the table has none.
    if (count(u"UisParam"_s) == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, user}});
    db().exec(u"UPDATE UisParam SET WebcamPath = ? WHERE KodUIS = ?"_s, {webcam, user});
    ASSERT_TRUE(window->shell().screens.open(u"TfrmThumbnail"_s));
    auto *store = qobject_cast<failures::TfrmThumbnail *>(
        window->windowHost().openRegister(u"TfrmThumbnail"_s));
    ASSERT_TRUE(store);
    QStringList listed;
    for (int i = 0; i < store->ShellListView1()->count(); ++i)
        listed << store->ShellListView1()->item(i)->text();
    EXPECT_EQ(listed, (QStringList{u"a.png"_s, u"b.JPG"_s})) << "pictures only, by name";
    EXPECT_EQ(store->dragData(), nullptr) << "nothing selected, nothing to drag";
    // Row 1 is b.JPG, the second name in the sorted list, and that is the name expected on the
    // link later.
    store->ShellListView1()->setCurrentRow(1);
    // The caller owns the returned data. It is kept to the end of the test because the drag events
    // below hold only a plain pointer to it.
    std::unique_ptr<QMimeData> data(store->dragData());
    ASSERT_TRUE(data);

    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    // A scroll area receives its drag and drop events on the viewport, so they are sent there and
    // not to the grid.
    QWidget *grid = r->documents().findChild<QAbstractItemView *>(u"SMDBGrid6"_s)->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &enter);
    EXPECT_TRUE(enter.isAccepted());
    prompt.queueAnswer(core::Prompt::Answer::No);  // linked where it lies,
    prompt.queueAnswer(core::Prompt::Answer::Yes); // on the local disk
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &drop);
    EXPECT_EQ(links(), 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(documents()[u"FileName"_s].asString(), u"b.JPG"_s);
    EXPECT_FALSE(stored(u"JeDok"_s).toBool()) << "the flag stays as it was";

    // Anything else dragged onto the grid is not taken there.
    QMimeData text;
    text.setText(u"b.JPG"_s);
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts from a refused event, so it could read as accepted below only if a handler had
    // accepted it.
    other.setAccepted(false);
    QCoreApplication::sendEvent(grid, &other);
    EXPECT_FALSE(other.isAccepted());
    r->close();
    store->close();
}

} // namespace

// TEST_P only describes the tests; without this line they would have no parameters to run with.
// The plain TEST above does not depend on it.
VELMARIS_INSTANTIATE_BACKENDS(ReportDocumentsTest);
