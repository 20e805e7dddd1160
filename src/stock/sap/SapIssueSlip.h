#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace core {
class Prompt;
}

namespace stock::sap {

class SapRfc;

// The head of an ERP goods issue as the slip collects it.
struct SapIssueHeader
{
    QDate documentDate; // BLDAT
    QDate postingDate;  // BUDAT
    QString text;       // MAKTX
    QString movement;   // BWART
    QString costCentre; // KOSTL, sent for every movement but "261"
    QString order;      // AUFNR, sent for "261" only
};

// One material line of the issue.
struct SapIssueLine
{
    QString material;
    double quantity = 0;
    QString unit;
    QString store; // the ERP storage location
};

// "Z_VELMARIS_VYDEJ": a maintenance record's material posted to the ERP
// system as a goods issue. Nothing of the program's own stock is touched.
class SapIssueSlip
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmSAPvydejka)

public:
    static inline const QString functionName = QStringLiteral("Z_VELMARIS_VYDEJ");
    static inline const QString orderMovement = QStringLiteral("261");

    SapIssueSlip(core::Prompt &prompt, SapRfc &rfc);

    // Movement "261" charges an order, every other one a cost centre.
    static bool chargesOrder(const QString &movement)
    {
        return movement.trimmed() == orderMovement;
    }

    // The ERP document number after telling the user it was created; none
    // after telling why not (a failed logon, call or an "A"/"E" message).
    std::optional<QString> post(const SapIssueHeader &header,
                                const std::vector<SapIssueLine> &lines);

private:
    core::Prompt &m_prompt;
    SapRfc &m_rfc;
};

} // namespace stock::sap
