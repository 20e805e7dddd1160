#pragma once

#include <QCoreApplication>

class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}

namespace stock {

// A material inserted through the card's navigator by a user who may make
// materials only inside groups (Rights.EditMatSkup): the group list (its
// table read-only meanwhile) chooses the group; a numbered group gives the
// code and the material is stored at once with the group's code as its
// name, then edited with the name empty; a group without numbering, or no
// choice, drops the new material.
class MaterialInsertByGroup
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    MaterialInsertByGroup(core::AppContext &context, const core::ScreenRegistry &screens,
                          core::data::Dataset &catalogue);

    // After the navigator's insert; answers whether the name is next to type
    // (else the code is).
    bool run();

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::Dataset &m_catalogue;
};

} // namespace stock
