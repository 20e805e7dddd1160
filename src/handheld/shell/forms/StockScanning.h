#pragma once

#include "handheld/scanning/MachineFieldScanTarget.h"
#include "handheld/scanning/MaterialScanTarget.h"
#include "handheld/scanning/NamedScanTarget.h"

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace handheld::stock {
class StockScreens;
}

namespace handheld::shell {

class ScanningWiring;

// The stock screens' scans: a piece into the document or the stock-taking
// (the camera goes on to the next piece), the stock-taking's location, the
// machine an issue is for, a material found in the material list. Each is
// offered on its screen once the screen's store is chosen.
class StockScanning
{
    Q_DECLARE_TR_FUNCTIONS(StockScanning)

public:
    StockScanning(ScanningWiring &wiring, stock::StockScreens &stock, core::Prompt &prompt);
    ~StockScanning();

private:
    // A screen's side of a target, as a function.
    class Materials final : public scanning::MaterialEntry
    {
    public:
        explicit Materials(std::function<void(const scanning::ScanLookup::Material &)> take)
            : m_take(std::move(take))
        {
        }
        void enterMaterial(const scanning::ScanLookup::Material &material) override
        {
            m_take(material);
        }

    private:
        std::function<void(const scanning::ScanLookup::Material &)> m_take;
    };
    class Location final : public scanning::NamedChoice
    {
    public:
        explicit Location(stock::StockScreens &stock)
            : m_stock(stock)
        {
        }
        QString store() const override;
        void choose(const scanning::ScanLookup::Named &location) override;

    private:
        stock::StockScreens &m_stock;
    };
    class IssueMachine final : public scanning::MachineField
    {
    public:
        explicit IssueMachine(stock::StockScreens &stock)
            : m_stock(stock)
        {
        }
        void enterMachine(const scanning::ScanLookup::Machine &machine) override;

    private:
        stock::StockScreens &m_stock;
    };

    Materials m_documentPieces;
    Materials m_countedPieces;
    Materials m_listed;
    Location m_location;
    IssueMachine m_issueMachine;
    scanning::MaterialScanTarget m_documentTarget;
    scanning::MaterialScanTarget m_countTarget;
    scanning::MaterialScanTarget m_listTarget;
    scanning::NamedScanTarget m_locationTarget;
    scanning::MachineFieldScanTarget m_machineTarget;
};

} // namespace handheld::shell
