#pragma once

#include "machines/forms/TfrmCodeTree.h"

namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// The locations: the tree of Stroje.Umisteni codes, with the import of a
// location tree from a CSV file and the copy of the hierarchy into the
// machine tree, both service procedures.
class TfrmUmisteni : public TfrmCodeTree
{
    Q_OBJECT

public:
    // serviceGate(name): the main window's service confirmation.
    TfrmUmisteni(core::data::TableDataset &locations, core::Prompt &prompt, Services services,
                 std::function<bool(const QString &name)> serviceGate, QWidget *parent = nullptr);

    // "Import z CSV" of that file (the file dialog's answer); false when
    // refused or failed, with nothing imported.
    bool importFile(const QString &path);
    // "Hierarchii zkopírovat do strojů"; the log lines, when any, are shown.
    bool copyHierarchy();
    // "export": the locations (code, name, key, parent key) into a workbook;
    // false when there are none or it cannot be written.
    bool exportTo(const QString &path);

private:
    std::function<bool(const QString &)> m_serviceGate;
    ui::forms::DatasetGrid *m_exportGrid = nullptr;
};

} // namespace machines
