#pragma once
// What a host sees of a ReadOutput run, and the /proc facts the runner tests check.

#include "controls/command_runner/read_output.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>

#include <dirent.h>
#include <ostream>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane::runner_test {

struct Event {
    enum Kind { Error, Chunk, Complete, Starting } kind;
    QString text;
    qint32 code = 0;
    bool last = false;
};

// Records every event of one runner, in order.
class Recorder {
public:
    explicit Recorder(ReadOutput& runner)
    {
        QObject::connect(&runner, &ReadOutput::Error, &runner, [this](QString& text, qint32& code) {
            events.push_back({Event::Error, text, code, false});
        });
        QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [this](QString& chunk, bool& last) {
            events.push_back({Event::Chunk, chunk, 0, last});
        });
        QObject::connect(&runner, &ReadOutput::Complete, &runner, [this] {
            events.push_back({Event::Complete, {}, 0, false});
        });
        QObject::connect(&runner, &ReadOutput::Starting, &runner, [this] {
            events.push_back({Event::Starting, {}, 0, false});
        });
    }

    // "S", "C(text)", "L" for the last chunk, "D" for Complete, "E(text,code)".
    QStringList Sequence() const
    {
        QStringList out;
        for (const Event& e : events) {
            switch (e.kind) {
            case Event::Error: out << QStringLiteral("E(%1,%2)").arg(e.text).arg(e.code); break;
            case Event::Chunk: out << (e.last ? QStringLiteral("L(%1)").arg(e.text) : QStringLiteral("C")); break;
            case Event::Complete: out << QStringLiteral("D"); break;
            case Event::Starting: out << QStringLiteral("S"); break;
            }
        }
        return out;
    }

    // Every non-last chunk joined.
    QString Output() const
    {
        QString out;
        for (const Event& e : events)
            if (e.kind == Event::Chunk && !e.last)
                out += e.text;
        return out;
    }

    std::vector<Event> events;
};

struct ProcessInfo {
    pid_t pid;
    QChar state;
    pid_t parent;
    pid_t group;
};

// Every process /proc shows, as far as it could be read.
inline std::vector<ProcessInfo> AllProcesses()
{
    std::vector<ProcessInfo> all;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly))
            continue;
        // The command name may hold blanks; after its ')' come state, parent, group.
        const QString line = QString::fromLatin1(stat.readAll());
        const QStringList f = line.mid(line.lastIndexOf(u')') + 2).split(u' ');
        if (f.size() > 2)
            all.push_back({pid, f[0].at(0), f[1].toInt(), f[2].toInt()});
    }
    return all;
}

// Our own children, running or not yet collected.
inline std::vector<pid_t> OwnChildren()
{
    std::vector<pid_t> children;
    for (const ProcessInfo& p : AllProcesses())
        if (p.parent == getpid())
            children.push_back(p.pid);
    return children;
}

// Members of a process group that are still alive (not zombies).
inline std::vector<pid_t> LiveGroupMembers(pid_t group)
{
    std::vector<pid_t> members;
    for (const ProcessInfo& p : AllProcesses())
        if (p.group == group && p.state != u'Z')
            members.push_back(p.pid);
    return members;
}

inline bool ProcessExists(pid_t pid)
{
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Open descriptors of this process, not counting the one used to list them.
inline int OpenDescriptors()
{
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(dir);
    return count - 1;
}

}  // namespace quorvane::runner_test
