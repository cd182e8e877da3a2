#pragma once
// The keyboard state of the whole program, read by polling instead of key events. An
// application-wide event filter follows every key press and release; each key is addressed by
// its virtual-key code (0x41 'A', 0x0D Enter, 0x70 F1, ...) as the keyboard tables of the
// program are written in those codes.
//
// asynchronerZustand(k) answers like the system's asynchronous key query: bit 0x8000 when the
// key is down now, bit 0x0001 when it went down since the previous query of that key; every
// query clears that bit. zustand(k) answers like the system's key state: bit 0x8000 down, bit
// 0x0001 the toggle state (CapsLock on).
#include <QString>
#include <Qt>

class QKeyEvent;

namespace Plattform::Tastatur {

// Installs the event filter on the running application; further calls do nothing.
void installieren();

short asynchronerZustand(int taste);
short zustand(int taste);

// The virtual-key codes of a key event on a German keyboard layout (AltGr gives Ctrl and Alt);
// an empty result for keys the program does not know.
struct Tasten {
    int codes[2] = {0, 0};
    int anzahl = 0;
};
Tasten virtuelleTasten(int qtTaste, Qt::KeyboardModifiers modifikatoren);

// Feeds one press or release, as the event filter does; auto-repeated presses are not presses.
void gedrückt(int taste);
void losgelassen(int taste);

// Printable characters as the user's keyboard layout produced them. Each press of a key that
// types text (not Space, Return, Tab and the other keys that are keys) queues its text; the
// key states above still follow the key itself. A bounded number of characters is kept.
void textEingegeben(const QString& text);
// Takes the oldest queued character (a surrogate pair whole); "" when none is queued.
QString zeichenEntnehmen();

// Forgets every key state and queued character (for tests).
void zurücksetzen();

} // namespace Plattform::Tastatur
