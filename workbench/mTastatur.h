#pragma once
// Keyboard polling: turns the key pressed since the previous poll into a text token ("a", "/",
// "{F1}", "{Esc}", ...) without relying on focus. Typed characters are taken as the user's
// keyboard layout produced them; keys without text are named by the key table, which follows
// the German layout. Elements that edit text in place poll it from their own timers.
#include <QString>

namespace Applikation::mTastatur {

// The CapsLock state as this module follows it, kept for the whole run.
struct Zustand {
    bool Initialisiert = false;
    bool Feststellzustand = false;
};
inline Zustand zustand;

// The token of the key pressed since the previous poll; "" when none of the known keys was.
// When several were pressed, the one latest in the key table wins; every press is consumed.
QString TasteAbfragen();

// Follows CapsLock and returns its state (true: on).
bool FeststelltasteAbfragen();

// Forgets the CapsLock state (for tests).
void zurücksetzen();

} // namespace Applikation::mTastatur
