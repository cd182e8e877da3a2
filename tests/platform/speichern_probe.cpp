// One save and nothing else, for the tests that cut a save off at each of its system calls:
//   speichern_probe DATEI [--ohne-verknuepfungen]
// writes "neu\r\n" as DATEI, keeping the old content as DATEI.bak. Exit code 0 when saved, else 1
// with the message on the standard error. The save's calls stand in a trace between two look-ups
// of names no file has ("/kinemora-speichern-anfang", "/kinemora-speichern-ende").
// --ohne-verknuepfungen makes the system refuse unnamed files and second names, as vfat does.
#include "platform/Textdatei.h"

#include <QString>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#define ANTWORT(nummer) BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (nummer))
#define ERLAUBT BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)

// The file system of a stick: link() and linkat() are refused, and so is an open of a file
// without a name (open and openat with O_TMPFILE's own bit).
bool ohneVerknüpfungen()
{
#if defined(__x86_64__)
    constexpr unsigned ohneName = __O_TMPFILE;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        ERLAUBT,
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 0, 1),
        ANTWORT(EPERM),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 0, 1),
        ANTWORT(EPERM),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, ohneName, 0, 1),
        ANTWORT(EOPNOTSUPP),
        ERLAUBT,
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, ohneName, 0, 1),
        ANTWORT(EOPNOTSUPP),
        ERLAUBT,
        ERLAUBT,
    };
    const sock_fprog programm{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programm) == 0;
#else
    return false;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "--ohne-verknuepfungen") != 0) || argc > 3) {
        std::fprintf(stderr, "Aufruf: speichern_probe DATEI [--ohne-verknuepfungen]\n");
        return 2;
    }
    if (argc == 3 && !ohneVerknüpfungen()) {
        std::fprintf(stderr, "Der Filter der Systemaufrufe ließ sich nicht einrichten.\n");
        return 2;
    }
    const QString datei = QString::fromLocal8Bit(argv[1]);
    ::access("/kinemora-speichern-anfang", F_OK);
    const QString fehler = Plattform::Textdatei::schreibenMitSicherung(datei, "neu\r\n", datei + ".bak");
    ::access("/kinemora-speichern-ende", F_OK);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", fehler.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
