// bench_reference_checks: times fileRefExists on the references a registry scan meets.
//
//   bench_reference_checks [--calls N] [--rounds N] [PREFIX]
//
// PREFIX is a Wine prefix (default: a fresh one that scripts/make-wine-prefix makes under /tmp).
// The references are the files of its C:\windows and C:\Program Files trees: half of the calls
// name a file that is there, half one that is not (a name changed inside an existing folder), the
// letters in mixed case, and every fifth written with an environment reference (%SystemRoot%,
// %windir%, %ProgramFiles%) instead of its folder. Prints the best round's wall time, per call,
// and for the present, missing and environment calls apart.

#include <reference_checks/PathChecks.h>

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One timed call's argument and its expected outcome: present says whether the named file exists
// (so fileRefExists should return true), and environment marks only the references whose leading
// folder was really replaced by a variable.
struct Reference
{
    QString text;
    bool present = false;
    bool environment = false;
};

// Sets each character to upper or lower case by one draw of the generator, so "C:\windows" may
// become "c:\WiNdOwS"; every character uses up one random number, which shifts all later draws in
// makeReferences.
QString mixedCase(const QString &text, std::mt19937 &random)
{
    QString result = text;
    for (QChar &character : result) {
        if (random() % 2)
            character = character.toUpper();
        else
            character = character.toLower();
    }
    return result;
}

// Replaces a leading folder by an environment reference naming it.
QString withVariable(const QString &path, std::mt19937 &random)
{
    const struct
    {
        QString folder;
        QStringList variables;
    } folders[] = {
            {"C:\\windows", {"%SystemRoot%", "%windir%"}},
            {"C:\\Program Files", {"%ProgramFiles%"}},
    };
    // The folder must be followed by a backslash, compared without case, so mixed-case paths still
    // match while "C:\windowsx\a" does not; the variable replaces exactly folder.size()
    // characters, e.g. "c:\WINDOWS\a.dll" becomes "%windir%\a.dll".
    for (const auto &folder : folders) {
        if (path.startsWith(folder.folder + "\\", Qt::CaseInsensitive))
            return folder.variables.at(static_cast<qsizetype>(random() % folder.variables.size())) +
                   path.mid(folder.folder.size());
    }
    // Paths under neither folder come back unchanged, which makeReferences detects by comparing.
    return path;
}

// Walks drive_c/windows and drive_c/Program Files and turns each regular file into a Windows path,
// e.g. drive_c/windows/system32/a.dll into C:\windows\system32\a.dll; the error_code overloads
// make a missing tree yield nothing instead of throwing.
std::vector<QString> prefixFiles(const std::string &prefix)
{
    std::vector<QString> files;
    for (const char *top : {"windows", "Program Files"}) {
        const fs::path root = fs::path(prefix) / "drive_c" / top;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(root, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            // Any iteration error ends the walk of this tree and keeps the files found so far.
            if (error)
                break;
            // is_regular_file follows links, so the is_symlink test is what keeps links to files
            // out of the list.
            if (!it->is_regular_file(error) || it->is_symlink(error))
                continue;
            const std::string relative =
                    fs::relative(it->path(), fs::path(prefix) / "drive_c").generic_string();
            QString path = "C:\\" + QString::fromStdString(relative);
            path.replace('/', '\\');
            files.push_back(path);
        }
    }
    return files;
}

std::vector<Reference> makeReferences(const std::vector<QString> &files, int calls)
{
    // A fixed seed gives the same references on every run over the same file list.
    std::mt19937 random(20261212);
    std::vector<Reference> references;
    references.reserve(static_cast<std::size_t>(calls));
    for (int i = 0; i < calls; ++i) {
        Reference reference;
        // files must not be empty, which main checks before calling.
        QString path = files[random() % files.size()];
        // Even indices are present and odd ones missing, so an odd count gives one more present
        // call.
        reference.present = i % 2 == 0;
        if (!reference.present) {
            // Missing, in a folder that exists.
            const qsizetype slash = path.lastIndexOf('\\');
            // Every path starts with "C:\", so a backslash is always found; "C:\windows\a.dll"
            // becomes "C:\windows\gone-a.dll".
            path = path.left(slash + 1) + "gone-" + path.mid(slash + 1);
        }
        path = mixedCase(path, random);
        // Indices 0, 5, 10, ... are both even and odd, so the variable calls split between present
        // and missing references.
        if (i % 5 == 0) {
            const QString expanded = withVariable(path, random);
            reference.environment = expanded != path;
            path = expanded;
        }
        reference.text = path;
        references.push_back(reference);
    }
    return references;
}

std::string freshPrefix()
{
    const std::string folder = "/tmp/nimbra-bench-reference-prefix";
    const std::string command =
            std::string(NIMBRA_SOURCE_DIR) + "/scripts/make-wine-prefix " + folder;
    std::printf("Making a fresh prefix: %s\n", command.c_str());
    if (std::system(command.c_str()) != 0)
        return {};
    return folder;
}

} // namespace

int main(int argc, char **argv)
{
    int calls = 50000;
    int rounds = 3;
    std::string prefix;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--calls" && i + 1 < argc)
            calls = std::atoi(argv[++i]);
        else if (argument == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else
            prefix = argument;
    }
    if (prefix.empty())
        prefix = freshPrefix();
    std::string error;
    std::unique_ptr<platform::Machine> machine = platform::openPrefixMachine(prefix, &error);
    if (!machine) {
        std::fprintf(stderr, "bench_reference_checks: %s\n", error.c_str());
        return 1;
    }
    platform::Machine::install(std::move(machine));

    const std::vector<QString> files = prefixFiles(prefix);
    if (files.empty()) {
        std::fprintf(stderr, "bench_reference_checks: no files in %s\n", prefix.c_str());
        return 1;
    }
    const std::vector<Reference> references = makeReferences(files, calls);

    using Clock = std::chrono::steady_clock;
    // Starting high makes the first round always win; the three split sums are kept only from the
    // fastest round so they match the reported best.
    double best = 1e9;
    double present = 0;
    double missing = 0;
    double environment = 0;
    int wrong = 0;
    for (int round = 0; round < rounds; ++round) {
        double roundPresent = 0;
        double roundMissing = 0;
        double roundEnvironment = 0;
        // Reset each round, so the printed count is that of the last round.
        wrong = 0;
        const auto start = Clock::now();
        for (const Reference &reference : references) {
            const auto before = Clock::now();
            const bool found = reference_checks::fileRefExists(reference.text);
            const double spent = std::chrono::duration<double>(Clock::now() - before).count();
            (reference.present ? roundPresent : roundMissing) += spent;
            if (reference.environment)
                roundEnvironment += spent;
            wrong += found != reference.present ? 1 : 0;
        }
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        if (total < best) {
            best = total;
            present = roundPresent;
            missing = roundMissing;
            environment = roundEnvironment;
        }
    }
    const auto count = [&](auto predicate) {
        return std::count_if(references.begin(), references.end(), predicate);
    };
    const auto presentCalls = count([](const Reference &r) { return r.present; });
    const auto environmentCalls = count([](const Reference &r) { return r.environment; });
    std::printf("prefix %s: %zu files\n", prefix.c_str(), files.size());
    // Per call is best scaled to microseconds, e.g. 0.5 s over 50,000 calls gives 10 us.
    std::printf("%d fileRefExists calls, best of %d rounds: %.3f s (%.2f us per call)\n", calls,
                rounds, best, best * 1e6 / calls);
    std::printf("  present      %6ld calls %.3f s\n", static_cast<long>(presentCalls), present);
    std::printf("  missing      %6ld calls %.3f s\n", static_cast<long>(calls - presentCalls),
                missing);
    std::printf("  environment  %6ld calls %.3f s (included above)\n",
                static_cast<long>(environmentCalls), environment);
    std::printf("  verdicts that differ from the file system: %d\n", wrong);
    return 0;
}
