#pragma once

#include "ScreenFixture.h"

#include "FakeDesktopOpener.h"

#include <QString>
#include <QTemporaryDir>

namespace machines {
class MachineCardAttachments;
class TfrmStroje;
} // namespace machines

namespace core::data {
class Dataset;
}

namespace attachmentstest {

// The machine register as a user meets it, opened from its menu item, with
// two machines ("M/1" and "M2") and a folder for files and the document store.
class MachineCardTest : public apptest::ScreenTest
{
protected:
    void SetUp() override;

    // The register opened from "Kartastroje1", shown on the tab.
    machines::TfrmStroje *openOn(const QString &tab);
    machines::MachineCardAttachments &attachments();
    core::data::Dataset &machines();
    core::data::Dataset &documents();
    // A file of that name and text in a folder of the files' folder.
    QString makeFile(const QString &relativePath, const QByteArray &content = "x");
    void setStore(const QString &path);
    // Files dropped on the register window as the file manager drops them.
    void drop(const QStringList &paths);

    machines::TfrmStroje *card = nullptr;
    QTemporaryDir files;
    FakeDesktopOpener opener;
};

} // namespace attachmentstest
