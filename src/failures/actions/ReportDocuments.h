#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QImage;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::services {
class DesktopOpener;
}

namespace failures::actions {

// The documents of the report DMdiag.fftHlaseniAll stands on
// (DMdiag.nxDokumentyHla): files copied into the report's folder
// "<store>/HLAS/HLAS_<n>/" or linked where they lie, web links, the
// handheld app's items saved into the folder when opened. The report's JeDok
// follows whether it has documents; removing a link is journalled.
class ReportDocuments
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    ReportDocuments(core::AppContext &context, core::services::DesktopOpener &opener);

    // The report's folder for the logged user; empty without a store.
    QString folder() const;
    // "Přidat": the files after the copy question; JeDok set once any is listed.
    void addFiles(const QStringList &files);
    // "Odkaz na web": an http(s) address only.
    void addLink(const QString &clipboardText);
    // "Vymazat": after the right and the question, the link goes with its
    // journal line and JeDok, in one transaction.
    void unlink(bool mayDeleteDocuments);
    // "Otevřít": a handheld item is saved into the folder first.
    void open();
    // "Najít".
    void find(QString &searched);
    // Files dropped on the register: each asked about as "Přidat" asks; once
    // the report's folder could not be made the rest are left.
    void addDropped(const QStringList &files);
    // A picture dragged from the picture store: attached as "Přidat"
    // attaches, JeDok left as it is.
    void addFromPictureStore(const QString &file);
    // "Printscreen z clipboardu": the picture saved as a JPEG in the user's
    // screenshot folder (settled and kept in his parameters) and linked,
    // then copied into the report's folder after the question.
    void addScreenshot(const QImage &picture);
    // "Uložit do...": a copy of the current file under the chosen name; false
    // (told) when it could not be made.
    bool saveCopy(const QString &target);
    // What the save dialog starts with: the folder, the name and the filter
    // of the current file; empty without one.
    struct CopyTarget
    {
        QString folder;
        QString fileName;
        QString filter;
    };
    CopyTarget copyTarget() const;
    // "Refresh 'JeDok'": every report's flag after its documents, or only the
    // reports the list shows under its own filter; one transaction. Asked
    // first in Czech; false when the user declined.
    static bool refreshFlags(core::AppContext &context, core::data::TableDataset &list,
                             bool onlyListed);

    // Where screenshots go for a user's folder, screenshot folder kept as
    // it is unless it is empty or the local disk while a document store is
    // set. "C:" stands for the local disk here.
    static QString screenshotFolder(const QString &ownStore, const QString &systemStore,
                                    const QString &screenshots);

    // Whether a text is an address "Odkaz na web" takes.
    static bool isWebAddress(const QString &text);

private:
    QString store() const;
    void markDocuments();
    // The user's screenshot folder and file-name prefix as settled; changed
    // when his parameters are to keep them.
    struct Screenshots
    {
        QString folder;
        QString prefix;
        bool changed = false;
    };
    Screenshots settleScreenshots() const;
    // A folder for files: "C:" (the local disk's default) is the home folder.
    static QString onDisk(const QString &folder);

    core::AppContext &m_context;
    core::services::DesktopOpener &m_opener;
};

} // namespace failures::actions
