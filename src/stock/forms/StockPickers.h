#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace stock {

// The pickers a stock document's head and lines choose from: the registered
// screens of the other areas (machines, workers, partners, failure reports)
// and the dimensions code list. Each answers false when cancelled or when its
// screen is not registered.
class StockPickers
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    StockPickers(core::AppContext &context, const core::ScreenRegistry &screens, QWidget *owner);

    struct Machine
    {
        QString evidCislo;
        QString naklStredisko;
        QString typ2;
    };
    bool machine(const QString &current, Machine &chosen) const;
    // Dim4 of the chosen worker (the default installation's rule), among
    // the active workers the user's stored input filter leaves, the lamp lit.
    bool worker(QString &dim4) const;
    // The surname and first name of the worker chosen in the workers' list,
    // opened with the request (a core::requests::WorkerPickerRequest's
    // argument; empty: the list as it stands).
    bool workerNames(QString &surname, QString &firstName, const QString &request = {}) const;
    bool dimension(const QString &current, QString &chosen) const;
    // name: where the chosen partner's name goes, when wanted.
    bool partner(const QVariant &current, QVariant &chosen, QString *name = nullptr) const;
    // The code of the cost centre chosen in the centres' list, which stands
    // on current (or its first).
    bool costCentre(const QString &current, QString &chosen) const;
    bool failureReport(QVariant &chosen) const;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    QWidget *m_owner;
};

} // namespace stock
