/*
 * Drives a registry scan and fix and holds their state: the checked categories, the problem list,
 * an atomic stop flag and an atomic scan state. runScan() walks the categories through
 * RegistryWalks with this object as the context, and addProblem() stores each record and passes it
 * to the sink. fix() turns checked problems into deletions without repeats, adds the leftovers
 * FixLeftovers finds, lets an outer key's deletion stand for those inside it, and deletes the
 * batch with a backup, dropping refused entries and retrying. It then maps each deletion's result
 * back to its problem and removes the fixed ones.
 */
#include "RegistryCleaner.h"

#include "FixLeftovers.h"
#include "RegistryScanSink.h"
#include "RegistryWalks.h"

#include <reference_checks/RegistryBackup.h>

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

// At most five breaks, so text beyond 300 characters at a length of 60 stays on the sixth line.
constexpr int mostLineBreaks = 5;

// What deleting a problem's entry takes, as the registry's remove() of a name does it: the key
// fixPath\fixName when the whole key goes; otherwise the value fixName and the subkey of the same
// name; with an empty fixName, the key fixPath.
QList<reference_checks::RegistryDeletion> deletionsFor(const ProblemRecord &record)
{
    // With fixPath "HKCU\\Software\\X" and fixName "Y" and removeKey false, the value Y of X and
    // the key X\\Y both go.
    if (record.fixName.isEmpty())
        return {reference_checks::RegistryDeletion::key(record.fixPath)};
    const QString subkey = record.fixPath + QLatin1Char('\\') + record.fixName;
    if (record.removeKey)
        return {reference_checks::RegistryDeletion::key(subkey)};
    return {reference_checks::RegistryDeletion::value(record.fixPath, record.fixName),
            reference_checks::RegistryDeletion::key(subkey)};
}

// Deletions compare without regard to case, as key and value names do.
QString deletionIdentity(const reference_checks::RegistryDeletion &deletion)
{
    // The "K:" or "V:" prefix keeps a key and a value of the same path apart.
    return (deletion.kind == reference_checks::RegistryDeletion::Kind::Key ? QStringLiteral("K:")
                                                                           : QStringLiteral("V:")) +
           deletion.keyPath.toCaseFolded() + QChar(u'\0') + deletion.valueName.toCaseFolded();
}

} // namespace

RegistryCleaner::RegistryCleaner(RegistryScanSink *sink)
    : m_sink(sink)
{
    for (int index = 0; index < RegistryCategories::count; ++index)
        m_checked[static_cast<std::size_t>(index)] = RegistryCategories::isCheckedByDefault(index);
}

void RegistryCleaner::setCategoryChecked(int index, bool checked)
{
    if (index >= 0 && index < RegistryCategories::count)
        m_checked[static_cast<std::size_t>(index)] = checked;
}

bool RegistryCleaner::isCategoryChecked(int index) const
{
    return index >= 0 && index < RegistryCategories::count &&
           m_checked[static_cast<std::size_t>(index)];
}

void RegistryCleaner::setAllCategoriesChecked(bool checked)
{
    m_checked.fill(checked);
}

void RegistryCleaner::prepareScan()
{
    // Clearing the problems restarts record indices at 0 for the new scan.
    m_problems.clear();
    m_stop.store(false);
    m_state.store(ScanState::Scanning);
}

void RegistryCleaner::runScan()
{
    for (const int index : RegistryCategories::scanOrder()) {
        if (stopRequested())
            break;
        // Unchecked categories are skipped inside, by beginCategory().
        RegistryWalks::scanCategory(index, *this);
    }
    // Set whether the walk finished or was stopped.
    m_state.store(ScanState::ScanDone);
}

void RegistryCleaner::scan()
{
    prepareScan();
    runScan();
}

void RegistryCleaner::requestStop()
{
    m_stop.store(true);
}

bool RegistryCleaner::setProblemChecked(qsizetype index, bool checked)
{
    if (index < 0 || index >= m_problems.size())
        return false;
    m_problems[index].checked = checked;
    return true;
}

ProblemRecord RegistryCleaner::findProblem(const QString &registryKey) const
{
    for (const ProblemRecord &record : m_problems) {
        // The first record matching ignoring case wins.
        if (record.registryKey.compare(registryKey, Qt::CaseInsensitive) == 0)
            return record;
    }
    // No match gives an empty record, unchecked.
    ProblemRecord none;
    none.checked = false;
    return none;
}

QString RegistryCleaner::lineBrokenText(const QString &text, qsizetype lineLength)
{
    QString broken = text;
    // From the back, so that each break leaves the positions in front of it where they were.
    for (int line = mostLineBreaks; line >= 1; --line) {
        // For a 130-character text at 60, positions 300 to 180 are past its end; breaks go in at
        // 120, then at 60.
        const qsizetype position = line * lineLength;
        if (broken.size() > position)
            broken.insert(position, QStringLiteral("\r\n"));
    }
    return broken;
}

bool RegistryCleaner::beginCategory(int index)
{
    // A false answer makes the walk return without reading anything.
    if (stopRequested() || !isCategoryChecked(index))
        return false;
    if (m_sink) {
        m_sink->categoryStarted(
                index, QCoreApplication::translate("RegistryWidgetPage", "Scaning") +
                               QLatin1Char(' ') + RegistryCategories::translatedName(index));
    }
    requestRepaint();
    return true;
}

void RegistryCleaner::showCurrentItem(const QString &text)
{
    if (stopRequested())
        return;
    if (m_sink)
        m_sink->currentItemChanged(lineBrokenText(text));
    requestRepaint();
}

void RegistryCleaner::requestRepaint()
{
    if (m_sink)
        m_sink->repaintRequested();
}

void RegistryCleaner::addProblem(const QString &problem, const QString &registryKey,
                                 const QString &fixPath, const QString &fixName,
                                 const QString &data, int category, bool removeKey)
{
    // Installer's index and indices outside 0 to 13 are dropped here, as is anything found after a
    // stop.
    if (stopRequested() || !RegistryCategories::isResultCategory(category))
        return;
    ProblemRecord record;
    record.categoryName = RegistryCategories::translatedName(category);
    record.problem = problem;
    record.registryKey = registryKey;
    record.fixPath = fixPath;
    record.fixName = fixName;
    record.data = data;
    record.removeKey = removeKey;
    record.category = category;
    m_problems.append(record);
    if (m_sink)
        m_sink->problemAdded(m_problems.size() - 1, m_problems.last());
}

RegistryFixOutcome RegistryCleaner::fix()
{
    m_state.store(ScanState::Fixing);
    m_fixedCount = 0;
    RegistryFixOutcome outcome;

    // Each chosen problem's deletions, as positions in one list without repeats, so that two
    // problems naming the same entry are backed up and deleted once.
    QList<qsizetype> chosen;
    QList<QList<qsizetype>> deletionsOfChosen;
    QList<reference_checks::RegistryDeletion> deletions;
    QHash<QString, qsizetype> positions;
    // Walks the problems backwards so the indices gathered descend, which the removal at the end
    // relies on.
    for (qsizetype index = m_problems.size() - 1; index >= 0; --index) {
        const ProblemRecord &record = m_problems.at(index);
        if (!record.checked)
            continue;
        QList<qsizetype> own;
        for (const reference_checks::RegistryDeletion &deletion : deletionsFor(record)) {
            const QString identity = deletionIdentity(deletion);
            auto found = positions.constFind(identity);
            if (found == positions.constEnd()) {
                found = positions.insert(identity, deletions.size());
                deletions.append(deletion);
            }
            own.append(found.value());
        }
        chosen.append(index);
        deletionsOfChosen.append(own);
    }
    if (chosen.isEmpty()) {
        m_state.store(ScanState::FixDone);
        return outcome;
    }
    // Positions from here on are leftovers, not planned deletions.
    const qsizetype plannedCount = deletions.size();
    for (const reference_checks::RegistryDeletion &leftover :
         FixLeftovers::leftoversOf(deletions)) {
        positions.insert(deletionIdentity(leftover), deletions.size());
        deletions.append(leftover);
    }
    // A deletion inside a key that goes as a whole is done by the deletion of the outermost such
    // key, and backed up once, with it.
    QHash<QString, qsizetype> deletedKeys;
    for (qsizetype position = 0; position < deletions.size(); ++position) {
        if (deletions.at(position).kind == reference_checks::RegistryDeletion::Kind::Key)
            deletedKeys.insert(deletions.at(position).keyPath.toCaseFolded(), position);
    }
    QList<qsizetype> doneBy(deletions.size());
    for (qsizetype position = 0; position < deletions.size(); ++position) {
        doneBy[position] = position;
        const reference_checks::RegistryDeletion &deletion = deletions.at(position);
        // A key deletion looks from its parent upwards and a value from its own key, so a key
        // never counts as inside itself.
        QString outer = deletion.keyPath.toCaseFolded();
        if (deletion.kind == reference_checks::RegistryDeletion::Kind::Key)
            outer.truncate(std::max<qsizetype>(outer.lastIndexOf(QLatin1Char('\\')), 0));
        // The climb ends at the outermost removed key: with keys "a\\b" at 0 and "a\\b\\c" at 1,
        // position 1 is done by 0. truncate(max(-1, 0)) empties a top-level path and ends the
        // loop.
        while (!outer.isEmpty()) {
            const auto found = deletedKeys.constFind(outer);
            if (found != deletedKeys.constEnd())
                doneBy[position] = found.value();
            outer.truncate(std::max<qsizetype>(outer.lastIndexOf(QLatin1Char('\\')), 0));
        }
    }

    // The registry deletes a batch as a whole or not at all. A deletion it refuses (a key reached
    // through a link, say) is taken out and the rest tried again, so that one entry the store
    // will not delete does not keep every other problem from being fixed.
    QHash<qsizetype, QString> refused;
    QList<reference_checks::RegistryDeletionResult> results(deletions.size());
    for (;;) {
        QList<reference_checks::RegistryDeletion> batch;
        QList<qsizetype> positionOf;
        for (qsizetype position = 0; position < deletions.size(); ++position) {
            // Only deletions done by themselves and not refused go to the registry.
            if (doneBy.at(position) == position && !refused.contains(position)) {
                batch.append(deletions.at(position));
                positionOf.append(position);
            }
        }
        const reference_checks::RegistryDeletionOutcome deleted =
                reference_checks::deleteWithBackup(batch, QStringLiteral("registry-fix"));
        if (deleted.failure.isEmpty()) {
            outcome.backupFile = deleted.backupFile;
            // Results come back in batch order and are put back at their positions.
            for (qsizetype i = 0; i < deleted.results.size(); ++i)
                results[positionOf.at(i)] = deleted.results.at(i);
            break;
        }
        bool newlyRefused = false;
        // A refusal is recognised by a result carrying a problem text.
        for (qsizetype i = 0; i < deleted.results.size(); ++i) {
            if (!deleted.results.at(i).problem.isEmpty()) {
                refused.insert(positionOf.at(i), deleted.results.at(i).problem);
                newlyRefused = true;
            }
        }
        if (!newlyRefused) {
            // The registry cannot be changed, or the backup failed: nothing was deleted.
            outcome.refusal = deleted.failure;
            m_state.store(ScanState::FixDone);
            return outcome;
        }
    }
    for (auto it = refused.cbegin(); it != refused.cend(); ++it) {
        results[it.key()].deletion = deletions.at(it.key());
        results[it.key()].gone = false;
        results[it.key()].problem = it.value();
    }
    // An inner deletion takes its outer key's result, refusal included, under its own deletion.
    for (qsizetype position = 0; position < deletions.size(); ++position) {
        if (doneBy.at(position) != position) {
            results[position] = results.at(doneBy.at(position));
            results[position].deletion = deletions.at(position);
        }
    }
    // Leftovers count as removed only when they existed and went.
    for (qsizetype position = plannedCount; position < deletions.size(); ++position) {
        if (results.at(position).gone && results.at(position).existed)
            outcome.leftoversRemoved.append(deletions.at(position));
    }

    QList<qsizetype> gone;
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        QString reason;
        for (const qsizetype position : deletionsOfChosen.at(i)) {
            const reference_checks::RegistryDeletionResult &result = results.at(position);
            // The first failing deletion gives the reason; a deletion not gone with no problem
            // text says "it is still there".
            if (!result.gone && reason.isEmpty())
                reason = result.problem.isEmpty() ? QStringLiteral("it is still there")
                                                  : result.problem;
        }
        const ProblemRecord &record = m_problems.at(chosen.at(i));
        if (reason.isEmpty()) {
            outcome.fixed.append(record);
            outcome.fixedIndices.append(chosen.at(i));
            gone.append(chosen.at(i));
        } else {
            outcome.failed.append({record, reason});
        }
    }
    // The indices descend, so each removal leaves the ones still to come in place.
    for (const qsizetype index : gone)
        m_problems.removeAt(index);
    // Counts only the problems whose every deletion went.
    m_fixedCount = static_cast<int>(outcome.fixed.size());
    m_state.store(ScanState::FixDone);
    return outcome;
}
