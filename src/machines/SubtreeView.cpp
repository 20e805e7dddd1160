/*
 * Switches the detail datasets from the current machine to all members of a subtree and back.
 * start() saves each dataset's link, order, filter and position in m_saved, then lifts the link
 * and adds a SubtreeMembers condition. end() leaves the view on for a member's number; any other
 * number runs restore() and clear(). A start() that fails half way goes through restore() too, so
 * m_saved also records how far it came.
 */
#include "machines/SubtreeView.h"

#include "core/data/AllOfFilter.h"
#include "core/data/TableDataset.h"
#include "machines/SubtreeMembers.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace machines {

SubtreeView::SubtreeView(const core::db::Dialect &dialect, std::vector<Detail> details)
    : m_dialect(dialect)
    , m_details(std::move(details))
{
}

SubtreeView::~SubtreeView() = default;

bool SubtreeView::contains(const QString &number) const
{
    // endAlways is ruled out by name, so end(endAlways) ends the view even if a member carried
    // that number.
    return m_active && number != endAlways && m_memberSet.contains(number);
}

QString SubtreeView::caption() const
{
    // Root 100 named Line with 12 members and 3 groups reads, untranslated, " 100 - Line [strojů
    // 12 / uzlů 3]".
    return u" "_s + m_rootNumber + u" - "_s + m_rootName + tr(" [strojů ", "IDS_64")
        + QString::number(machineCount()) + tr(" / uzlů ", "IDS_65") + QString::number(m_groups)
        + u"]"_s;
}

void SubtreeView::start(const QString &rootNumber, const QString &rootName,
                        const QStringList &members, int groups)
{
    // A running view is put back first, else the subtree's state would be saved below as the one
    // to return to.
    if (m_active) {
        restore();
        clear();
    }
    m_rootNumber = rootNumber;
    m_rootName = rootName;
    m_members = members;
    m_memberSet = QSet<QString>(members.begin(), members.end());
    m_groups = groups;
    try {
        for (const Detail &detail : m_details) {
            core::data::TableDataset &rows = *detail.dataset;
            Saved saved{
                rows.master(), rows.indexName(), rows.isFiltered(), rows.requiredCondition(),
                rows.isActive() && !rows.isEmpty() ? rows.bookmark() : core::data::Bookmark()};
            // Stored before the first change, so a failure in a later step still restores this
            // dataset.
            m_saved.push_back(saved);
            rows.checkBrowseMode();
            // The link goes before the order changes; restore() sets them the other way round.
            rows.setMaster(nullptr, {});
            if (!detail.viewIndex.isEmpty())
                rows.setIndexName(detail.viewIndex);
            auto inSubtree =
                std::make_shared<SubtreeMembers>(m_dialect, detail.memberField, m_members);
            // A condition the dataset already required stays in force beside the new one.
            if (saved.required)
                rows.setRequiredCondition(std::make_shared<core::data::AllOfFilter>(
                    std::vector<std::shared_ptr<const core::data::FilterExpression>>{saved.required,
                                                                                     inSubtree}));
            else
                rows.setRequiredCondition(inSubtree);
            rows.setFiltered(true);
            if (rows.isActive())
                rows.refresh();
        }
        m_active = true;
    } catch (...) {
        restore();
        clear();
        throw;
    }
}

bool SubtreeView::end(const QString &number)
{
    // With no view on, contains() is false: nothing is saved to restore, and the answer is true.
    if (contains(number))
        return false;
    std::exception_ptr failure;
    try {
        restore();
    } catch (...) {
        failure = std::current_exception();
    }
    clear();
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

void SubtreeView::restore()
{
    // Each dataset is put back even when another one fails; the first
    // failure is thrown at the end.
    std::exception_ptr failure;
    // m_saved can be shorter than m_details: if the second of three details failed in start(),
    // entries 1 and 0 are put back and the third was never touched.
    for (size_t i = m_saved.size(); i-- > 0;) {
        core::data::TableDataset &rows = *m_details[i].dataset;
        const Saved &saved = m_saved[i];
        try {
            rows.checkBrowseMode();
            // The link names the leading fields of the order it was made for.
            rows.setIndexName(saved.index);
            rows.setMaster(saved.master, saved.master ? m_details[i].link : QString());
            rows.setRequiredCondition(saved.required);
            rows.setFiltered(saved.filtered);
            if (rows.isActive()) {
                rows.refresh();
                if (!saved.position.isNull())
                    rows.gotoBookmark(saved.position);
            }
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    m_saved.clear();
    if (failure)
        std::rethrow_exception(failure);
}

void SubtreeView::clear()
{
    m_active = false;
    m_rootNumber.clear();
    m_rootName.clear();
    m_members.clear();
    m_memberSet.clear();
    m_groups = 0;
}

} // namespace machines
