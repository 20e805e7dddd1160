#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}

namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace ui::kit {
class RecordDocuments;
}

namespace ui::forms {

// A register's "Dokumenty" tab: the owner's files and web links, added,
// opened, found and unlinked through ui::kit::RecordDocuments. The list is
// read-only, and adding and unlinking disabled, while the owner says so.
class DocumentsTab : public QWidget
{
    Q_OBJECT

public:
    // Whose documents the tab shows: the rows, the record they hang on, the
    // line atop the list (its caption and the record's field shown beside
    // it), the field naming the store folder "<area>/<area>_<owner>", whether
    // a copy replaces a file of the same name only after a question, and when
    // the list is read-only.
    struct Owner
    {
        core::data::Dataset &documents;
        core::data::Dataset &master;
        QString caption;
        QString nameField;
        QString ownerField;
        QString area;
        bool askBeforeReplacing = false;
        std::function<bool()> readOnly;
    };
    DocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener, Owner owner,
                 QWidget *parent = nullptr);

    // Where the chosen files come from (a file dialog unless replaced).
    void setFileChooser(std::function<QStringList()> choose) { m_chooseFiles = std::move(choose); }
    // The text a web link is taken from (the clipboard unless replaced).
    void setLinkSource(std::function<QString()> source) { m_linkText = std::move(source); }

    void addFiles();
    void addLink();
    void openDocument();
    void unlinkDocument();
    // "Najít": asks for a text again after each search, which goes on from
    // the row found, until the user cancels.
    void findDocuments();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showOwner();
    kit::RecordDocuments documents() const;

    core::AppContext &m_context;
    Owner m_owner;
    core::services::DesktopOpener &m_opener;
    QLabel *m_ownerName;
    DatasetGrid *m_grid;
    QPushButton *m_add;
    QPushButton *m_link;
    QPushButton *m_unlink;
    std::function<QStringList()> m_chooseFiles;
    std::function<QString()> m_linkText;
    QString m_searched;
};

} // namespace ui::forms
