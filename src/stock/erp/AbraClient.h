#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace stock::erp {

// A store card as the ERP system keeps it, with the quantity on stock.
struct AbraStoreCard
{
    QString code;
    QString name;
    QString unit;
    double quantity = 0;
};

// A division of the ERP system: its own and its parent's identifier.
struct AbraDivision
{
    QString id;
    QString parentId;
    QString code;
    QString name;
    QString note;
};

// A firm with its residence address.
struct AbraFirm
{
    QString code;
    QString name;
    QString street;
    QString city;
    QString postCode;
    QString note;
    QString email;
    QString phone;
    QString fax;
    QString country;
    QString orgIdent;
    QString vatIdent;
    QString www;
};

// The link to the plant's accounting ERP system: its logon, its selection
// lists and the store cards, divisions and firms it answers. Every answer is
// complete before the caller writes anything.
class AbraClient
{
public:
    // The selection lists of the system.
    enum class Roll { StoreMenuItems, StoreCards, Firms };
    // Which store cards to answer: every one, those of a store-menu item, or
    // the one with the identifier.
    enum class Scope { All, MenuItem, Card };

    virtual ~AbraClient() = default;
    // False where the system cannot be reached from this workstation at all.
    virtual bool available() const = 0;
    // Logs off and on again; false when the system refuses the logon.
    virtual bool logIn(const QString &user, const QString &password) = 0;
    // The identifier the user picked from the list; none when he cancelled.
    virtual std::optional<QString> pick(Roll roll) = 0;
    virtual std::vector<AbraStoreCard> storeCards(Scope scope, const QString &id = {}) = 0;
    virtual std::vector<AbraDivision> divisions() = 0;
    // Every firm, or the one with the identifier.
    virtual std::vector<AbraFirm> firms(const QString &id = {}) = 0;
};

// The ERP system's automation object exists only on Windows: here the link
// is unavailable and answers nothing.
class UnavailableAbraClient final : public AbraClient
{
public:
    bool available() const override { return false; }
    bool logIn(const QString &, const QString &) override { return false; }
    std::optional<QString> pick(Roll) override { return std::nullopt; }
    std::vector<AbraStoreCard> storeCards(Scope, const QString &) override { return {}; }
    std::vector<AbraDivision> divisions() override { return {}; }
    std::vector<AbraFirm> firms(const QString &) override { return {}; }
};

} // namespace stock::erp
