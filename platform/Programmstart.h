#pragma once
// What both programs do with their start before the application object exists, and with their
// end when it is not the user's: their words from the command line, the project's version,
// whether a window can be opened at all, the end when the session, the terminal or the display
// goes away, and what ended runs left in the temporary folder.
#include <QString>
#include <QStringList>

namespace Plattform::Programmstart {

// The program's name and its words, in the locale's encoding.
QStringList argumente(int argc, const char* const* argv);

// The project's version, "2.0.0".
QString Versionsnummer();

// First thing in main(): a file that would grow past the size limit set for the process
// (ulimit -f) fails to be written (EFBIG), which the writers report, instead of ending the program
// (SIGXFSZ is ignored, by the programs it starts as well).
void signaleEinrichten();

// Empty when a window can be opened; else a German message: no display found, with what was
// tried, or a display that does not answer. Done in the program itself, before the application
// object and without a second process:
// - for the X11 platform (QT_QPA_PLATFORM "xcb", or not set: outside a Wayland session, and in
//   one where the toolkit has no Wayland platform installed, so that it goes on to X11) a
//   connection is made to the display the toolkit will use and asked once; a display that takes
//   the connection but has not answered within five seconds (a stopped server, a dead
//   forwarding) is one that does not answer.
// - a platform that draws in memory (offscreen, minimal) needs no display and is not asked.
// - any other platform (Wayland) is not asked beforehand and has no time limit: a compositor
//   that takes the connection but does not answer holds the start.
// When the message is empty the program goes on to make the application object; should the
// toolkit's platform not open after all (the display gone since, a platform not asked), the
// toolkit's fatal end becomes the same message and exit code 1 instead of its abort. The
// toolkit's own messages of the start are held back until `endeEinrichten`, which passes them on.
QString anzeigeFehlt();

// After the application object: the program ends as a quit without saving does, its temporary
// files removed (Temporärdateien::alleEntfernen), when the session or the terminal ends it
// (SIGTERM, which a logout or a shutdown sends; SIGINT, SIGQUIT and SIGHUP, Ctrl+C, Ctrl+\ and a
// closed terminal, unless the program was started to ignore them; once the program is back in its
// event loop) and when the connection to its X server breaks (the server gone: exit code 1 with a
// German message). SIGTERM, SIGQUIT and SIGHUP end it with exit code 0; SIGINT, after the clean-up,
// by SIGINT itself, so that a shell sees the interrupt (status 130) and a script stops. First it
// removes the temporary files that ended runs left (Temporärdateien::verlasseneEntfernen).
void endeEinrichten();

} // namespace Plattform::Programmstart
