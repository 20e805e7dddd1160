#pragma once

#include "handheld/shell/RemoteSaveFrame.h"
#include "handheld/stock/StockTexts.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace handheld::remote {
class RemoteDatabase;
}
namespace handheld::shell {
struct HandheldUser;
}

namespace handheld::stock {

class TDMsklad;

// "ULOŽIT" of the document screen: the entries are checked, the user
// confirms (the save frame: question, connection, the desktop's lock), and the
// document goes to the server in one request, which runs the stock rules and
// stores all of it or nothing.
class StockDocumentSave
{
    Q_DECLARE_TR_FUNCTIONS(StockDocumentSave)

public:
    // What the document screen holds besides the rows.
    struct Entry
    {
        QString sklad;      // eSklad
        QString skladKam;   // eSkladKam
        QString druhPohybu; // the chosen item of eDruhPohybu, "[DrP] name"
        QString naklStred;  // eNaklStred
        QString vs;         // eVS
        QString evidCislo;  // eEvidCisloSklDok
    };

    // The labels of the missing entries (coloured red by the screen).
    struct Missing
    {
        bool sklad = false;
        bool druhPohybu = false;
        bool skladKam = false;
    };

    StockDocumentSave(remote::RemoteDatabase &database, core::Prompt &prompt,
                      const core::Clock &clock, TDMsklad &dm);

    std::function<void(int value, int maximum)> progress;

    // The checks and the question; true when the write may start.
    bool confirm(const Entry &entry, const shell::HandheldUser &user, Missing &missing);
    // The write; true when the document was written.
    bool write(const Entry &entry, const shell::HandheldUser &user);

    // The kind's texts of success and failure.
    static StockTexts::Id successText(const QString &kind);
    static StockTexts::Id failureText(const QString &kind);
    // The server's failed checks in the device's language.
    static QString failedChecks(const QJsonArray &failed);
    // The below-minimum mail of an issue the server stored as number.
    static void queueBelowMinimum(remote::RemoteDatabase &database, core::Prompt &prompt,
                                  const QJsonObject &reply, qint64 number,
                                  const shell::HandheldUser &user);

private:
    bool writeDocument(const Entry &entry, const shell::HandheldUser &user);
    void fail(const QString &kind, const QString &error);

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    TDMsklad &m_dm;
    shell::RemoteSaveFrame m_frame;
};

} // namespace handheld::stock
