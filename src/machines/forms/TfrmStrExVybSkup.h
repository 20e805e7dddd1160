#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace machines {

// "Definice výběrů údajů podle skupin": which extended data items each data
// group's machines carry; "Naplnit hlavní skupiny údajů" adds every item to
// its main group.
class TfrmStrExVybSkup : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmStrExVybSkup(core::AppContext &context, QWidget *owner = nullptr);

    static const Definition definition;

    // "Naplnit hlavní skupiny údajů".
    void fillMainGroups();
    // The buttons of "Skupina údajů" and "Kód údaje": the group or item
    // picker; the choice is written into the row, not posted.
    void chooseGroup();
    void chooseItem();

private:
    void write(const QString &field, const QString &value);

    core::AppContext &m_context;
};

} // namespace machines
