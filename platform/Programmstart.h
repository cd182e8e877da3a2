#pragma once
// What both programs do with their start before the application object exists: their words from
// the command line, the project's version, and whether a window can be opened at all. Without a
// display the toolkit ends a program with an abort as soon as the application object is made.
#include <QString>
#include <QStringList>

namespace Plattform::Programmstart {

// The program's name and its words, in the locale's encoding.
QStringList argumente(int argc, const char* const* argv);

// The project's version, "2.0.0".
QString Versionsnummer();

// Empty when the toolkit's platform opens; else a German message that no display was found and
// with what it was tried. Asks a child process, which makes the application object the way the
// program would and ends at once: whatever the toolkit chooses (QT_QPA_PLATFORM, a Wayland or
// an X display) is tried exactly, and a display that is named but does not answer is found as
// well as a missing one. A platform that draws in memory (offscreen, minimal) needs no display
// and is not asked. `programm` is the program's argv[0] (may be null).
QString anzeigeFehlt(char* programm);

} // namespace Plattform::Programmstart
