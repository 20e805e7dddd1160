#pragma once

#include "stock/erp/AbraClient.h"

#include <QMap>
#include <QString>

#include <stdexcept>

namespace testsupport {

// The accounting ERP system held in memory: its rolls answer the identifier
// the test queues, its store cards, divisions and firms the lists the test
// fills. Switched off it is the unavailable link.
class FakeAbraClient : public stock::erp::AbraClient
{
public:
    struct Card
    {
        QString id;
        QString menuItem;
        stock::erp::AbraStoreCard card;
    };
    struct Firm
    {
        QString id;
        stock::erp::AbraFirm firm;
    };

    bool available() const override { return switchedOn; }
    bool logIn(const QString &user, const QString &password) override
    {
        ++logons;
        return user == this->user && password == this->password;
    }
    std::optional<QString> pick(Roll roll) override
    {
        if (!picks.contains(roll))
            return std::nullopt;
        return picks.take(roll);
    }
    std::vector<stock::erp::AbraStoreCard> storeCards(Scope scope, const QString &id) override
    {
        failIfAsked();
        std::vector<stock::erp::AbraStoreCard> result;
        for (const Card &c : cards)
            if (scope == Scope::All || (scope == Scope::MenuItem && c.menuItem == id)
                || (scope == Scope::Card && c.id == id))
                result.push_back(c.card);
        return result;
    }
    std::vector<stock::erp::AbraDivision> divisions() override
    {
        failIfAsked();
        return divisionRows;
    }
    std::vector<stock::erp::AbraFirm> firms(const QString &id) override
    {
        failIfAsked();
        std::vector<stock::erp::AbraFirm> result;
        for (const Firm &f : firmRows)
            if (id.isEmpty() || f.id == id)
                result.push_back(f.firm);
        return result;
    }

    bool switchedOn = true;
    bool failing = false; // every answer throws, as a broken connection does
    QString user = QStringLiteral("abra");
    QString password = QStringLiteral("tajne");
    int logons = 0;
    QMap<Roll, QString> picks;
    std::vector<Card> cards;
    std::vector<stock::erp::AbraDivision> divisionRows;
    std::vector<Firm> firmRows;

private:
    void failIfAsked() const
    {
        if (failing)
            throw std::runtime_error("connection lost");
    }
};

} // namespace testsupport
