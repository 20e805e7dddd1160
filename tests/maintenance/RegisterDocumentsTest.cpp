/*
 * Exercises the documents page of one maintenance record: fetching handheld photos into the
 * record's folder, refusing to unlink the signature and copying dropped files. Each test works
 * below its own temporary directory, which SetUp stores as DocPath before logging in. A photo is a
 * pair of rows, a document entry and the picture's bytes, joined by a number; opening the entry
 * has to turn that pair into a file on disk. The tests compare the files, the rows and the paths
 * handed to a recording opener.
 */
#include "RegisterScreenTest.h"
#include "Screenshot.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/DesktopOpener.h"
#include "maintenance/entry/forms/DocumentTools.h"
#include "maintenance/forms/RecordDocumentsTab.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using maintenance::TfrmUdrzby;

namespace {

// Keeps every path and URL it is given and reports success, so no outside program starts during a
// test.
class RecordingOpener : public core::services::DesktopOpener
{
public:
    Result openFile(const QString &path) override
    {
        files << path;
        return Result::Opened;
    }
    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return true;
    }
    QStringList files;
    QList<QUrl> urls;
};

// The documents of the record L/12 / Oprava / 7 on the register's tab
// "Dokumenty", with the handheld's photos waiting in Pocketa.
class RegisterDocumentsTest : public apptest::RegisterScreenTest
{
protected:
    void SetUp() override
    {
        RegisterScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_root.isValid());
        db().exec(u"UPDATE Param SET DocPath = ?"_s, {m_root.path()});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L/12"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L/12"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 7},
                   {u"TypUdr"_s, u"Oprava"_s}});
        // With deletion granted, the refusal in the signature test cannot be put down to a missing
        // right.
        db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 2"_s, {true});
        logIn();
        context->services.set<core::services::DesktopOpener>(&opener);
    }

    void TearDown() override
    {
        // The services hold a plain pointer to the fixture's opener, so it is withdrawn before the
        // fixture goes away. After an early stop there may be no context.
        if (context)
            context->services.set<core::services::DesktopOpener>(nullptr);
        ScreenTest::TearDown();
    }

    // The result is null both when the register does not open and when the page is of another
    // type.
    maintenance::RecordDocumentsTab *openDocuments()
    {
        TfrmUdrzby *r = openRegister();
        return r ? qobject_cast<maintenance::RecordDocumentsTab *>(
                   openDetailPage(*r, u"L/12"_s, 7, u"TabSheet8"_s))
                 : nullptr;
    }

    core::data::TableDataset &rows() { return module<core::modules::TDM>().nxDokProvUdr; }

    // The slash in L/12 becomes an underscore, as it would otherwise split the folder name in two.
    // The closing slash lets callers append a file name directly.
    QString folder() const { return m_root.path() + u"/UDR/STROJ_L_12/Oprava_7/"_s; }

    // The number links the two rows: it opens FilePopis, as in "3_Pocketa", and is PorHlas in
    // Pocketa. FilePath points outside the test's folder, so the fetch has to write a new path.
    void handheldPhoto(int number, const QByteArray &bytes)
    {
        insertRow(u"DokProvUdr"_s,
                  {{u"IDstroje"_s, u"L/12"_s},
                   {u"IDprof"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 7},
                   {u"FileName"_s, QString(u"foto%1.jpg"_s.arg(number))},
                   {u"FilePath"_s,
                    QString(u"P:\\Doc\\UDR\\STROJ_L_12\\Oprava_7\\foto%1.jpg"_s.arg(number))},
                   {u"FilePopis"_s, QString(u"%1_Pocketa"_s.arg(number))}});
        insertRow(u"Pocketa"_s,
                  {{u"PorHlas"_s, number},
                   {u"IDstroje"_s, u"L/12"_s},
                   {u"IDprof"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 7},
                   {u"Foto"_s, bytes}});
    }

    RecordingOpener opener;
    // The directory and its contents are removed with the fixture, so no files pass from one test
    // to the next.
    QTemporaryDir m_root;
};

// "Otevřít" on a handheld photo row stores the photo in the record's folder,
// removes the handheld's row and marks the row a copy; a second opening opens
// the file itself.
TEST_P(RegisterDocumentsTest, OpeningAHandheldPhotoFetchesItIntoTheRecordsFolder)
{
    handheldPhoto(3, "JPEGDATA3");
    // A second photo of the same record shows that opening one neither fetches nor deletes the
    // other.
    handheldPhoto(4, "JPEGDATA4");
    maintenance::RecordDocumentsTab *tab = openDocuments();
    ASSERT_TRUE(tab);
    // The button works on the dataset's current row, so the wanted photo has to be located before
    // the click.
    ASSERT_TRUE(rows().locate(u"FilePopis"_s, {u"3_Pocketa"_s}));
    auto *open = tab->findChild<QPushButton *>(u"btnFileOpen"_s);
    ASSERT_TRUE(open);
    prompt.clear();
    QTest::mouseClick(open, Qt::LeftButton);
    const QString file = folder() + u"foto3.jpg"_s;
    ASSERT_TRUE(QFile::exists(file)) << prompt.texts().join(u" | "_s).toStdString();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("JPEGDATA3"));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pocketa WHERE PorHlas = 3"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pocketa WHERE PorHlas = 4"_s).toInt(), 1);
    EXPECT_EQ(
        db().scalar(u"SELECT FilePopis FROM DokProvUdr WHERE FileName = 'foto3.jpg'"_s).toString(),
        u"Pocketacopy3"_s);
    // The stored path may use the platform's own separators, so it is normalised before the
    // comparison.
    EXPECT_EQ(QDir::fromNativeSeparators(
                  db().scalar(u"SELECT FilePath FROM DokProvUdr WHERE FileName = 'foto3.jpg'"_s)
                      .toString()),
              file);
    ASSERT_EQ(opener.files.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(QDir::fromNativeSeparators(opener.files.first()), file);

    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(opener.files.size(), 2);
    shelltest::saveScreenshot(*tab->window(), u"register-documents"_s);
    // Two openings but one file: the second click made no further copy, and photo 4 was not
    // fetched along with photo 3.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{u"foto3.jpg"_s});
}

// The handheld's signature cannot be unlinked; files dropped while the tab
// shows are asked about one by one and copied into the record's folder.
TEST_P(RegisterDocumentsTest, TheSignatureStaysAndDroppedFilesAreCopied)
{
    insertRow(u"DokProvUdr"_s,
              {{u"IDstroje"_s, u"L/12"_s},
               {u"IDprof"_s, u"Oprava"_s},
               {u"ProfPC"_s, 7},
               {u"FileName"_s, u"PodpisPocketa.png"_s},
               {u"FilePath"_s, u"x"_s}});
    maintenance::RecordDocumentsTab *tab = openDocuments();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tab->tools());
    prompt.clear();
    tab->tools()->btnCancelFileClick();
    EXPECT_EQ(prompt.texts(), QStringList{u"Nelze!"_s});
    EXPECT_EQ(count(u"DokProvUdr"_s), 1);

    // The dropped files start outside the document root, so finding them in the record's folder
    // proves that they were copied.
    QTemporaryDir source;
    QStringList files;
    for (const QString &name : {u"a.pdf"_s, u"b.pdf"_s}) {
        QFile file(source.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        files << file.fileName();
    }
    prompt.clear();
    // One answer is queued for each file, since every file is asked about separately.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(tab->dropFiles(files), 2);
    EXPECT_EQ(prompt.texts().size(), 2) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(QFile::exists(folder() + u"a.pdf"_s));
    EXPECT_TRUE(QFile::exists(folder() + u"b.pdf"_s));
    // The signature's row and one new row for each of the two files make three.
    EXPECT_EQ(count(u"DokProvUdr"_s), 3);
}

// Runs both tests above on the backends; a TEST_P suite without an instantiation has nothing to
// run.
VELMARIS_INSTANTIATE_BACKENDS(RegisterDocumentsTest);

} // namespace
