/*
 * Drives the tabs of the kind form on a bare host widget, without the form itself. The tabs take
 * their kind from the shared cursor on StupneUdrzby, so a test picks a kind by moving that cursor
 * and makes the tabs load by showing the host. Hiding the host closes some of the detail datasets,
 * and showing it again reads them for the kind that is then current. Questions are answered from
 * the prompt's queue and opened documents end in a fake opener, so no dialog or outside program is
 * needed.
 */
#include "FakeDesktopOpener.h"
#include "ScreenFixture.h"

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "ui/forms/DatasetGrid.h"
#include "maintenance/forms/KindDescriptionTabs.h"
#include "maintenance/forms/KindDocumentsOwner.h"
#include "maintenance/forms/KindListTab.h"
#include "maintenance/forms/KindPersonalCodeTab.h"
#include "maintenance/forms/KindResourceTabs.h"
#include "maintenance/forms/KindTasksTab.h"
#include "maintenance/forms/KindUsersTab.h"
#include "ui/kit/RecordDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Provides two kinds that differ in the lock alone, Mazani free and Zamceny locked, with the
// cursor already open on them.
class KindTabsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        addKind(u"Mazani"_s, false);
        addKind(u"Zamceny"_s, true);
        kinds().open();
    }

    void addKind(const QString &name, bool locked)
    {
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, name},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"Interval"_s, 30},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Zamek"_s, locked}});
    }

    core::data::TableDataset &kinds() { return module<core::modules::TDM>().fftStupneUdrzby; }

    // A failed ASSERT leaves just this helper, while the calling test runs on with the failure
    // recorded.
    void standOn(const QString &kind) { ASSERT_TRUE(kinds().locate(u"Nazev"_s, {kind})); }

    // Reads past the cursor, so an edit that is not posted does not show. A column name cannot be
    // bound as a parameter and is put into the text, while the kind is bound.
    QVariant stored(const QString &field, const QString &kind)
    {
        return db().scalar(u"SELECT %1 FROM StupneUdrzby WHERE Nazev = ?"_s.arg(field), {kind});
    }

    // Records the files and addresses it is asked to open.
    FakeDesktopOpener opener;
};

TEST_P(KindTabsTest, ADocumentOpensOnlyFromInsideTheDocumentStore)
{
    QTemporaryDir files;
    const QString store = files.filePath(u"store"_s);
    const QString inside = store + u"/DrUdr/DrUdr_Mazani/navod.pdf"_s;
    const QString outside = files.filePath(u"secret.pdf"_s);
    // Both files really exist, so a refusal below is due to the place of the file and not to a
    // missing one.
    for (const QString &path : {inside, outside}) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    db().exec(u"UPDATE UisParam SET DocPath = ? WHERE KodUIS = 1"_s, {store});
    // Rows as a device or an older program may have written them.
    const QStringList refused{outside, store + u"/DrUdr/../../secret.pdf"_s,
                              u"..\\..\\secret.pdf"_s, u"\\\\server\\share\\secret.pdf"_s,
                              QUrl::fromLocalFile(outside).toString()};
    // The refused forms are an absolute path outside, a path that starts with the store but climbs
    // out of it, a relative path with backslashes, a network share and a file URL. The second,
    // store/DrUdr/../../secret.pdf, resolves to the file beside the store, so comparing the
    // beginning of the text would not be enough.
    for (const QString &path : refused + QStringList{QDir::toNativeSeparators(inside)})
        insertRow(u"DokumentyUdr"_s,
                  {{u"DruhUdrzby"_s, u"Mazani"_s},
                   {u"FileName"_s, u"navod.pdf"_s},
                   {u"FilePath"_s, path}});
    // The kind is chosen before the host is shown, and the rows are looked up after that, once the
    // tab has loaded them.
    standOn(u"Mazani"_s);
    QWidget host;
    // The host is the parent and deletes the tab, here as in the other tests.
    auto *tab = new ui::forms::DocumentsTab(
        *context, opener, maintenance::forms::kindDocumentsOwner(*context), &host);
    host.show();
    core::data::Dataset &rows = module<core::modules::TDM>().nxDokumentyUdr;
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(rows.locate(u"FilePath"_s, {path}));
        // Cleared for each path, so the text checked below cannot come from the one before.
        prompt.clear();
        tab->openDocument();
        EXPECT_EQ(prompt.lastText(), u"Dokument %1 neleží ve složce dokumentů."_s.arg(path));
    }
    EXPECT_TRUE(opener.files.isEmpty());
    // The same call on a path inside the store goes through, and the opener gets it with forward
    // slashes whatever separators the row holds.
    ASSERT_TRUE(rows.locate(u"FilePath"_s, {QDir::toNativeSeparators(inside)}));
    tab->openDocument();
    EXPECT_EQ(opener.files, QStringList{inside});
}

TEST_P(KindTabsTest, DocumentsOfALockedKindAreReadOnlyAndUnlinkingNeedsTheRight)
{
    QWidget host;
    auto *tab = new ui::forms::DocumentsTab(
        *context, opener, maintenance::forms::kindDocumentsOwner(*context), &host);
    // Supplies the address in place of asking the user for one.
    tab->setLinkSource([] { return u"https://example.org/mazani"_s; });
    const auto enabled = [&](const QString &name) {
        return tab->findChild<QPushButton *>(name)->isEnabled();
    };

    standOn(u"Zamceny"_s);
    host.show();
    EXPECT_FALSE(enabled(u"btnPridatDok"_s));
    EXPECT_FALSE(enabled(u"btnOdkazWeb"_s));
    EXPECT_FALSE(enabled(u"btnVymazatDok"_s));
    // A lock stops changes to the documents, not looking at them.
    EXPECT_TRUE(enabled(u"btnOtevritDok"_s));
    EXPECT_TRUE(module<core::modules::TDM>().nxDokumentyUdr.isReadOnly());
    // Hidden and shown again so that the buttons are set for the other kind.
    host.hide();

    standOn(u"Mazani"_s);
    host.show();
    EXPECT_TRUE(enabled(u"btnOdkazWeb"_s));
    prompt.queueAnswer(Answer::Yes);
    tab->addLink();
    EXPECT_EQ(count(u"DokumentyUdr"_s), 1);
    // The row just added is the current one, so no lookup is needed. A web address goes to the
    // opener as a URL, not as a file.
    tab->openDocument();
    EXPECT_EQ(opener.urls, QList<QUrl>{QUrl(u"https://example.org/mazani"_s)});

    // The right is taken away while the tab is open: it must be looked up at the moment of
    // unlinking, not remembered from when the tab was shown.
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {false});
    tab->unlinkDocument();
    EXPECT_EQ(prompt.lastText(), u"Požádejte správce programu o přidělení práva."_s);
    EXPECT_EQ(count(u"DokumentyUdr"_s), 1);
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {true});
    // Answers have to be queued before the call, since it asks while it runs.
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    tab->unlinkDocument();
    EXPECT_EQ(count(u"DokumentyUdr"_s), 0);
}

TEST_P(KindTabsTest, FindingGoesOnFromTheRowFoundUntilTheUserStops)
{
    // The text "maz" occurs in the descriptions of navod.pdf and schema.pdf, but not in foto.jpg's
    // file name, path or description. All three rows have the kind Mazani, so a search that also
    // looked at DruhUdrzby would find foto.jpg too.
    for (const auto &[file, description] :
         {std::pair{u"navod.pdf"_s, u"Návod k mazání"_s}, std::pair{u"foto.jpg"_s, u"Snímek"_s},
          std::pair{u"schema.pdf"_s, u"Mazací body"_s}})
        insertRow(u"DokumentyUdr"_s,
                  {{u"DruhUdrzby"_s, u"Mazani"_s},
                   {u"FileName"_s, file},
                   {u"FilePath"_s, QString(u"/srv/docs/"_s + file)},
                   {u"FilePopis"_s, description}});
    QWidget host;
    auto *tab = new ui::forms::DocumentsTab(
        *context, opener, maintenance::forms::kindDocumentsOwner(*context), &host);
    standOn(u"Mazani"_s);
    host.show();
    core::data::TableDataset &documents = module<core::modules::TDM>().nxDokumentyUdr;
    const auto found = [&] { return documents[u"FileName"_s].asString(); };

    // Searches the tab's own dataset, so a hit moves the row that the tab shows.
    ui::kit::RecordDocuments search(documents, opener, prompt);
    ASSERT_TRUE(search.find(u"MAZ"_s, false)); // any field, case ignored, from the first row
    const QString first = found();
    ASSERT_TRUE(search.find(u"maz"_s, true)); // then on from the row found
    const QString second = found();
    // Compared as sets, because the test does not fix the order of the rows.
    EXPECT_EQ((QSet<QString>{first, second}), (QSet<QString>{u"navod.pdf"_s, u"schema.pdf"_s}));
    // The search does not start again from the top after the last hit.
    EXPECT_FALSE(search.find(u"maz"_s, true));
    EXPECT_EQ(found(), second) << "nothing further: the row stays";
    ASSERT_TRUE(search.find(u"snímek"_s, false));
    EXPECT_EQ(found(), u"foto.jpg"_s);

    // The button asks again after each search until the user cancels.
    prompt.clear();
    // Three inputs for four questions: the first two searches hit, the third finds nothing further
    // and leaves the row, and the fourth question meets an empty queue, which counts as
    // cancelling.
    for (int i = 0; i < 3; ++i)
        prompt.queueInput(u"maz"_s);
    tab->findDocuments();
    EXPECT_EQ(found(), second);
    EXPECT_EQ(prompt.texts().count(u"Hledaný text:"_s), 4);
    EXPECT_EQ(prompt.texts().count(u"Nenalezeno!"_s), 1);
}

TEST_P(KindTabsTest, LeavingTheDescriptionStoresItAndFillsTheShortOne)
{
    QWidget host;
    auto *tabs = new maintenance::forms::KindDescriptionTabs(*context, &host);
    standOn(u"Mazani"_s);
    host.show();
    QTextEdit *editor = tabs->descriptionEditor();
    editor->setPlainText(u"Promazat vodítka\nkaždý den"_s);
    // Setting the text from code leaves the document unmodified, so the flag is set by hand as
    // typing would do.
    editor->document()->setModified(true);
    // Leaving the editor writes into the row and keeps it in edit state. Nothing is stored until
    // the post below.
    tabs->leaveEditor(editor);
    EXPECT_TRUE(kinds().isEditing());
    EXPECT_EQ(kinds()[u"Popis40"_s].asString(), u"Promazat vodítka"_s);
    kinds().post();
    EXPECT_EQ(stored(u"Popis40"_s, u"Mazani"_s).toString(), u"Promazat vodítka"_s);
    // Popis holds rich text with markup around the words, so just a part of it is compared.
    EXPECT_TRUE(stored(u"Popis"_s, u"Mazani"_s).toString().contains(u"každý den"_s));

    // Moving away and back shows the stored rich text again.
    standOn(u"Zamceny"_s);
    // A kind without a description must empty the editor, or the text of the previous kind would
    // seem to belong to it.
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    standOn(u"Mazani"_s);
    EXPECT_EQ(editor->toPlainText(), u"Promazat vodítka\nkaždý den"_s);
}

TEST_P(KindTabsTest, APictureLoadsAndClears)
{
    const QString path = folder.filePath(u"foto.jpg"_s);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path, "JPG"));
    QWidget host;
    auto *tabs = new maintenance::forms::KindDescriptionTabs(*context, &host);
    // Takes the place of the file dialog. The lambda refers to the local path, which is declared
    // before the host and so outlives the tabs.
    tabs->setPictureChooser([&] { return path; });
    standOn(u"Mazani"_s);
    host.show();
    tabs->loadPicture();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes of the file are stored as they are, not encoded again, and without a post by the
    // test.
    EXPECT_EQ(stored(u"Foto"_s, u"Mazani"_s).toByteArray(), file.readAll());
    EXPECT_FALSE(tabs->findChild<QLabel *>(u"imgFoto"_s)->pixmap().isNull());
    tabs->clearPicture();
    // A cleared picture may come back as NULL or as an empty value, and both count as none.
    EXPECT_TRUE(stored(u"Foto"_s, u"Mazani"_s).isNull()
                || stored(u"Foto"_s, u"Mazani"_s).toByteArray().isEmpty());
    EXPECT_TRUE(tabs->findChild<QLabel *>(u"imgFoto"_s)->pixmap().isNull());
}

TEST_P(KindTabsTest, UserListsAndPersonalCodesFollowTheCurrentKind)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7},
               {u"JMENOUIS"_s, u"NOVAK"_s},
               {u"CELEJMENO"_s, u"Jan Novák"_s},
               {u"TypUIS"_s, 2}});
    // User 7 is tied to Mazani in two ways: by this row for the rights list, and by ImplOsOpr in
    // UisParam for the personal codes.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"Mazani"_s}, {u"KODUIS"_s, 7}});
    db().exec(u"INSERT INTO UisParam (KodUIS, ImplOsOpr) VALUES (7, 'Mazani')"_s);

    QWidget host;
    auto *rights = new maintenance::forms::KindUsersTab(
        *context, window->shell().screens, maintenance::forms::KindUsersTab::List::Rights, &host);
    auto *codes = new maintenance::forms::KindPersonalCodeTab(*context, &host);
    standOn(u"Mazani"_s);
    host.show();
    ASSERT_EQ(rights->users().recordCount(), 1);
    // The rights row holds just the user's number. The name is looked up in Uis.
    EXPECT_EQ(rights->users()[u"JmenoLookUp"_s].asString(), u"Jan Novák"_s);
    ASSERT_EQ(codes->users().recordCount(), 1);
    EXPECT_EQ(codes->users()[u"CeleJmeno"_s].asString(), u"Jan Novák"_s);
    host.hide();
    EXPECT_FALSE(rights->users().isActive());

    standOn(u"Zamceny"_s);
    // Showing the host again reads both lists for Zamceny, to which no user is tied.
    host.show();
    EXPECT_EQ(rights->users().recordCount(), 0);
    EXPECT_EQ(codes->users().recordCount(), 0);
}

TEST_P(KindTabsTest, ResourceTabsListTheKindsRowsAndAreDisabledForALockedKind)
{
    insertRow(u"StupneUdrzbyProfs"_s,
              {{u"IDprof"_s, u"Mazani"_s}, {u"KodProfs"_s, u"ZAM"_s}, {u"Hodiny"_s, 2}});
    insertRow(u"UkonyDrUdr"_s,
              {{u"IDprof"_s, u"Mazani"_s},
               {u"KodUkon"_s, u"U1"_s},
               {u"NazevUkon"_s, u"Kontrola"_s},
               {u"Format"_s, u"Num"_s}});
    auto &resources = module<core::modules::TDM2>();
    QWidget host;
    auto *professions = maintenance::forms::professionsTab(*context, &host);
    auto *tasks = new maintenance::forms::KindTasksTab(*context, &host);

    standOn(u"Mazani"_s);
    host.show();
    EXPECT_EQ(resources.fftStupneUdrzbyProfs.recordCount(), 1);
    EXPECT_EQ(resources.nxUkonyDrUdr.recordCount(), 1);
    EXPECT_TRUE(professions->grid(0)->isEnabled());
    host.hide();
    // The two tabs differ when hidden: the tasks are closed, while the professions stay open.
    EXPECT_FALSE(resources.nxUkonyDrUdr.isActive());
    EXPECT_TRUE(resources.fftStupneUdrzbyProfs.isActive());

    standOn(u"Zamceny"_s);
    host.show();
    // The lock disables the whole grid, whether or not there are rows in it.
    EXPECT_FALSE(professions->grid(0)->isEnabled());
    EXPECT_FALSE(tasks->grid(0)->isEnabled());
    EXPECT_EQ(resources.fftStupneUdrzbyProfs.recordCount(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(KindTabsTest);

} // namespace
