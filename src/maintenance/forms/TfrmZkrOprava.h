#pragma once

#include "maintenance/shortrepair/ShortRepairSave.h"

#include <QDialog>
#include <QHash>

#include <array>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace core {
struct AppContext;
}

namespace maintenance::forms {

// "Zkrácený zápis opravy": a finished repair of one machine on one screen.
// The checks and the save live in maintenance::shortrepair; this form binds
// its controls to them. Opened for a failure report (its number) or for a
// machine ("machine:" and its number).
class TfrmZkrOprava : public QDialog
{
    Q_OBJECT

public:
    TfrmZkrOprava(core::AppContext &context, const QString &argument, QWidget *parent = nullptr);

    // False when the opener's machine or report no longer exists (said).
    bool isReady() const { return !m_entry.machine.isEmpty(); }

    void btnUlozitClick();
    void BitBtn2Click();

private:
    void buildLayout();
    void fillLists();
    shortrepair::ShortRepairEntry entry() const;
    // Colours every checked control; true when nothing is missing.
    bool markGaps();
    QString loggedUserName() const;

    core::AppContext &m_context;
    shortrepair::ShortRepairEntry m_entry; // machine and report of the opener
    QString m_reportText;
    QLabel *m_machine = nullptr;
    QComboBox *m_kind = nullptr;
    QDateTimeEdit *m_start = nullptr;
    QDateTimeEdit *m_end = nullptr;
    QLabel *m_hours = nullptr;
    QCheckBox *m_downtime = nullptr;
    std::array<QLineEdit *, 4> m_types{};
    std::array<QComboBox *, 3> m_workers{}; // the main worker, then the two others
    QPlainTextEdit *m_description = nullptr;
    QHash<QString, QWidget *> m_checked; // by the entry field each control edits
};

} // namespace maintenance::forms
