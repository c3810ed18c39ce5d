// bench_path_lookups: times the lookups the reference checks make many of, on a real prefix.
//
//   bench_path_lookups [--calls N] [PREFIX]
//
// PREFIX is a prefix made by wineboot (default: $NIMBRA_WINE_PREFIX, else $WINEPREFIX). Each line
// gives N calls (default 50,000) and their total time:
//   - search order, found / missing: SearchPath::find of a name in the system's order, half of
//     them in the system folder in another case ("NOTEPAD.EXE"), half nowhere ("nothere.exe",
//     which visits every folder of the order);
//   - folder list: SearchPath::find in a list of three folders;
//   - long path name: PathNames::longPathName of a path with a short component;
//   - file entry: FileSystem::entry of an existing path written in lower case, for comparison.

#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/PathNames.h>
#include <platform/PrefixMachine.h>
#include <platform/SearchPath.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

using namespace platform;

namespace {

void measure(const char *what, int calls, const std::function<bool(int)> &call)
{
    int found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int index = 0; index < calls; ++index)
        found += call(index) ? 1 : 0;
    const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
    std::printf("%-32s %7d calls %9.1f ms %8.2f us/call (%d found)\n", what, calls, elapsed.count(),
                elapsed.count() * 1000 / calls, found);
}

} // namespace

int main(int argc, char **argv)
{
    int calls = 50000;
    std::string prefix;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--calls") == 0 && index + 1 < argc)
            calls = std::atoi(argv[++index]);
        else
            prefix = argv[index];
    }
    if (prefix.empty()) {
        const char *fromEnvironment = std::getenv("NIMBRA_WINE_PREFIX");
        if (!fromEnvironment)
            fromEnvironment = std::getenv("WINEPREFIX");
        prefix = fromEnvironment ? fromEnvironment : "";
    }
    std::string error;
    const std::unique_ptr<Machine> machine = openPrefixMachine(prefix, &error);
    if (!machine || calls <= 0) {
        std::fprintf(stderr, "bench_path_lookups: %s\n",
                     machine ? "--calls needs a positive number" : error.c_str());
        return 2;
    }
    const SearchPath &searchPath = machine->searchPath();
    const std::u16string order = searchPath.systemFolders();
    std::printf("prefix %s, search order %s\n", prefix.c_str(),
                std::string(order.begin(), order.end()).c_str());
    measure("search order, found / missing", calls, [&](int index) {
        return searchPath.find(index % 2 ? u"NOTEPAD.EXE" : u"nothere.exe", {}).has_value();
    });
    measure("folder list", calls, [&](int) {
        return searchPath
                .find(u"regedit.exe", u"C:\\Program Files;C:\\windows\\system32;C:\\windows")
                .has_value();
    });
    measure("long path name", calls, [&](int) {
        return machine->pathNames()
                .longPathName(u"C:\\PROG~FBU\\Internet Explorer\\iexplore.exe")
                .has_value();
    });
    measure("file entry", calls, [&](int) {
        return machine->fileSystem()
                .entry(u"c:\\windows\\system32\\drivers\\etc\\hosts")
                .has_value();
    });
    return 0;
}
