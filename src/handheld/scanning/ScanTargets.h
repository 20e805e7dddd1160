/*
 * Holds the strings that tie a read code to the screen step waiting for it. Each is an inline
 * constant, so all the sources including this header share one object, and the literal's data is
 * built at compile time. The constant's name can change freely, but its value is the key itself
 * and has to stay equal wherever a target is named.
 */
#pragma once

#include <QString>

namespace handheld::scanning {

// The names of the scan targets (vSkenTab).
namespace ScanTargets {
inline const QString machines = QStringLiteral("TabStroje");
// The endings _1 and _2 keep two steps of one screen apart.
inline const QString toolConnect = QStringLiteral("TabHarnikpripojit_1");
inline const QString toolMachine = QStringLiteral("TabHarnikpripojit_2");
inline const QString toolDisconnect = QStringLiteral("TabHarnikodpojit");
inline const QString settings = QStringLiteral("TabParam");
inline const QString newReportMachine = QStringLiteral("TabNewHlas_1");
inline const QString newReportType = QStringLiteral("TabNewHlas_2");
inline const QString login = QStringLiteral("TabLogin");
inline const QString repairMachine = QStringLiteral("TabOprava");
inline const QString repairMaterial = QStringLiteral("TabOprava_Mat");
inline const QString repairTask = QStringLiteral("TabOprava_Ukony");
inline const QString materials = QStringLiteral("TabMaterial");
inline const QString stockTakingMaterial = QStringLiteral("TabInventura_Mat");
inline const QString stockTakingLocation = QStringLiteral("TabInventura_Umisteni");
inline const QString stockDocument = QStringLiteral("TabSklDok");
inline const QString stockDocumentMachine = QStringLiteral("TabSklDok_EvidCislo");
} // namespace ScanTargets

} // namespace handheld::scanning
