#pragma once
// A folder with tests/support/fake_probe linked in as "probe", for a window to run in place
// of the real tool, and the files that script reads and writes there.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane::test {

class FakeProbeFolder {
public:
    FakeProbeFolder()
    {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(QFile::link(QStringLiteral(QUORVANE_SOURCE_DIR "/tests/support/fake_probe"), Path("probe")));
    }

    QString Path() const { return dir_.path(); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // "lines": written once a run; "stderr": the same on stderr; "round": again and again;
    // "exit": the code to end with.
    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void Remove(const char* name) const { QFile::remove(Path(name)); }

    // One line per run: the arguments it was given.
    QByteArray Arguments() const
    {
        QFile file(Path("args"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

}  // namespace quorvane::test
