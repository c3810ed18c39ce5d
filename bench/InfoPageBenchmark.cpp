// bench_info_page: times the Computer Info page's refresh on the Wine prefix, and how long the
// window takes to answer a click on a navigation button while that page refreshes on the 400 ms
// timer. With a folder, it also saves pictures of the window as it goes.
//
//   bench_info_page [--refreshes N] [--shots FOLDER]
//
// The prefix is WINEPREFIX (else ~/.wine). Run it on a real display or under xvfb-run. It prints:
//   - the mean and longest wall time of N refreshes (setLabelText) of the page;
//   - for a walk through the pages (Info, then every other page and back to Info, twice), the
//     time from each click to the moment the clicked page is shown, while the timer runs.
// With --shots it saves info-1-start.png (the Info page), info-2-<page>.png after each click of
// the first walk, and info-3-later.png (the Info page again, after its clock moved on).

#include "OptionWidgetPage.h"
#include "PreferenceDialog.h"

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void save(QWidget &window, const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return;
    window.grab().save(folder + QLatin1Char('/') + name);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    int refreshes = 50;
    QString shots;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype index = 1; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == QLatin1String("--refreshes"))
            refreshes = std::max(1, arguments[index + 1].toInt());
        else if (arguments[index] == QLatin1String("--shots"))
            shots = arguments[index + 1];
    }

    std::string error;
    auto machine = platform::openPrefixMachine(platform::defaultPrefixPath(), &error);
    if (!machine) {
        std::fprintf(stderr, "bench_info_page: %s\n", error.c_str());
        return 1;
    }
    platform::Machine::install(std::move(machine));

    PreferenceDialog window;
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *info = window.findChild<OptionWidgetPage *>();
    const auto button = [&](const char *name) {
        return window.findChild<QToolButton *>(name);
    };

    // The refresh alone.
    std::vector<double> times;
    for (int round = 0; round < refreshes; ++round) {
        QElapsedTimer timer;
        timer.start();
        info->setLabelText();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    double sum = 0;
    for (double time : times)
        sum += time;
    std::printf("refresh of the Info page: mean %.2f ms, longest %.2f ms over %d refreshes\n",
                sum / static_cast<double>(times.size()),
                *std::max_element(times.begin(), times.end()), refreshes);

    // Clicks while the page refreshes on the window's timer.
    QTest::mouseClick(button("Info"), Qt::LeftButton);
    QTest::qWait(1300);
    save(window, shots, QStringLiteral("info-1-start.png"));
    const char *pages[] = {"Disk", "Registry", "Startup", "Uninstall", "Tools", "Help", "Info"};
    double longest = 0;
    int clicks = 0;
    for (int walk = 0; walk < 2; ++walk) {
        for (const char *page : pages) {
            QToolButton *target = button(page);
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(target, Qt::LeftButton);
            // Shown when the clicked button is the disabled one.
            while (target->isEnabled() && timer.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longest = std::max(longest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
            ++clicks;
            // Let the timer tick in between, as a user's pauses would.
            QTest::qWait(450);
            if (walk == 0)
                save(window, shots, QStringLiteral("info-2-%1.png").arg(QLatin1String(page)));
        }
    }
    std::printf("click to page shown, %d clicks with the Info page refreshing: longest %.2f ms\n",
                clicks, longest);
    QTest::qWait(1500);
    save(window, shots, QStringLiteral("info-3-later.png"));
    return 0;
}
