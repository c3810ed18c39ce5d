#pragma once

#include <RegistryFiles.h>
#include <TemporaryDataHome.h>
#include <TestPrefix.h>

#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/ShellLinks.h>

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include <StartupCatalogue.h>

#include <ostream>

// Readable entries in test failures.
inline void PrintTo(const StartupEntry &entry, std::ostream *out)
{
    *out << '{' << entry.name.toStdString() << " | " << entry.path.toStdString() << " | "
         << entry.args.toStdString() << '}';
}

// A small prefix with run keys in both registry files and the two Startup folders, made the
// current machine. Backups and the trash go to a temporary XDG_DATA_HOME, never the user's own.
class StartupPrefix
{
public:
    // The key paths below the hives' roots, as the registry files spell them.
    static constexpr const char *runKey =
            "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Run";

    StartupPrefix()
    {
        writeMachine("");
        writeUser("");
        m_prefix.install();
    }

    TestPrefix &prefix() { return m_prefix; }
    QString dataHome() const { return m_dataHome.path(); }

    // Replaces system.reg / user.reg with these key blocks and opens the prefix again.
    void writeMachine(const std::string &body)
    {
        m_prefix.writeTopFile("system.reg", machineRegistryFile(body));
    }
    void writeUser(const std::string &body)
    {
        m_prefix.writeTopFile("user.reg", userRegistryFile(body));
    }
    void reopen() const { m_prefix.install(); }

    // The bytes of a file at the top of the prefix.
    std::string topFile(const std::string &name) const { return m_prefix.readTopFile(name); }

    // The host path of a Windows path of the prefix, its folders made.
    static std::string hostFile(const QString &windowsPath)
    {
        const std::string host =
                platform::Machine::current().fileSystem().hostPath(windowsPath.toStdU16String());
        std::filesystem::create_directories(std::filesystem::path(host).parent_path());
        return host;
    }

    static void makeFolder(const QString &windowsPath)
    {
        std::filesystem::create_directories(
                platform::Machine::current().fileSystem().hostPath(windowsPath.toStdU16String()));
    }

    // Saves a link in a folder of the prefix through the machine's own link writer.
    static void writeLink(const QString &linkPath, const QString &target, const QString &args)
    {
        hostFile(linkPath);
        platform::ShellLink link;
        link.targetPath = target.toStdU16String();
        link.arguments = args.toStdU16String();
        if (!platform::Machine::current().shellLinks().write(linkPath.toStdU16String(), link))
            throw std::runtime_error("cannot write a link");
    }

private:
    TemporaryDataHome m_dataHome;
    TestPrefix m_prefix;
};
