#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance::entry {

class EntryDocuments;

// The buttons of the entry's "Dokumenty" beside its list: "Přidat" (files
// copied into the record's folder or linked), "Vymazat", "Odkaz na web" and
// "Najít"; the rules are EntryDocuments' and the kit's.
class DocumentTools : public QObject
{
    Q_OBJECT

public:
    DocumentTools(core::AppContext &context, EntryDocuments &documents, QBoxLayout &line,
                  QWidget *page);

    // Where the chosen files come from (a file dialog unless replaced).
    void setFileChooser(std::function<QStringList()> choose) { m_chooseFiles = std::move(choose); }
    // The text a web link is taken from (the clipboard unless replaced).
    void setLinkSource(std::function<QString()> source) { m_linkText = std::move(source); }

    void btnAddFilesClick();
    void btnCancelFileClick();
    void btnWebClick();
    void btnFindDokClick();

protected:
    // Leaving the tab saves a description being typed.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::AppContext &m_context;
    EntryDocuments &m_documents;
    std::function<QStringList()> m_chooseFiles;
    std::function<QString()> m_linkText;
};

} // namespace maintenance::entry
