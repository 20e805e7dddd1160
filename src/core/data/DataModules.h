#pragma once

#include "core/data/DataContext.h"
#include "core/data/DataModule.h"
#include "core/data/DatasetError.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace core::data {

// The one instance of every data module, created in a fixed order (a module
// may use the ones created before it) and destroyed in reverse order. The
// application context holds it; screens and modules reach a module through it.
class DataModules
{
public:
    explicit DataModules(DataContext context)
        : m_context(std::move(context))
    {
    }
    ~DataModules()
    {
        while (!m_modules.empty())
            m_modules.pop_back();
    }
    DataModules(const DataModules &) = delete;
    DataModules &operator=(const DataModules &) = delete;

    DataContext &context() { return m_context; }

    template<typename M>
    M &create()
    {
        if (find<M>())
            throw DatasetError(QCoreApplication::translate("core::data::DataModules",
                                                           "Datový modul byl vytvořen dvakrát"));
        auto module = std::make_unique<M>(*this);
        M &created = *module;
        m_modules.push_back(std::move(module));
        return created;
    }

    template<typename M>
    M *find() const
    {
        for (const auto &module : m_modules)
            if (auto *m = dynamic_cast<M *>(module.get()))
                return m;
        return nullptr;
    }

    template<typename M>
    M &get() const
    {
        if (M *m = find<M>())
            return *m;
        throw DatasetError(QCoreApplication::translate(
            "core::data::DataModules", "Datový modul byl použit před svým vytvořením"));
    }

    const std::vector<std::unique_ptr<DataModule>> &all() const { return m_modules; }

private:
    DataContext m_context;
    std::vector<std::unique_ptr<DataModule>> m_modules;
};

} // namespace core::data
