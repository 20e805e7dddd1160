/*
 * Runs the export of approved orders and that of the row register through their wizards, then
 * reads the written files and the batch numbers in the database. A wizard is modal, so its answer
 * is queued with onWizard() before the step that opens it and is carried out from the event loop.
 * exportJanuary() joins these pieces for the batch export and returns how many wizards were met.
 * The fixture's parameters make 7 the next batch, and the expected numbers and file names build on
 * each other within a test.
 */
#include "FollowUpFixture.h"

#include "purchasing/forms/TfrmExportObj.h"
#include "ui/forms/ExportWizard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using ui::forms::ExportWizard;

namespace {

class ExportWizardTest : public purchasingtest::ExportTest
{
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The base SetUp() stores ExportWzd as false, so this update has to come after it.
        db().exec(u"UPDATE Param SET ExportWzd = ?"_s, {true});
    }

    // Acts on the export wizard whose caption holds the text, once it shows
    // within the next few turns of the event loop (the caller checks that it
    // did).
    static void onWizard(const QString &caption, std::function<void(ExportWizard &)> act,
                         int tries = 20)
    {
        // A zero timer also fires in the nested event loop of a modal window, so act runs while
        // the wizard is open. A miss queues another look with one try less: 20 tries make at most
        // 21 looks. The lambda copies caption and act, but whatever act itself holds by reference
        // must still exist when it runs.
        QTimer::singleShot(0, [=] {
            auto *wizard = qobject_cast<ExportWizard *>(QApplication::activeModalWidget());
            if (wizard && wizard->windowTitle().contains(caption))
                act(*wizard);
            else if (tries > 0)
                onWizard(caption, act, tries - 1);
        });
    }
    // Two steps forward lead to the page where Finish is pressed. It has the signature of a
    // wizard's answer, so tests pass it by name when the proposed settings are to be taken as they
    // are.
    static void finish(ExportWizard &wizard)
    {
        wizard.next();
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    }

    // "OK" of the export dialog for January 2025, the wizards answered as
    // given (no rows: the rows' wizard is not expected); counts the wizards.
    int exportJanuary(std::function<void(ExportWizard &)> headers,
                      std::function<void(ExportWizard &)> rows = {})
    {
        int wizards = 0;
        openFromMenu(u"Exportschvlenchobjednvek1"_s, [&](QWidget &shown) {
            auto *form = qobject_cast<purchasing::TfrmExportObj *>(&shown);
            ASSERT_TRUE(form);
            form->month()->setCurrentIndex(0);
            // The year is found by the item's data and not by position, so the test does not
            // depend on which years the box offers before 2025.
            form->year()->setCurrentIndex(form->year()->findData(2025));
            prompt.queueAnswer(Answer::Yes);
            onWizard(u"hlavičky"_s, [&](ExportWizard &wizard) {
                ++wizards;
                // The second handler is queued before the first wizard is answered, because the
                // rows' wizard can show as soon as headers() ends the first one. An empty rows
                // function tests as false, and then no second handler is queued.
                if (rows)
                    onWizard(u"řádky"_s, [&](ExportWizard &second) {
                        ++wizards;
                        rows(second);
                    });
                headers(wizard);
            });
            form->accept();
        });
        // Lets events that are still posted be handled before the count goes back to the caller.
        QApplication::processEvents();
        return wizards;
    }
};

TEST_P(ExportWizardTest, AGivenUpWizardStampsNothingAndAFinishedOneWritesTheChosenFormat)
{
    // The date lies in the exported month, and its time of 9:00 is looked for again in the text
    // file below.
    const qint64 order =
        approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 1, 20), QTime(9, 0))}});
    const auto counter = [this] {
        return db().scalar(u"SELECT NewCisDavkyObj FROM Param"_s).toInt();
    };

    // The rows' wizard given up after the headers' file was written.
    EXPECT_EQ(exportJanuary(finish, [](ExportWizard &wizard) { wizard.reject(); }), 2);
    // A batch counts as a whole: the headers' wizard was finished, yet giving up the rows' one
    // leaves the order unstamped at 0 and the next number at 7.
    EXPECT_EQ(header(order, u"CisDavkyE"_s).toInt(), 0);
    EXPECT_EQ(counter(), 7);
    EXPECT_TRUE(QDir(target).isEmpty()) << "no file of the batch stays";
    EXPECT_NE(prompt.lastText(), u"Export proběhl OK!"_s);

    // Both finished; the headers as text.
    const int both = exportJanuary(
        [this](ExportWizard &wizard) {
            EXPECT_EQ(wizard.fileEdit()->text(), QDir(target).filePath(u"ObjHl.xlsx"_s))
                << "the batch's name is proposed";
            // The choice of format also decides the extension: ObjHl.xlsx is proposed, but
            // ObjHl.txt is read below. The rows keep the proposed format and end up as ObjRd.xlsx.
            wizard.textFormat()->setChecked(true);
            finish(wizard);
        },
        finish);
    EXPECT_EQ(both, 2);
    EXPECT_EQ(prompt.lastText(), u"Export proběhl OK!"_s);
    // The order carries the number that was next, 7, and the counter moves on to 8.
    EXPECT_EQ(header(order, u"CisDavkyE"_s).toInt(), 7);
    EXPECT_EQ(counter(), 8);
    QFile headers(QDir(target).filePath(u"ObjHl.txt"_s));
    ASSERT_TRUE(headers.open(QIODevice::ReadOnly));
    // Lines are parted by CR LF: the first holds the column titles, the second the order.
    const QStringList lines = QString::fromUtf8(headers.readAll()).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"č.;Příjemka č.;Podnik.č;"_s)) << lines[0].toStdString();
    // The receipt number has no value, which leaves two semicolons side by side. Order 12, for
    // example, would start with "12;;OBJ-".
    EXPECT_TRUE(lines[1].startsWith(QString::number(order) + u";;OBJ-"_s))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(u";20.1.2025 9:00:00;"_s)) << lines[1].toStdString();
    EXPECT_TRUE(QFile::exists(QDir(target).filePath(u"ObjRd.xlsx"_s)));

    // A wizard never writes over a file of an earlier batch: here the text
    // the headers were written as.
    approvedOrder(issuing, {{u"DatVyst"_s, QDateTime(QDate(2025, 1, 21), QTime())}});
    // With the rows' file gone, the refusal can come only from ObjHl.txt of batch 7. The proposed
    // ObjHl.xlsx does not exist, so the clash arises once text is chosen.
    ASSERT_TRUE(QFile::remove(QDir(target).filePath(u"ObjRd.xlsx"_s)));
    bool refused = false;
    exportJanuary([&](ExportWizard &wizard) {
        wizard.textFormat()->setChecked(true);
        wizard.next();
        wizard.next();
        // Emptied just before Finish, so that the text checked next comes from this click and not
        // from an earlier message.
        prompt.clear();
        wizard.button(QWizard::FinishButton)->click();
        // Read before reject(), which hides the wizard: a refused Finish has to leave it open.
        refused =
            wizard.isVisible() && prompt.lastText().endsWith(u" již existuje! Nelze přepsat."_s);
        wizard.reject();
    });
    EXPECT_TRUE(refused);
    // The batch that was refused and given up takes no number.
    EXPECT_EQ(counter(), 8);
}

TEST_P(ExportWizardTest, TheRowRegisterExportsItsColumnsAsTextByDefault)
{
    const qint64 order = approvedOrder(issuing);
    const QString file = QDir(target).filePath(u"rows.txt"_s);
    openRegisterFromMenu(u"Evidencedkobjednvek1"_s, [&](QWidget &shown) {
        bool asked = false;
        onWizard(u"Export řádků"_s, [&](ExportWizard &wizard) {
            asked = true;
            EXPECT_TRUE(wizard.textFormat()->isChecked());
            EXPECT_TRUE(wizard.openBox()->isChecked());
            wizard.openBox()->setChecked(false);
            // Replaces the proposed name, so the test knows where to read the result.
            wizard.fileEdit()->setText(file);
            finish(wizard);
        });
        shown.findChild<QPushButton *>(u"btnExport"_s)->click();
        EXPECT_TRUE(asked);
    });
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1].section(u';', 0, 0), QString::number(order));
    // Sections count from 0 and come back joined by the separator, so 2 to 3 gives the material's
    // code and name as one text.
    EXPECT_EQ(lines[1].section(u';', 2, 3), u"M1;Ložisko M1"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ExportWizardTest);

} // namespace
