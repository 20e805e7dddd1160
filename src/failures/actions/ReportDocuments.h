#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core {
struct AppContext;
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

    // Whether a text is an address "Odkaz na web" takes.
    static bool isWebAddress(const QString &text);

private:
    QString store() const;
    void markDocuments();

    core::AppContext &m_context;
    core::services::DesktopOpener &m_opener;
};

} // namespace failures::actions
