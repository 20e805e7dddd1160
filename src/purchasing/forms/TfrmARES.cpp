/*
 * Shows a finished comparison between a partner and the register as a grid and, on request, writes
 * the found values into the partner dataset. The constructor copies the comparison's rows into an
 * in-memory dataset, so the grid works on that copy and not on the partner. After that the buttons
 * decide: the refresh button has the comparison write to the partner and closes the dialog on
 * success, while the back button rejects without writing. Partner, prompt and opener are used by
 * reference, so they must outlive the dialog.
 */
#include "purchasing/forms/TfrmARES.h"

#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/schema/TableDef.h"
#include "core/services/DesktopOpener.h"
#include "ui/forms/DatasetGrid.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

TfrmARES::TfrmARES(partners::AresComparison comparison, core::data::Dataset &partner,
                   const QString &ico, partners::AresPages pages,
                   core::services::DesktopOpener &opener, core::Prompt &prompt, QWidget *owner)
    : QDialog(owner)
    , m_comparison(std::move(comparison))
    , m_partner(partner)
    , m_prompt(prompt)
    , m_rows(std::make_unique<core::data::MemDataset>(u"rxARES"_s))
{
    setObjectName(u"TfrmARES"_s);
    setWindowTitle(tr("Výsledek vyhledávání v systému ARES"));
    resize(760, 330);
    core::data::MemDataset &rows = *m_rows;
    rows.declareField(u"Pole"_s, core::schema::FieldType::String, 16);
    rows.declareField(u"QVX"_s, core::schema::FieldType::String, 255);
    rows.declareField(u"ARES"_s, core::schema::FieldType::String, 255);
    rows.open();
    // Read from the member: the constructor's parameter was moved from in the initialiser list.
    for (const partners::AresComparison::Row &row : m_comparison.rows()) {
        rows.append();
        rows[u"Pole"_s] = row.label;
        rows[u"QVX"_s] = row.stored;
        rows[u"ARES"_s] = row.found;
        rows.post();
    }
    // Appending leaves the cursor on the last row; the list should open at the top.
    rows.first();

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(rows, prompt, this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setDesignReadOnly(true);
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    // Field positions are looked up once here, because the style callback below runs per cell and
    // per role.
    const int stored = rows[u"QVX"_s].index();
    const int found = rows[u"ARES"_s].index();
    // A row whose values differ: yellow, bold black text.
    m_grid->setCellStyle([&rows, stored, found](int row, int, int role) -> QVariant {
        // The comparison is made on text, so a null and an empty string count as equal and the row
        // stays plain.
        if (rows.valueAt(row, stored).toString() == rows.valueAt(row, found).toString())
            return {};
        switch (role) {
        case Qt::BackgroundRole: return QColor(Qt::yellow);
        case Qt::ForegroundRole: return QColor(Qt::black);
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default: return {};
        }
    });
    layout->addWidget(m_grid, 1);
    m_outcome = new QLabel(m_comparison.outcome(ico), this);
    m_outcome->setObjectName(u"lVysledek"_s);
    layout->addWidget(m_outcome);

    auto *links = new QHBoxLayout;
    const auto link = [&](const QString &name, const QString &text, const QUrl &url) {
        auto *label = new QLabel(u"<a href=\"page\">"_s + text.toHtmlEscaped() + u"</a>"_s, this);
        label->setObjectName(name);
        // The href is a mere placeholder; the click opens the captured url instead. An invalid url
        // leaves the link visible but without effect.
        connect(label, &QLabel::linkActivated, this, [&opener, url] {
            if (url.isValid())
                opener.openUrl(url);
        });
        links->addWidget(label);
    };
    link(u"lblOR"_s, tr("Výpis dat Obchodního rejstříku v ARES"), pages.companyRecord(ico));
    link(u"lblZR"_s, tr("Výpis dat Živnostenského rejstříku v ARES"), pages.tradeLicences(ico));
    layout->addLayout(links);

    auto *buttons = new QHBoxLayout;
    m_refresh = new QPushButton(tr("Aktualizovat vše"), this);
    m_refresh->setObjectName(u"btnRefresh"_s);
    // With no difference there is nothing to write, so the button starts disabled.
    m_refresh->setEnabled(m_comparison.anyDiffers());
    connect(m_refresh, &QPushButton::clicked, this, &TfrmARES::btnRefreshClick);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(m_refresh);
    buttons->addWidget(back);
    layout->addLayout(buttons);
}

TfrmARES::~TfrmARES() = default;

void TfrmARES::btnRefreshClick()
{
    const bool written = core::data::runShowingErrors(&m_prompt, [this] {
        try {
            m_comparison.write(m_partner);
        } catch (...) {
            // A write that fails halfway can leave the partner in edit state. Cancelling drops the
            // half-filled record, and the rethrow lets runShowingErrors report the error.
            if (m_partner.isEditing())
                m_partner.cancel();
            throw;
        }
    });
    // After a failed write the dialog stays open, so the user can try again or go back.
    if (written)
        accept();
}

} // namespace purchasing
