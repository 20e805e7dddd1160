#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QTreeWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::forms {

// "Stroje s druhem údržby": the machines that hold the current kind, the
// interval check, stepping through the kinds, the machines without the kind
// and, for administrators, the removal of the kind from these machines.
class KindMachinesTab : public QWidget
{
    Q_OBJECT

public:
    KindMachinesTab(core::AppContext &context, shell::Shell &shell,
                    std::function<bool()> administrator, QWidget *parent = nullptr);

    QTreeWidget *machineList() const { return m_list; }
    QPushButton *checkButton() const { return m_check; }

    // FiltrStrojeSDruhem: the list of the current kind's holders.
    void fill();
    // "Kontrola intervalu" (KontrolaIntervaluNew); also after a kind's
    // interval or tolerances were saved.
    void KontrolaIntervaluNew();
    // "Výpis strojů bez tohoto druhu údržby".
    void machinesWithout();
    // "Smazat údržbu u těchto strojů".
    void SmazUdrzbuZeStroju();
    // "Export" of the list's popup: the listed machines through the export
    // wizard.
    void exportList();
    // The previous / next kind (PgUp / PgDn).
    void step(bool forward);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString kind() const;
    // The lines into the shared listing, shown modally.
    void showLines(const QStringList &lines);
    void openMachine(const QString &machine);
    void listMenu(const QPoint &at);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::function<bool()> m_administrator;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_check = nullptr;
};

} // namespace maintenance::forms
