#include "ReportRegisterFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/ReportDocumentsPanel.h"
#include "failures/forms/TfrmHlaseni.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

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
        if (IsSkipped() || HasFatalFailure())
            return;
        root = folder.filePath(u"docs"_s);
        db().exec(u"UPDATE Param SET DocPath = ?"_s, {root});
        db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {true});
        report(1);
    }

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
        r.findChild<QPushButton *>(button)->click();
    }
    QString source(const QString &name, const QByteArray &content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    int links() { return count(u"DokumentyHla"_s); }
    core::data::TableDataset &documents()
    {
        return module<core::modules::TDMdiag>().nxDokumentyHla;
    }
    QString reportFolder() const { return root + u"/HLAS/HLAS_1/"_s; }

    QString root;
    notifytest::RecordingDesktop desktop;
};

TEST_P(ReportDocumentsTest, FilesAddedAfterTheQuestionAreCopiedIntoTheReportFolder)
{
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    const QStringList files{source(u"schema.pdf"_s, "PDF"), source(u"foto.jpg"_s, "JPG")};
    r->documents().setFileChooser([files] { return files; });
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"btnAddFiles"_s);
    EXPECT_EQ(links(), 2) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(QFile::exists(reportFolder() + u"schema.pdf"_s));
    EXPECT_TRUE(QFile::exists(reportFolder() + u"foto.jpg"_s));
    EXPECT_TRUE(prompt.texts().join(u' ').contains(QDir::toNativeSeparators(reportFolder())));
    EXPECT_TRUE(stored(u"JeDok"_s).toBool());
    r->close();
}

TEST_P(ReportDocumentsTest, RemovingTheLastLinkClearsTheFlagAndIsJournalled)
{
    const QString path = u"\\\\server\\docs\\schema.pdf"_s;
    for (const QString &name : {u"schema.pdf"_s, u"navod.pdf"_s})
        insertRow(u"DokumentyHla"_s,
                  {{u"PorHlas"_s, 1}, {u"FileName"_s, name}, {u"FilePath"_s, path}});
    db().exec(u"UPDATE Hlaseni SET JeDok = ? WHERE PorHlas = 1"_s, {true});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    ASSERT_EQ(documents().recordCount(), 2);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 1);
    EXPECT_TRUE(stored(u"JeDok"_s).toBool()) << "one document is left";
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 0);
    EXPECT_FALSE(stored(u"JeDok"_s).toBool());
    const QString popis = stored(u"Popis"_s).toString();
    EXPECT_TRUE(popis.contains(u"Vymazán link : (schema.pdf) "_s + path)) << popis.toStdString();
    EXPECT_TRUE(popis.contains(u"Vymazán link : (navod.pdf) "_s + path));
    EXPECT_TRUE(popis.contains(u"MASTER(Jan Mistr)"_s));
    r->close();
}

TEST_P(ReportDocumentsTest, RemovingALinkNeedsTheRightAndAYes)
{
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 1}, {u"FileName"_s, u"a.pdf"_s}, {u"FilePath"_s, u"/x/a.pdf"_s}});
    TfrmHlaseni *r = open();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::No);
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 1);
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {false});
    press(*r, u"btnCancelFile"_s);
    EXPECT_EQ(links(), 1);
    EXPECT_EQ(prompt.texts().last(), u"Požádejte správce programu o přidělení práva."_s);
    EXPECT_EQ(stored(u"Popis"_s).toString(), u"Pila stojí\r\n"_s) << "nothing journalled";
    r->close();
}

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
        r->documents().setLinkSource([&c] { return c.text; });
        if (c.linked) // a refused text asks nothing
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        press(*r, u"btnWeb"_s);
        expected += c.linked ? 1 : 0;
        EXPECT_EQ(links(), expected) << c.text.toStdString();
    }
    r->close();
}

TEST_P(ReportDocumentsTest, AHandheldPhotoOpenedOnceIsSavedIntoTheReportFolder)
{
    struct Item
    {
        int number;
        QString path;
    };
    const Item items[] = {{2, u"\\\\tablet\\DCIM\\foto.jpg"_s}, {3, u"zvuk\\.."_s}};
    for (const Item &item : items) {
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
    EXPECT_EQ(db().scalar(u"SELECT FilePopis FROM DokumentyHla WHERE FileName = 'foto' AND "
                          "FilePath LIKE '%HLAS_1%'"_s)
                  .toString(),
              u"Pocketacopy2"_s);
    ASSERT_EQ(desktop.openedFiles.size(), 1);
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(desktop.openedFiles.first())),
              QDir::cleanPath(saved));

    // No plain name: nothing written, the item stays with the handheld.
    ASSERT_TRUE(documents().locate(u"FilePopis"_s, {u"3_Pocketa"_s}));
    press(*r, u"btnFileOpen"_s);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM DokumentyHla WHERE FilePopis = '3_Pocketa'"_s).toInt(),
        1);
    EXPECT_EQ(desktop.openedFiles.size(), 1);
    EXPECT_EQ(QDir(reportFolder()).entryList(QDir::Files), QStringList{u"foto.jpg"_s});
    r->close();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ReportDocumentsTest);
