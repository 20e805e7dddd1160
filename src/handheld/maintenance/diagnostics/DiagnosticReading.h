#pragma once

#include "handheld/shell/RemoteSaveFrame.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// TabDG: one reading of a machine's diagnostic. The machine's own diagnostic
// (Stroje.Diagnostika, TypOdectu; readings in DenikDg) comes first, then its
// further ones (DGoStavy; readings in DGoOdecty). The reading row and the
// diagnostic's new state are one remote transaction.
class DiagnosticReading
{
    Q_DECLARE_TR_FUNCTIONS(DiagnosticReading)

public:
    static inline const QString stateType = QStringLiteral("Stav");

    struct Diagnostic
    {
        QString code;
        QString type;
        bool own = false;
        // The list entry "[code] type".
        QString item() const;
    };

    struct Entry
    {
        QString evidCislo;
        int diagnostic = -1; // index into diagnostics()
        QDate date;
        QTime time;
        QString value; // typed in the device's number format
    };

    // The labels a missing entry turns red.
    struct Missing
    {
        bool machine = false;
        bool diagnostic = false;
        bool value = false;
        bool date = false;
        bool any() const { return machine || diagnostic || value || date; }
    };

    // The state and the increment of a reading from the previous state and
    // the typed value: a "Stav" reading gives the new state, any other the
    // increment; StavDg = MinStavDg + DavkaDg either way.
    struct Values
    {
        double state = 0;
        double increment = 0;
    };
    static Values values(const QString &type, double previous, double typed);

    DiagnosticReading(remote::RemoteDatabase &database, core::Prompt &prompt,
                      const core::Clock &clock, QLocale locale = {});

    // eDGEvidCisloChange: the machine's own diagnostic when both its fields
    // are filled, then its further ones in code order.
    void load(const QString &evidCislo, const QString &diagnostika, const QString &typOdectu);
    const QList<Diagnostic> &diagnostics() const { return m_diagnostics; }
    QStringList items() const;
    // "Stav" or "Dávka": what the value of the chosen diagnostic is.
    static QString valueLabel(const QString &type);

    Missing missing(const Entry &entry) const;
    // Button1Click: the checks, the question, the save; true when stored
    // (IDS_330 shown). Every refusal or failure stores nothing.
    bool save(const Entry &entry, const QString &loginName);

private:
    void writeOwn(const Entry &entry, const Diagnostic &diagnostic, double typed,
                  const QString &loginName);
    void writeFurther(const Entry &entry, const Diagnostic &diagnostic, double typed,
                      const QString &loginName);

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QLocale m_locale;
    shell::RemoteSaveFrame m_frame;
    QList<Diagnostic> m_diagnostics;
};

} // namespace handheld::maintenance
