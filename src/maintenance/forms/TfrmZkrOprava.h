#pragma once

#include "maintenance/shortrepair/RepairKindDefaults.h"
#include "maintenance/shortrepair/ShortRepairSave.h"

#include "core/data/ReadOnlyMode.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace maintenance::forms {

// "Zkrácený zápis opravy": a finished repair of one machine on one screen.
// The checks and the save live in maintenance::shortrepair; this form binds
// its controls to them. Opened for a failure report (its number) or for a
// machine ("machine:" and its number).
class TfrmZkrOprava : public QDialog
{
    Q_OBJECT

public:
    // screens: where the material card is opened to pick a code from.
    TfrmZkrOprava(core::AppContext &context, const QString &argument, QWidget *parent = nullptr,
                  const core::ScreenRegistry *screens = nullptr);
    ~TfrmZkrOprava() override;

    // False when the opener's machine or report no longer exists (said).
    bool isReady() const { return !m_entry.machine.isEmpty(); }

    // The opening's gate: the user's default repair kind with tasks cannot be
    // entered briefly (said), so the entry does not open.
    static bool mayOpen(core::AppContext &context);

    // The kind button: the kind picker, standing on the entry's kind, else
    // the user's default one; its choice fills the kind's defaults.
    void cxDBButtonEdit1PropertiesButtonClick();
    // A kind taken into the entry with its repair types and default worker;
    // a kind with tasks stays but cannot be saved (said).
    void takeKind(const shortrepair::KindDefaults &kind);
    quint32 defaultWorker() const { return m_defaultWorker; }

    // Leaving an existing material's code edit: the catalogue's price,
    // quantity 1, name and the machine's module of that part; an unknown
    // code is said and the line emptied (false).
    bool materialCodeLeft(int line);
    // The code's "…": the material card standing on the line's code; the
    // chosen material fills the line as a typed code does.
    void pickMaterial(int line);
    // Where every store's stock is picked from (Param.JeHybrSklad): the
    // line's material and the store it is taken from.
    void pickFromEveryStore(int line, const QString &code);
    // "S" (the installation whose picks never offer the main store): the
    // line's material from the stock of one store, at the store's price.
    void btnSClick(int line);

    void btnUlozitClick();
    // "Doplnit": the repair written for the report, which stays unresolved.
    void btnDoplnitClick();
    void BitBtn2Click();

    // Every way out ends the entry's pause of the report notice and its
    // lifted read-only mode.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();
    void buildLayout();
    void fillLists();
    shortrepair::ShortRepairEntry entry() const;
    // Colours every checked control; true when nothing is missing.
    bool markGaps();
    // The user who is asked about spare parts has none on the first lines:
    // false when he answers that he used one (he enters it first).
    bool spareLineSkipped();
    QString loggedUserName() const;
    QString defaultKind() const;
    // The worker lists: maintenance workers without the kind's default one.
    void fillWorkers();
    void proposeEnd();
    void saveRepair(bool completeOnly);
    void buildMaterial(QVBoxLayout *layout);
    // A read-only user changes nothing in the catalogue from a picker, even
    // with the mode lifted for the repair; false after telling why not.
    bool catalogueKeptReadOnly();
    void clearExisting(size_t line);

    core::AppContext &m_context;
    const core::ScreenRegistry *m_screens = nullptr;
    shortrepair::ShortRepairEntry m_entry; // machine and report of the opener
    QString m_reportText;
    QLabel *m_machine = nullptr;
    QLineEdit *m_kind = nullptr;
    QToolButton *m_pickKind = nullptr;
    QLabel *m_kindText = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_complete = nullptr;
    std::array<QLabel *, 4> m_typeNames{};
    quint32 m_defaultWorker = 0; // ImplPracovnik
    double m_kindHours = 0;      // Trvani: the default kind's hours
    QDateTimeEdit *m_start = nullptr;
    QDateTimeEdit *m_end = nullptr;
    QLabel *m_hours = nullptr;
    QCheckBox *m_downtime = nullptr;
    std::array<QComboBox *, 4> m_types{};   // repair types of levels 1 to 4
    std::array<QComboBox *, 3> m_workers{}; // the main worker, then the two others
    QPlainTextEdit *m_description = nullptr;
    // Material taken from the catalogue: code, quantity, name, and what the
    // code brought (price, module) kept per line.
    std::array<QLineEdit *, 4> m_codes{};
    std::array<QDoubleSpinBox *, 4> m_quantities{};
    std::array<QLabel *, 4> m_names{};
    std::array<shortrepair::ExistingMaterial, 4> m_existing{};
    // Material new to the catalogue: group, name, quantity, price.
    std::array<QComboBox *, 4> m_groups{};
    std::array<QLineEdit *, 4> m_newNames{};
    std::array<QDoubleSpinBox *, 4> m_newQuantities{};
    std::array<QDoubleSpinBox *, 4> m_newPrices{};
    bool m_branchStores = false;         // the installation never issues from the main store
    QHash<QString, QWidget *> m_checked; // by the entry field each control edits
    // The new-report notice waits while the entry is open.
    QPointer<QTimer> m_reportTimer;
    // A read-only user writes the repair: the mode is lifted while the entry
    // is open, unless the opener has lifted it already.
    std::optional<core::data::ReadOnlyLift> m_writable;
};

} // namespace maintenance::forms
