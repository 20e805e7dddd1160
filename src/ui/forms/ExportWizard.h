#pragma once

#include "ui/grid/GridExport.h"

#include <QWizard>

#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace core {
class Prompt;
}

namespace ui::forms {

// The export wizard of the grids: the format (Excel workbook or text, or the
// further formats a caller offers), the columns to write (every visible one
// ticked; a caller may leave the page out) and the file. "Dokončit"
// writes the file (the clipboard takes none); a target that exists is
// overwritten only where the caller allows it.
class ExportWizard : public QWizard
{
    Q_OBJECT

public:
    struct Setup
    {
        QString caption;
        grid::GridExport preset; // format and file proposed
        bool mayOverwrite = true;
        bool offerOpen = true;     // "Po exportu otevřít soubor"
        bool openAfter = false;    // its preset
        bool chooseColumns = true; // the column page; without it every visible column
        // The formats offered, in this order.
        std::vector<grid::GridExport::Format> formats = {grid::GridExport::Format::Xlsx,
                                                         grid::GridExport::Format::Text};
    };

    ExportWizard(const grid::GridColumns &columns, Setup setup, core::Prompt &prompt,
                 QWidget *parent = nullptr);

    // What the pages hold now.
    grid::GridExport choice() const;
    bool openAfter() const;

    QRadioButton *textFormat() const { return formatButton(grid::GridExport::Format::Text); }
    // The format's button; null where it is not offered.
    QRadioButton *formatButton(grid::GridExport::Format format) const;
    QListWidget *columnList() const { return m_columns; }
    QLineEdit *fileEdit() const { return m_file; }
    QCheckBox *openBox() const { return m_open; }

    // Shows the wizard and writes what it chose; the file written, or empty
    // when the user cancelled or chose the clipboard. Throws std::runtime_error when it cannot be
    // written.
    static QString run(core::data::Dataset &dataset, const grid::GridColumns &columns, Setup setup,
                       core::Prompt &prompt, QWidget *parent = nullptr);

protected:
    bool validateCurrentPage() override;

private:
    static QString formatName(grid::GridExport::Format format);
    static QString formatCaption(grid::GridExport::Format format);

private:
    core::Prompt &m_prompt;
    Setup m_setup;
    std::vector<std::pair<grid::GridExport::Format, QRadioButton *>> m_formats;
    QListWidget *m_columns = nullptr;
    QLineEdit *m_file = nullptr;
    QCheckBox *m_open = nullptr;
};

} // namespace ui::forms
