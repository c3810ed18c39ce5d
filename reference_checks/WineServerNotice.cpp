/*
 * Finds whether a running Wine server keeps the current machine's registry read-only, and when its
 * registry files were last saved. wineServerNotice then turns that state into a translated warning
 * for the user, or into an empty string when no server runs.
 */
#include "reference_checks/WineServerNotice.h"

#include <platform/Machine.h>
#include <platform/Registry.h>

#include <QCoreApplication>

namespace reference_checks {

WineServerState wineServerState()
{
    WineServerState state;
    // With no current machine, or any other read-only reason, running stays false.
    if (!platform::Machine::hasCurrent())
        return state;
    const platform::RegistryWritability writability =
            platform::Machine::current().registry().writability();
    if (writability.reason != platform::RegistryReadOnlyReason::ServerRunning)
        return state;
    state.running = true;
    // savedAt counts units of 100 nanoseconds, so the difference divided by 10000 is milliseconds
    // since the Unix epoch. Times at or before that epoch leave savedAt invalid, and the notice
    // then says the time is unknown.
    if (writability.savedAt > platform::fileTimeUnixEpoch) {
        const auto milliseconds =
                static_cast<qint64>((writability.savedAt - platform::fileTimeUnixEpoch) / 10000);
        state.savedAt = QDateTime::fromMSecsSinceEpoch(milliseconds);
    }
    return state;
}

QString wineServerNotice(const WineServerState &state)
{
    if (!state.running)
        return {};
    const QString saved =
            state.savedAt.isValid()
                    ? QCoreApplication::translate("WineServerNotice",
                                                  "its registry files were last saved at %1")
                              .arg(state.savedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                    : QCoreApplication::translate("WineServerNotice",
                                                  "when its registry files were last saved is "
                                                  "unknown");
    return QCoreApplication::translate(
                   "WineServerNotice",
                   "Wine is running for this prefix and may hold newer registry data than what "
                   "is shown here (%1). Close the Windows programs, or run 'wineserver -w', and "
                   "read again.")
            .arg(saved);
}

} // namespace reference_checks
