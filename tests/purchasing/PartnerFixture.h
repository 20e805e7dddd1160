#pragma once

#include "ScreenFixture.h"

#include <QCoreApplication>

namespace purchasingtest {

// The program with its settings row, for the partner screens: partners are
// added by name and answered by their number.
class PartnerScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(QStringLiteral("Param")) == 0)
            db().exec(QStringLiteral("INSERT INTO Param (FormEditor) VALUES (?)"), {false});
    }

    int addPartner(const QString &name, const QVariantMap &more = {})
    {
        QVariantMap values = more;
        values.insert(QStringLiteral("Nazev"), name);
        insertRow(QStringLiteral("Partneri"), values);
        return db()
            .scalar(QStringLiteral("SELECT Kod FROM Partneri WHERE Nazev = ?"), {name})
            .toInt();
    }
};

} // namespace purchasingtest
