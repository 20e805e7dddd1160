#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}

namespace core::services {

class DesktopOpener;

// The documents of a record kept in a store folder, and the links and files a
// user opens from a "documents" tab. A copied file never replaces another
// silently: a taken name is asked about, and kept under a free name unless
// the user wants it overwritten. Files open through the desktop's opener (never
// a shell), one of no known document type only after a question; links open only as
// http or https addresses. Every refusal is shown through the prompt.
class DocumentStore
{
    Q_DECLARE_TR_FUNCTIONS(core::services::DocumentStore)

public:
    DocumentStore(QString folder, DesktopOpener &opener, Prompt &prompt);

    const QString &folder() const { return m_folder; }
    DesktopOpener &opener() const { return m_opener; }

    // A file already stored under the copied name: asked about (overwrite, or
    // store under a free name), or always kept with the copy under a free name
    // (a folder whose files other rows may point to).
    enum class TakenName { Ask, KeepAndRename };
    void setTakenName(TakenName taken) { m_taken = taken; }

    // Copies the file into the folder (made when missing); the name it is
    // stored under, empty when the user cancelled or the copy failed.
    QString store(const QString &sourcePath);
    // Opens a stored document by name, or by a path inside the folder. A name
    // or path that leads out of the folder (an absolute or UNC path elsewhere,
    // "..", a "file:" address, a link pointing outside) is refused.
    bool open(const QString &document);
    bool openLink(const QString &link);

    // A type the desktop shows (an allow-list by suffix), without the
    // executable permission; anything else is asked about before it opens.
    static bool isKnownDocument(const QString &path);
    // The first of "name.ext", "name (2).ext", ... not taken in the folder.
    static QString freeName(const QString &folder, const QString &fileName);

private:
    QString pathOf(const QString &document) const;

    QString m_folder;
    DesktopOpener &m_opener;
    Prompt &m_prompt;
    TakenName m_taken = TakenName::Ask;
};

} // namespace core::services
