#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}
namespace handheld::shell {
struct HandheldUser;
}

namespace handheld::stock {

class LocalCountTable;
class TDMsklad;

// The stock screen's buttons and the store picker: which stores the user may
// choose, which OK the picker shows, and the document or stock-taking they
// lead to, with its store, target store and movement kinds.
class StoreChoice
{
    Q_DECLARE_TR_FUNCTIONS(StoreChoice)

public:
    // VydejkaUdr: the issue of a maintenance record's material.
    enum class Ok { None, Prijemka, Prevodka, Vydejka, Inventura, VydejkaUdr };
    enum class Opened { Nothing, Document, StockTaking, MaintenanceIssue };

    struct Store
    {
        QString cislo;
        QString nazev;
    };

    StoreChoice(remote::RemoteDatabase &database, core::Prompt &prompt, TDMsklad &dm,
                LocalCountTable &counts);

    // PŘÍJEMKA, PŘEVODKA, VÝDEJKA, INVENTURA.
    Opened prijemka(const shell::HandheldUser &user);
    Opened prevodka(const shell::HandheldUser &user);
    Opened vydejka();
    Opened inventura();
    // The store choice of a maintenance record's automatic issue, over the
    // stores the entry offers (read only when no document is under way).
    Opened vydejkaUdrzby(const std::function<QList<Store>()> &offered);
    // The visible OK with the store at that row (a double tap does the same).
    Opened choose(int row, const shell::HandheldUser &user);
    // "Zavřít" of the picker.
    void close();

    // The picker.
    bool pickerVisible() const { return m_pickerVisible; }
    const QString &pickerLabel() const { return m_pickerLabel; }
    Ok ok() const { return m_ok; }
    const QList<Store> &stores() const { return m_stores; }
    int current() const { return m_current; }

    // The maintenance issue's store and movement kind, once chosen.
    const QString &issueStore() const { return m_issueStore; }
    const QString &issueMovementKind() const { return m_issueMovementKind; }

    // The document or stock-taking screen.
    const QString &sklad() const { return m_sklad; }
    const QString &skladKam() const { return m_skladKam; }
    // eDruhPohybu's items "[DrP] name" and the chosen one (-1: none).
    const QStringList &movementKinds() const { return m_movementKinds; }
    int movementIndex() const { return m_movementIndex; }
    // Reads the movement kinds of the document under way again, the chosen
    // one (its code) staying chosen while the server still offers it.
    void reloadMovementKinds(const QString &chosenCode);
    // The document screen's caption and store label.
    QString caption() const;
    QString storeLabel() const;

private:
    bool connected() const;
    // A document under way: true when it answers the button (reopened or refused).
    bool underWay(const QString &kind, Opened &opened);
    bool loadStores(bool mainOnly);
    int indexOf(const QString &store) const;
    void showPicker(Ok ok, const QString &label);
    Opened openDocument(const QString &kind, const QString &defaultKind);
    void readMovementKinds(const QString &kind, const QString &preferred);
    Opened chooseIssueStore(int row, const shell::HandheldUser &user);

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    TDMsklad &m_dm;
    LocalCountTable &m_counts;
    bool m_pickerVisible = false;
    QString m_pickerLabel;
    Ok m_ok = Ok::None;
    QList<Store> m_stores;
    int m_current = -1;
    QString m_sklad;
    QString m_skladKam;
    QString m_issueStore;
    QString m_issueMovementKind;
    QStringList m_movementKinds;
    int m_movementIndex = -1;
};

} // namespace handheld::stock
