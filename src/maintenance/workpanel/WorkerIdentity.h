#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
struct PanelWorker;
}
namespace core::db {
class Connection;
}

namespace maintenance::workpanel {

// Who a shop-floor panel books for: the logged user's worker when the panel
// opens, the worker of the card a reader types, or nobody after a log off.
// The worker and the identified user (PanelKodUIS) are program-wide, so they
// outlive the panel.
class WorkerIdentity
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmVicedenniUdrPanel)

public:
    // The longest card text a reader may type (the user's RFID column).
    static constexpr int maxCardText = 255;

    struct LoggedUser
    {
        int code = 0;       // KODUIS
        quint32 worker = 0; // OsCis
    };

    // The user by his code, with his worker number.
    static LoggedUser loggedUser(core::db::Connection &connection, int code);

    WorkerIdentity(core::db::Connection &connection, core::PanelWorker &worker, int &panelUser,
                   LoggedUser logged);

    // At the panel's opening: the logged user's active worker, unless a
    // panel of this kind was left with nobody.
    void atOpening();
    // The worker of the card whose text the reader typed (CR and LF and
    // surrounding blanks dropped); the message when none. Empty text does
    // nothing.
    std::optional<QString> identify(const QString &readerText);
    void logOff();

    bool identified() const { return m_identified; }
    quint32 worker() const;
    const QString &profession() const;
    // "[number] first name surname", or "nepřihlášen" when nobody.
    QString label() const;

    static QString userNotFoundText();
    static QString workerNotFoundText();

private:
    struct Found
    {
        quint32 number = 0;
        QString profession, name;
    };
    std::optional<Found> activeWorker(quint32 number) const;

    core::db::Connection &m_connection;
    core::PanelWorker &m_worker;
    int &m_panelUser;
    LoggedUser m_logged;
    bool m_identified = false;
    QString m_name;
};

} // namespace maintenance::workpanel
