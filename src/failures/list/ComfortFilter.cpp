/*
 * Keeps a user's picks as rows of one table, machines and modules mixed, where a module row points
 * to its machine through VazbaKFF, holding that machine's Ident. The operations share the one
 * dataset and its cursor: a locate decides which row the next field read or remove touches. The
 * toggles and clear change the rows, and expression reads them all afresh each time it builds the
 * filter text.
 */
#include "failures/list/ComfortFilter.h"

#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString machines = u"Stroje"_s;
const QString modules = u"Moduly"_s;
const QString machineField = u"EvidCislo"_s;
const QString moduleField = u"KodModul"_s;

} // namespace

ComfortFilter::ComfortFilter(const core::data::DataContext &context, int koduis)
    : m_prompt(context.prompt)
    , m_koduis(koduis)
    , m_rows(std::make_unique<core::data::TableDataset>(
          context.connection, context.table(u"KomfortFiltr"_s), u"tblKomfortFiltr"_s))
{
    m_rows->setIndexName(u"byDefault"_s);
    // Both ends of the range are the same key, which limits the dataset to this user and type.
    // clear() removes rows until the end and relies on that limit.
    m_rows->setRange({koduis, type}, {koduis, type});
    m_rows->open();
}

ComfortFilter::~ComfortFilter() = default;

bool ComfortFilter::find(const QString &soubor, const QString &field, const QString &value)
{
    // All three fields must match, so a machine and a module with the same code are not mistaken
    // for each other.
    return m_rows->locate(u"Soubor;NazevUdaje;HodnotaString"_s, {soubor, field, value});
}

int ComfortFilter::machineRow(const QString &evidCislo)
{
    return find(machines, machineField, evidCislo) ? m_rows->field(u"Ident"_s).asInt() : 0;
}

void ComfortFilter::insert(const QString &soubor, const QString &field, const QString &value,
                           int link)
{
    m_rows->append();
    (*m_rows)[u"UIS"_s] = m_koduis;
    (*m_rows)[u"TypKFF"_s] = type;
    (*m_rows)[u"Soubor"_s] = soubor;
    (*m_rows)[u"NazevUdaje"_s] = field;
    (*m_rows)[u"TypUdaje"_s] = u"String"_s;
    (*m_rows)[u"HodnotaString"_s] = value;
    // Machine rows pass 0 and leave the link unset; module rows carry their machine's Ident.
    if (link > 0)
        (*m_rows)[u"VazbaKFF"_s] = link;
    m_rows->post();
}

int ComfortFilter::toggleMachine(const QString &evidCislo)
{
    if (find(machines, machineField, evidCislo)) {
        if (m_prompt.ask(tr("Opravdu vymazat z komfortního filtru?")) != core::Prompt::Answer::Yes)
            return m_rows->field(u"Ident"_s).asInt();
        // The Ident must be read before the remove, while the cursor still stands on the machine's
        // row; the loop below needs it to find the modules.
        const int ident = m_rows->field(u"Ident"_s).asInt();
        m_rows->remove();
        while (m_rows->locate(u"VazbaKFF"_s, {ident}))
            m_rows->remove();
        return 0;
    }
    insert(machines, machineField, evidCislo, 0);
    // insert() sets no Ident itself, so it is read from the current row after the post.
    return m_rows->field(u"Ident"_s).asInt();
}

void ComfortFilter::toggleModule(const QString &kodModul, int machineRow)
{
    if (machineRow <= 0) {
        m_prompt.message(tr("Nejprve vyberte stroj!"), core::Prompt::Icon::Warning);
        return;
    }
    if (find(modules, moduleField, kodModul)) {
        if (m_prompt.ask(tr("Opravdu vymazat z komfortního filtru?")) == core::Prompt::Answer::Yes)
            m_rows->remove();
        return;
    }
    insert(modules, moduleField, kodModul, machineRow);
}

void ComfortFilter::clear()
{
    if (m_prompt.ask(tr("Opravdu vymazat aktuální komfortní filtr?")) == core::Prompt::Answer::No)
        return;
    m_rows->first();
    // There is no next() here because each remove brings another row under the cursor.
    while (!m_rows->eof())
        m_rows->remove();
}

QString ComfortFilter::expression()
{
    struct Machine
    {
        int ident;
        QString number;
        QStringList modules;
    };
    std::vector<Machine> picked;
    std::vector<std::pair<int, QString>> moduleRows;
    // This pass moves the shared cursor to the end of the rows, so a caller working through rows()
    // loses its place.
    for (m_rows->first(); !m_rows->eof(); m_rows->next()) {
        const QString value = (*m_rows)[u"HodnotaString"_s].asString();
        if ((*m_rows)[u"Soubor"_s].asString() == machines)
            picked.push_back({(*m_rows)[u"Ident"_s].asInt(), value, {}});
        else if ((*m_rows)[u"Soubor"_s].asString() == modules)
            moduleRows.emplace_back((*m_rows)[u"VazbaKFF"_s].asInt(), value);
    }
    // Joining after the pass makes row order irrelevant: a module linked to 5 finds the machine
    // with Ident 5 even if it was read first. A module whose machine is not among the rows adds
    // nothing.
    for (const auto &[link, code] : moduleRows)
        for (Machine &machine : picked)
            if (machine.ident == link)
                machine.modules.append(code);

    using core::filter::LiteralReader;
    QStringList parts;
    for (const Machine &machine : picked) {
        const QString number = u"[EvidCislo] = "_s + LiteralReader::quotedText(machine.number);
        // Without modules the machine's condition stands alone and takes its reports whatever
        // their module.
        if (machine.modules.isEmpty()) {
            parts.append(u'(' + number + u')');
            continue;
        }
        QStringList modulesOf;
        for (const QString &code : machine.modules)
            modulesOf.append(u"[KodModul] = "_s + LiteralReader::quotedText(code));
        parts.append(u"(("_s + number + u") AND ("_s + modulesOf.join(u" OR "_s) + u"))"_s);
    }
    return parts.join(u" OR "_s);
}

} // namespace failures
