#pragma once

#include "maintenance/entry/material/ReaderMaterialInput.h"

#include <QCoreApplication>
#include <QWidget>

class QBoxLayout;
class QPlainTextEdit;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::entry {

class MaterialTools;

// The entry's tab "Materiál": the record's material rows with the material
// tools, the bar-code reader's field and, where the installation keeps it,
// the popup item that deletes the rows of quantity 0.
class EntryMaterialPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryMaterialPage(core::AppContext &context, shell::Shell &shell, QWidget *parent);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPlainTextEdit *readerField() const { return m_readerField; }
    // The tab shown: the grid takes the keys, or the reader starts where the
    // installation keeps it.
    void TabSheet3Show();
    // The reader: the button, a key released in its field, leaving the
    // field; the popup item for rows of quantity 0.
    void btnScannerClick();
    void readerKeyReleased(int key);
    void readerLeft();
    void TalvikDelClick();

private:
    void buildReaderTools(QBoxLayout *column);
    void buildZeroQuantityMenu();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    ReaderMaterialInput m_reader;
    ReaderMaterialInput::Settings m_readerSettings;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPlainTextEdit *m_readerField = nullptr;
    MaterialTools *m_tools = nullptr;
};

} // namespace maintenance::entry
