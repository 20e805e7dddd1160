#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace admin::users {

// What the required-fields screen does: the six lists of required fields
// (four general lists of `PovUdaje`, the rows of one failure-report type and of
// one maintenance kind), the field lists they are filled from, adding and
// removing rows, and the switch `Param.PovUdaje` worked out when it closes.
class RequiredFieldsEditor
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmPovUdaje)

public:
    enum class Page { Stroje, Udrzby, Hlaseni, ZkrOprava, TypHlas, DrUdr };
    static constexpr std::array generalPages{Page::Stroje, Page::Udrzby, Page::Hlaseni,
                                             Page::ZkrOprava};

    // param: the settings row (`TDM::fftParam`); administrator: the logged
    // user's role is 1.
    RequiredFieldsEditor(const core::data::DataContext &context, core::data::TableDataset &param,
                         bool administrator);
    ~RequiredFieldsEditor();

    // Opens the lists, the per-type and per-kind ones for that type and kind,
    // and fills each empty general list with its built-in rows.
    void open(const QString &failureType = {}, const QString &maintenanceKind = {});
    core::data::TableDataset &rows(Page page) const;
    // The table whose fields a page offers.
    static QString tableOf(Page page);

    // The page's field list: "name  (label)  type" per field of its table.
    QStringList fieldItems(Page page) const;
    // Adding and removing on the per-type and per-kind pages is for
    // administrators; the general pages are open to everyone who opens them.
    bool canEdit(Page page) const;
    // Adds the field of an item of the field list; false when the page holds
    // it already (or may not be edited).
    bool add(Page page, const QString &item);
    // Double click, Delete and the menu: the current row unless it is protected.
    bool removeCurrent(Page page);
    // Dragging the current row back onto the field list removes it regardless.
    bool dragRemoveCurrent(Page page);
    bool isCurrentProtected(Page page) const;
    static bool isProtected(Page page, const QString &field);

    // Saves pending edits and, unless a per-type or per-kind page is active,
    // sets `Param.PovUdaje` on exactly when a general list holds rows beyond
    // its built-in ones, or the short-repair list lacks some `TypOpr` rows.
    void close(Page active);

private:
    bool removeCurrentRow(Page page);
    void seed(Page page);
    void setSwitch(bool on);

    const core::data::DataContext &m_context;
    core::data::TableDataset &m_param;
    bool m_administrator;
    std::array<std::unique_ptr<core::data::TableDataset>, 6> m_rows;
    std::array<QString, 6> m_keys; // the key value each page's rows are written with
};

} // namespace admin::users
