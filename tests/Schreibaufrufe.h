#pragma once
// How often this process has called the system to write (write, pwrite, writev and their kin),
// as the kernel counts it: a test takes it before and after what it measures.
#include <QByteArray>
#include <QFile>

// The count so far; -1 where the system does not tell (no /proc/self/io).
inline qint64 schreibaufrufe()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : io.readAll().split('\n')) {
        if (zeile.startsWith("syscw:"))
            return zeile.mid(6).trimmed().toLongLong();
    }
    return -1;
}
