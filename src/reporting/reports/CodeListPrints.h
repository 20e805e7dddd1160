#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core::data {
class Dataset;
}

namespace reporting {

class Report;
struct ReportCommandContext;

// Code lists of "Tisky/grafy": the maintenance kinds in brief or in detail
// with their professions and material (all, or one type: "Stupnovita",
// "Nestupnovita", "Oprava"), the workers, the
// professions, the active partners and the trees of cost centres and of
// shutdown points (by level, then code). A type's filter is the print's only:
// the kinds list shows every kind again afterwards. The materials below their
// minimum stock mark a quantity under the limit "podlimitní množství!". The
// catalogue of active materials lists each one's suppliers and warns alike. The
// worker card shows one worker with his profession, description and photo.
class CodeListPrints
{
    Q_DECLARE_TR_FUNCTIONS(reporting::CodeListPrints)

public:
    // BelowMinimum: the materials to order (DMsklad.fftMatCisPodlimit).
    enum class List {
        KindsBrief,
        KindsDetailed,
        Workers,
        Professions,
        Partners,
        BelowMinimum,
        CostCentres,
        ShutdownPoints,
        MaterialCatalogue
    };
    static inline const QString workerCardReport = QStringLiteral("rKartaP");

    explicit CodeListPrints(ReportCommandContext &context);

    // type: the kinds' TypUdr; empty for all.
    void print(List list, const QString &type = {});
    // "Číselník materiálu" over the rows as a list shows them (its filter on
    // the "Filtr :" line, AktFiltrMatCis), each material with its suppliers;
    // setUp may filter the rows for the print.
    void printMaterialCatalogue(core::data::Dataset &rows, const std::function<void()> &setUp = {});
    // The card of the worker of this personal number.
    void printWorkerCard(quint32 worker);
    static QString reportOf(List list);

    static bool addBands(const QString &report, ReportLayout &layout);
    // A tree's rows grouped by their depth ("Level"), each depth headed
    // "Hier. úroveň : " and kept together.
    static ReportGroup levelGroup();
    static void attachRules(const QString &report, Report &printed);

private:
    ReportCommandContext &m_context;
};

} // namespace reporting
