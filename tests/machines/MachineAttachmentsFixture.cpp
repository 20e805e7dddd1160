/*
 * Opens the machine register through its menu entry and supplies the tests with files, a document
 * store path and drag-and-drop onto the window. SetUp stores the machines before a window exists;
 * openOn then keeps the opened window in card, which attachments and drop dereference, so a test
 * calls openOn successfully first. The datasets come from the shared TDM module, not from the
 * window.
 */
#include "MachineAttachmentsFixture.h"

#include "core/data/Dataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/MachineCardAttachments.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace attachmentstest {

void MachineCardTest::SetUp()
{
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // As the program's window does.
    context->services.set<reporting::ReportingServices>(prints.get());
    // setStore updates this row and would change nothing in an empty table.
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M/1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
}

machines::TfrmStroje *MachineCardTest::openOn(const QString &tab)
{
    QAction *item = window->menuAction(u"Kartastroje1"_s);
    EXPECT_TRUE(item && item->isEnabled());
    if (!item)
        return nullptr;
    // The menu entry is triggered as a user would; the call after it yields the window itself.
    item->trigger();
    card = qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    if (!card)
        return nullptr;
    machines().locate(u"EvidCislo"_s, {u"M/1"_s});
    card->tabs()->setCurrentIndex(card->behaviour().indexOfTab(tab));
    return card;
}

machines::MachineCardAttachments &MachineCardTest::attachments()
{
    return *card->findChild<machines::MachineCardAttachments *>(u"MachineCardAttachments"_s);
}

core::data::Dataset &MachineCardTest::machines()
{
    return module<core::modules::TDM>().fftStroje;
}

core::data::Dataset &MachineCardTest::documents()
{
    return module<core::modules::TDM>().fftDokumenty;
}

QString MachineCardTest::makeFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = QDir(files.path()).filePath(relativePath);
    // Creates the folders in between, as QFile does not create them when opening.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The file object closes on return, so the content is on disk when the caller uses the path.
    return path;
}

void MachineCardTest::setStore(const QString &path)
{
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {path});
}

void MachineCardTest::drop(const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = card->rect().center();
    // A drop follows an accepted enter event, so both are sent with the same data. sendEvent
    // returns after delivery, which lets the data live on the stack.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card, &dropped);
}

} // namespace attachmentstest
