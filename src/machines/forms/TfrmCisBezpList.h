#pragma once

#include "ui/forms/CodeListDialog.h"

class QSettings;

namespace machines {

// The safety data sheets: a code list with a pictogram per sheet and its
// description below the grid. Rows can be ticked; as a picker it hands back
// the ticked sheets, or the current one. A double-click never chooses. Its
// size is kept per workstation.
class TfrmCisBezpList : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisBezpList(core::data::Dataset &sheets, core::Prompt &prompt, QSettings &workstation,
                    QWidget *owner = nullptr);
    ~TfrmCisBezpList() override;

    static const Definition definition;

    // The codes the caller takes on OK: the ticked ones, else the current one.
    QStringList chosenCodes() const;
    // Loads a picture file into the current sheet's pictogram and posts it.
    bool loadPictogram(const QString &path);

private:
    void choosePictogram();

    QSettings &m_workstation;
};

} // namespace machines
