// bench_registry_import: times importing a .reg file into a Wine prefix, three ways:
//   - batch: applyRegFile, one change batch (each changed registry file written once);
//   - one by one: the same values set one call at a time (each call rewrites and flushes a file),
//     the way imports worked before change batches;
//   - Wine: `wine regedit /S FILE` with the prefix's Wine server started for it, until the server
//     has written the registry and exited (`wineserver -w`).
//
//   bench_registry_import [--values N] [PREFIX]
//
// PREFIX is a prefix made by wineboot (default: $NIMBRA_WINE_PREFIX, or a new one under /tmp).
// Each way works on its own copy of it. The file sets N string values (default 1000) under
// HKEY_CURRENT_USER\Software\NimbraBench, 50 to a key.

#include <reg_file/RegFileApply.h>

#include <platform/Registry.h>
#include <platform/Text.h>

#include "PrefixRegistry.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int run(const std::string &command)
{
    return std::system(command.c_str());
}

fs::path copyPrefix(const fs::path &prefix, const std::string &name)
{
    const fs::path copy = fs::temp_directory_path() / ("nimbra-import-bench-" + name);
    fs::remove_all(copy);
    fs::copy(prefix, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    return copy;
}

} // namespace

int main(int argc, char **argv)
{
    int values = 1000;
    std::string prefixArgument;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--values" && i + 1 < argc)
            values = std::atoi(argv[++i]);
        else
            prefixArgument = argument;
    }
    if (prefixArgument.empty()) {
        if (const char *fromEnvironment = std::getenv("NIMBRA_WINE_PREFIX"))
            prefixArgument = fromEnvironment;
    }
    fs::path prefix = prefixArgument;
    if (prefix.empty()) {
        prefix = fs::temp_directory_path() / "nimbra-import-bench-prefix";
        if (!fs::exists(prefix / "system.reg")) {
            std::printf("making a prefix with wineboot in %s\n", prefix.c_str());
            if (run("WINEPREFIX='" + prefix.string() +
                    "' WINEDEBUG=-all wineboot -i >/dev/null 2>&1 && WINEPREFIX='" +
                    prefix.string() + "' wineserver -w") != 0)
                return 1;
        }
    }

    std::string text = "REGEDIT4\r\n";
    for (int i = 0; i < values; ++i) {
        if (i % 50 == 0)
            text += "\r\n[HKEY_CURRENT_USER\\Software\\NimbraBench\\Key" + std::to_string(i / 50) +
                    "]\r\n";
        text += "\"Value" + std::to_string(i) + "\"=\"data of value " + std::to_string(i) +
                "\"\r\n";
    }
    const fs::path regFile = fs::temp_directory_path() / "nimbra-import-bench.reg";
    std::ofstream(regFile, std::ios::binary) << text;

    RegFile file;
    if (!file.read(QByteArray::fromStdString(text))) {
        std::printf("the generated file does not read\n");
        return 1;
    }

    const fs::path batchCopy = copyPrefix(prefix, "batch");
    auto start = std::chrono::steady_clock::now();
    {
        platform::PrefixRegistry registry(batchCopy.string());
        const RegFileOutcome outcome = applyRegFile(file, registry);
        if (outcome.status != platform::RegistryStatus::Success) {
            std::printf("the batch import failed (%d)\n", static_cast<int>(outcome.status));
            return 1;
        }
    }
    const double batch = secondsSince(start);

    const fs::path singleCopy = copyPrefix(prefix, "single");
    start = std::chrono::steady_clock::now();
    {
        platform::PrefixRegistry registry(singleCopy.string());
        for (const RegFileOperation &operation : file.operations()) {
            if (operation.kind != RegFileOperation::Kind::SetValue)
                continue;
            std::unique_ptr<platform::RegistryKey> key;
            if (registry.create(operation.key.hive, operation.key.subPath().toStdU16String(),
                                key) != platform::RegistryStatus::Success ||
                key->setValue(operation.name.toStdU16String(), operation.value) !=
                        platform::RegistryStatus::Success) {
                std::printf("a single change failed\n");
                return 1;
            }
        }
    }
    const double single = secondsSince(start);

    const fs::path wineCopy = copyPrefix(prefix, "wine");
    start = std::chrono::steady_clock::now();
    if (run("WINEPREFIX='" + wineCopy.string() + "' WINEDEBUG=-all wine regedit /S '" +
            regFile.string() + "' >/dev/null 2>&1 && WINEPREFIX='" + wineCopy.string() +
            "' wineserver -w") != 0) {
        std::printf("wine regedit failed\n");
        return 1;
    }
    const double wine = secondsSince(start);

    std::printf("import of %d values (%zu operations)\n", values,
                static_cast<std::size_t>(file.operations().size()));
    std::printf("  batch (applyRegFile)          %8.3f s\n", batch);
    std::printf("  one change at a time          %8.3f s\n", single);
    std::printf("  wine regedit /S + wineserver  %8.3f s\n", wine);
    std::printf("  batch / wine                  %8.3f\n", batch / wine);
    for (const fs::path &copy : {batchCopy, singleCopy, wineCopy})
        fs::remove_all(copy);
    return 0;
}
