/*
 * Checks how documents of machines, kinds and reports are opened: web addresses, files on disk,
 * and pictures stored only in the database, which are written as a viewing copy to a temporary
 * folder. The desktop is replaced by an opener that records its calls, so the tests compare lists
 * of paths and addresses. The names of viewing copies and the item numbers read from a document's
 * source are checked apart, without a database.
 */
#include "ReportSaveFixture.h"

#include "handheld/maintenance/DocumentOpening.h"

#include "core/services/DesktopOpener.h"
#include "core/services/DocumentStore.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::DocumentOpening;
using handheld::maintenance::DocumentRow;

namespace {

// Notes each path and address it is given and reports success without starting a program; the
// tests read the two lists to see what would have been opened.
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
        urls << url.toString();
        return true;
    }
    QStringList files;
    QStringList urls;
};

class DocumentOpeningTest : public maintenancetest::ReportSaveFixture
{
protected:
    RecordingOpener opener;
    // Built from opener, which therefore has to be declared above it: members are initialised in
    // the order of declaration and destroyed in reverse.
    core::services::DocumentStore links{QString(), opener, prompt};
    QTemporaryDir documents;
};

TEST_P(DocumentOpeningTest, AddressesFilesAndAStoredReportPicture)
{
    DocumentOpening opening(*device, links, prompt, documents.path());
    opening.openMachineDocument({u"web"_s, u"https://example.com/navod"_s, {}});
    EXPECT_EQ(opener.urls, QStringList{u"https://example.com/navod"_s});
    // Only http(s) addresses open.
    opening.openMachineDocument({u"web"_s, u"file:///etc/passwd"_s, {}});
    // The count stays at the one address opened before.
    EXPECT_EQ(opener.urls.size(), 1);

    opening.openMachineDocument({u"navod.pdf"_s, u"/nikde/navod.pdf"_s, {}});
    EXPECT_EQ(prompt.lastText(), u"File was not Found! \r/nikde/navod.pdf"_s);
    const QString existing = picture(u"navod.png"_s);
    opening.openMachineDocument({u"navod.png"_s, existing, {}});
    EXPECT_EQ(opener.files, QStringList{existing});
    // The same existing file that a machine document opened is refused here, as documents of a
    // kind open by address only.
    opening.openKindDocument({u"navod.png"_s, existing, {}});
    EXPECT_EQ(prompt.lastText(), u"Tento soubor nelze otevřít (neobsahuje URL)"_s);

    // A report's second picture, stored in the database only.
    db().exec(u"INSERT INTO Hlaseni (EvidCislo, Kdo, Popis) VALUES (?, ?, ?)"_s,
              {u"A1"_s, u"Novak"_s, u"x"_s});
    // Takes the highest number as that of the row just inserted, which holds as long as numbers
    // grow and nobody else writes to the table.
    const int report = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    // The sides differ, so a picture returned with width and height swapped would fail the size
    // check.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QFile file(picture(u"ulozena.png"_s));
    ASSERT_TRUE(image.save(file.fileName(), "PNG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    db().exec(u"INSERT INTO Pocketa (PorHlas, Foto, ProfPC) VALUES (?, ?, ?)"_s,
              {report, file.readAll(), 2});
    // Pocketacopy2 names item 2, the ProfPC of the row above. The path is not on this disk and
    // climbs out of its folder; it contributes nothing but the extension.
    const auto shown = opening.openReportDocument(
        report, {u"ulozena.png"_s, u"\\\\srv\\docs\\..\\..\\x.png"_s, u"Pocketacopy2"_s});
    ASSERT_EQ(shown.kind, DocumentOpening::Shown::Kind::Picture) << prompt.lastText().toStdString();
    // A fixed name inside the given folder, with .png taken from the path.
    EXPECT_EQ(shown.file, documents.filePath(u"Pocketa_Foto_NevyrHlas.png"_s));
    EXPECT_EQ(shown.picture.size(), QSize(8, 6));
    // A row naming no stored item does nothing.
    EXPECT_EQ(opening.openReportDocument(report, {u"x"_s, u"/nikde/x.png"_s, u"jiny"_s}).kind,
              DocumentOpening::Shown::Kind::None);
    // Another's machine: refused by the service.
    db().exec(u"INSERT INTO Hlaseni (EvidCislo, Kdo, Popis) VALUES (?, ?, ?)"_s,
              {u"B1"_s, u"Novak"_s, u"x"_s});
    const int other = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    EXPECT_FALSE(handheldtest::errorOf([&] {
                     opening.openReportDocument(other, {u"f"_s, u"/nikde/f.png"_s, u"1_Pocketa"_s});
                 }).isEmpty());
}

TEST(DocumentOpeningNames, ViewingCopiesTakeOnlyTheExtension)
{
    EXPECT_EQ(DocumentOpening::viewingCopy(u"Pocketa_Foto_NevyrHlas"_s, u"\\\\srv\\a\\b.jpg"_s),
              u"Pocketa_Foto_NevyrHlas.jpg"_s);
    // After the last dot comes \evil, which is no plain extension, so the name ends with a bare
    // dot. The next check does the same with forward slashes.
    EXPECT_EQ(DocumentOpening::viewingCopy(u"V"_s, u"c:\\x.y\\..\\..\\evil"_s), u"V."_s);
    EXPECT_EQ(DocumentOpening::viewingCopy(u"V"_s, u"a.wav/../../x"_s), u"V."_s);
    EXPECT_EQ(DocumentOpening::itemOf(u"5_Pocketa"_s), 5);
    EXPECT_EQ(DocumentOpening::itemOf(u"Pocketacopy3"_s), 3);
    // The number may stand before or after the word, as the two lines above show. 6 is not
    // accepted as an item and gives 0, which stands for none.
    EXPECT_EQ(DocumentOpening::itemOf(u"6_Pocketa"_s), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(DocumentOpeningTest);

} // namespace
