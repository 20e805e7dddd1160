#pragma once

#include "ui/forms/RegisterWindow.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace core::data {
class TableDataset;
}

namespace shell {
class Shell;
}

namespace stock {

struct RequisitionCursors;

// What the two requisition registers share: the heads' list with its count,
// navigator and locate field, the lines below, on cursors of their own,
// opened on the newest requisition.
class RequisitionWindow : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    core::data::TableDataset &heads() const { return m_heads; }
    core::data::TableDataset &lines() const { return m_lines; }
    ui::forms::DatasetGrid *lineGrid() const { return m_lineGrid; }

    // Opened with a requisition's number (the entry's requisition tab): it
    // stands on that requisition.
    void opened(const core::ScreenCall &call) override;

    // "Údržby": the maintenance register on the requisition's record, for a
    // requisition not cancelled and a user with the maintenance register.
    void openRecord();
    // "aktuální" and "vše": the current requisition, every one of the filter.
    void printCurrent();
    void printAll();
    QPushButton *printButton() const { return m_print; }

protected:
    RequisitionWindow(const QString &formName, std::unique_ptr<RequisitionCursors> cursors,
                      core::AppContext &context, shell::Shell &shell, QWidget *owner);

    core::AppContext &m_context;
    shell::Shell &m_shell;

    // The heads' colours: a cancelled requisition red with white struck-out
    // text; with fixedLime a fixed one lime.
    void colourHeads(bool fixedLime);

private:
    core::data::TableDataset &m_heads;
    core::data::TableDataset &m_lines;
    ui::forms::DatasetGrid *m_lineGrid = nullptr;
    QPushButton *m_print = nullptr;
};

// "Evidence Žádanky": the requisitions, read-only.
class TfrmEvidZadanky : public RequisitionWindow
{
    Q_OBJECT

public:
    TfrmEvidZadanky(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
};

// "Potvrzování výdeje na žádankách": the confirmed quantities typed in the
// lines, "Naplnit výdej dle požadavků", "FIXACE" and "ODFIXACE" for users
// whose setting (UisParam.ZadankySklad) allows it.
class TfrmZadankySklad : public RequisitionWindow
{
    Q_OBJECT

public:
    TfrmZadankySklad(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);

    void fill();
    void fix();
    void unfix();
    // "+": a material from the material card as a new line.
    void addMaterial();
    QPushButton *fixButton() const { return m_fix; }
    QPushButton *unfixButton() const { return m_unfix; }
    // "Načtení čísla žádanky z čtečky": the field emptied and focused.
    void startScanner();
    // A scanned requisition number made current; true when found (the field
    // is then emptied).
    bool scanned(const QString &text);
    QPlainTextEdit *scannerField() const { return m_scanner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateButtons();
    bool allowed() const;

    QPushButton *m_fill = nullptr;
    QPushButton *m_fix = nullptr;
    QPushButton *m_unfix = nullptr;
    QPushButton *m_add = nullptr;
    QPlainTextEdit *m_scanner = nullptr;
};

} // namespace stock
