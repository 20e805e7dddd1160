#pragma once

#include "core/requests/RepairTypeRequest.h"

#include <QString>
#include <QVariant>

#include <array>

namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDM2;
}

namespace maintenance::repairtypes {

// The switches of the installation that shape the pickers (Param).
struct RepairTypeSettings
{
    bool hierarchy = false; // JeHierTypOpr: the levels form a tree by their parents
    bool links = false;     // JeTypOprVazby: the link tables restrict levels 2 and 3
};

// How the repair-type list serves as the picker of one level, without its
// widgets: the six shared level datasets read-only, the wanted level opened,
// narrowed by the links (levels 2 and 3, with JeTypOprVazby) or else by the
// parent (with JeHierTypOpr; a bound condition, dropped when no row
// remains), standing on the record's code. The choice is the level's current
// row. Releasing (also on destruction) takes every narrowing off and gives the
// datasets back their read-only state.
class RepairTypePicker
{
public:
    explicit RepairTypePicker(core::modules::TDM2 &dm2);
    ~RepairTypePicker();
    RepairTypePicker(const RepairTypePicker &) = delete;
    RepairTypePicker &operator=(const RepairTypePicker &) = delete;

    static RepairTypeSettings settings(core::modules::TDM2 &dm2);
    static core::data::TableDataset &levelList(core::modules::TDM2 &dm2, int level);
    static QString codeField(int level) { return QStringLiteral("Typ") + QString::number(level); }
    // The parent field of levels 2 to 6 ("TypOpr1" ... "TypOpr5").
    static QString parentField(int level)
    {
        return QStringLiteral("TypOpr") + QString::number(level - 1);
    }

    // Prepares the level for the request (onLevelOnly false: only opened and
    // positioned, the datasets kept as they are).
    void start(const core::requests::RepairTypeRequest &request);
    void release();

    int level() const { return m_request.level; }
    const core::requests::RepairTypeRequest &request() const { return m_request; }
    const RepairTypeSettings &active() const { return m_settings; }
    // The level's rows are narrowed (the list shows them in the blue font).
    bool narrowed() const { return m_narrowed; }
    // The list's own filter buttons stay hidden while it picks.
    bool filtersHidden() const { return m_started && m_request.onLevelOnly; }
    core::data::TableDataset &list() const { return levelList(m_dm2, m_request.level); }
    // The code of the level's current row; null when the list is empty.
    QVariant chosenCode() const;
    QVariant chosenName() const;

private:
    void narrowByLinks();
    void narrowByParent();

    core::modules::TDM2 &m_dm2;
    core::requests::RepairTypeRequest m_request;
    RepairTypeSettings m_settings;
    std::array<bool, 6> m_wasReadOnly{};
    std::array<bool, 6> m_wasOpen{};
    bool m_started = false;
    bool m_narrowed = false;
};

} // namespace maintenance::repairtypes
