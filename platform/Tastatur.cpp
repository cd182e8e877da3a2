/*
 * Keeps one keyboard state for the whole program in a single static record. An event filter on the
 * application turns each non-repeated key press or release into virtual-key codes, feeds them to
 * gedrückt and losgelassen, and queues the text of typing keys. The two query functions read the
 * per-code arrays, and asynchronerZustand also clears the since-query flag it reports.
 * installieren must run after the application object exists; before that it does nothing and no
 * key is followed.
 */
#include "platform/Tastatur.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include <array>

namespace Plattform::Tastatur {

namespace {

// Three flags per code 0..255: down now, pressed since asynchronerZustand last asked for that
// code, and a toggle flipped on each fresh press.
struct Zustand {
    std::array<bool, 256> unten{};
    std::array<bool, 256> seitAbfrage{};
    std::array<bool, 256> umgeschaltet{};
    QString getippt;
    bool installiert = false;
};

// Characters nobody polls for must not pile up while no input is being edited.
constexpr qsizetype HöchstZahlZeichen = 64;

// The text of a key that types: every character visible or a blank other than the Space key's.
bool druckbar(const QKeyEvent& k)
{
    const QString text = k.text();
    // Space yields a text but is not queued; any other blank character is.
    if (text.isEmpty() || k.key() == Qt::Key_Space)
        return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

Zustand& zustandDaten()
{
    static Zustand z;
    return z;
}

// Code 0 and codes from 256 up lie outside the arrays, and every function that indexes them checks
// this first.
bool gültig(int taste)
{
    return taste > 0 && taste < 256;
}

// Only the down flags are cleared: toggle states and pending since-query flags survive the loss of
// focus.
void allesLoslassen()
{
    zustandDaten().unten.fill(false);
}

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        const QEvent::Type typ = ereignis->type();
        // Releases are not delivered while another program has the keyboard: keys held when
        // the program loses it count as released.
        if (typ == QEvent::ApplicationDeactivate)
            allesLoslassen();
        if (typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(ereignis);
            // Auto-repeated events are ignored entirely, so holding a key neither flips its toggle
            // again nor queues its text again.
            if (!k->isAutoRepeat()) {
                if (typ == QEvent::KeyPress && druckbar(*k))
                    textEingegeben(k->text());
                const Tasten t = virtuelleTasten(k->key(), k->modifiers());
                for (int i = 0; i < t.anzahl; ++i) {
                    if (typ == QEvent::KeyPress)
                        gedrückt(t.codes[i]);
                    else
                        losgelassen(t.codes[i]);
                }
            }
        }
        // The event is never consumed, so widgets still receive every key.
        return QObject::eventFilter(ziel, ereignis);
    }
};

Tasten eine(int code)
{
    Tasten t;
    t.codes[0] = code;
    t.anzahl = 1;
    return t;
}

} // namespace

void installieren()
{
    Zustand& z = zustandDaten();
    QCoreApplication* app = QCoreApplication::instance();
    if (z.installiert || !app)
        return;
    // The filter is parented to the application, which owns it.
    app->installEventFilter(new Filter(app));
    z.installiert = true;
}

short asynchronerZustand(int taste)
{
    if (!gültig(taste))
        return 0;
    Zustand& z = zustandDaten();
    short ergebnis = 0;
    // Example: a key is pressed and held, then polled twice. The first answer is 0x8001 and the
    // second is 0x8000. As a short, both answers are negative.
    if (z.unten[taste])
        ergebnis |= static_cast<short>(0x8000);
    if (z.seitAbfrage[taste])
        ergebnis |= 0x0001;
    z.seitAbfrage[taste] = false;
    return ergebnis;
}

short zustand(int taste)
{
    if (!gültig(taste))
        return 0;
    const Zustand& z = zustandDaten();
    short ergebnis = 0;
    if (z.unten[taste])
        ergebnis |= static_cast<short>(0x8000);
    if (z.umgeschaltet[taste])
        ergebnis |= 0x0001;
    return ergebnis;
}

void gedrückt(int taste)
{
    if (!gültig(taste))
        return;
    Zustand& z = zustandDaten();
    // A press of a code that is already down does not set the since-query flag or flip the toggle,
    // for example Ctrl from AltGr while Ctrl is held.
    if (!z.unten[taste]) {
        z.seitAbfrage[taste] = true;
        z.umgeschaltet[taste] = !z.umgeschaltet[taste];
    }
    z.unten[taste] = true;
}

void losgelassen(int taste)
{
    if (gültig(taste))
        zustandDaten().unten[taste] = false;
}

void textEingegeben(const QString& text)
{
    QString& getippt = zustandDaten().getippt;
    // Text that would take the queue past 64 UTF-16 units is dropped whole, not cut. With 63 units
    // queued, a character of two units is refused.
    if (getippt.size() + text.size() <= HöchstZahlZeichen)
        getippt += text;
}

QString zeichenEntnehmen()
{
    QString& getippt = zustandDaten().getippt;
    if (getippt.isEmpty())
        return {};
    // A character outside the basic plane comes as a surrogate pair of two UTF-16 units, and both
    // units are taken together.
    const qsizetype n = getippt.size() > 1 && getippt[0].isHighSurrogate() && getippt[1].isLowSurrogate() ? 2 : 1;
    const QString zeichen = getippt.left(n);
    getippt.remove(0, n);
    return zeichen;
}

void zurücksetzen()
{
    Zustand& z = zustandDaten();
    z.getippt.clear();
    z.unten.fill(false);
    z.seitAbfrage.fill(false);
    z.umgeschaltet.fill(false);
}

Tasten virtuelleTasten(int qtTaste, Qt::KeyboardModifiers modifikatoren)
{
    const bool ziffernblock = modifikatoren.testFlag(Qt::KeypadModifier);
    // Letters map to 0x41..0x5A, so Key_C gives 0x43.
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z)
        return eine(0x41 + (qtTaste - Qt::Key_A));
    if (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9)
        return eine((ziffernblock ? 0x60 : 0x30) + (qtTaste - Qt::Key_0));
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F12)
        return eine(0x70 + (qtTaste - Qt::Key_F1));
    if (ziffernblock) {
        switch (qtTaste) {
        case Qt::Key_Asterisk: return eine(0x6A);
        case Qt::Key_Plus: return eine(0x6B);
        case Qt::Key_Minus: return eine(0x6D);
        case Qt::Key_Comma:
        // Comma and period on the pad both give the decimal key 0x6E.
        case Qt::Key_Period: return eine(0x6E);
        case Qt::Key_Slash: return eine(0x6F);
        default: break; // navigation keys of the pad answer like the main ones
        }
    }
    switch (qtTaste) {
    case Qt::Key_Backspace: return eine(0x08);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return eine(0x09);
    case Qt::Key_Return:
    case Qt::Key_Enter: return eine(0x0D);
    case Qt::Key_Shift: return eine(0x10);
    case Qt::Key_Control: return eine(0x11);
    case Qt::Key_Alt: return eine(0x12);
    // AltGr reports both Ctrl and Alt, so both are pressed and released with it.
    case Qt::Key_AltGr: {
        Tasten t;
        t.codes[0] = 0x11;
        t.codes[1] = 0x12;
        t.anzahl = 2;
        return t;
    }
    case Qt::Key_Pause: return eine(0x13);
    case Qt::Key_CapsLock: return eine(0x14);
    case Qt::Key_Escape: return eine(0x1B);
    case Qt::Key_Space: return eine(0x20);
    case Qt::Key_PageUp: return eine(0x21);
    case Qt::Key_PageDown: return eine(0x22);
    case Qt::Key_End: return eine(0x23);
    case Qt::Key_Home: return eine(0x24);
    case Qt::Key_Left: return eine(0x25);
    case Qt::Key_Up: return eine(0x26);
    case Qt::Key_Right: return eine(0x27);
    case Qt::Key_Down: return eine(0x28);
    case Qt::Key_Print: return eine(0x2C);
    case Qt::Key_Insert: return eine(0x2D);
    case Qt::Key_Delete: return eine(0x2E);
    case Qt::Key_NumLock: return eine(0x90);
    case Qt::Key_ScrollLock: return eine(0x91);
    // German layout: the key is known by the character it gave, with or without Shift.
    case Qt::Key_Exclam: return eine(0x31);
    // As with '!' above, a shifted character maps to its digit key: '"' gives 0x32, the code of 2.
    case Qt::Key_QuoteDbl: return eine(0x32);
    case Qt::Key_section: return eine(0x33);
    case Qt::Key_Dollar: return eine(0x34);
    case Qt::Key_Percent: return eine(0x35);
    case Qt::Key_Ampersand: return eine(0x36);
    // A slash from the main keys is Shift+7 here and gives 0x37. A slash from the pad has already
    // returned 0x6F in the switch above, which runs first.
    case Qt::Key_Slash: return eine(0x37);
    case Qt::Key_ParenLeft: return eine(0x38);
    case Qt::Key_ParenRight: return eine(0x39);
    case Qt::Key_Equal: return eine(0x30);
    case Qt::Key_Udiaeresis: return eine(0xBA);
    // The pad's plus and asterisk have already returned 0x6B and 0x6A above, so only the main-key
    // ones reach this case.
    case Qt::Key_Plus:
    case Qt::Key_Asterisk: return eine(0xBB);
    case Qt::Key_Comma:
    case Qt::Key_Semicolon: return eine(0xBC);
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return eine(0xBD);
    case Qt::Key_Period:
    case Qt::Key_Colon: return eine(0xBE);
    case Qt::Key_NumberSign:
    case Qt::Key_Apostrophe: return eine(0xBF);
    case Qt::Key_Odiaeresis: return eine(0xC0);
    case Qt::Key_ssharp:
    case Qt::Key_Question: return eine(0xDB);
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_degree: return eine(0xDC);
    case Qt::Key_acute:
    case Qt::Key_Dead_Acute:
    case Qt::Key_QuoteLeft:
    case Qt::Key_Dead_Grave: return eine(0xDD);
    case Qt::Key_Adiaeresis: return eine(0xDE);
    // An unknown key gives anzahl 0, so the filter feeds nothing for it.
    default: return {};
    }
}

} // namespace Plattform::Tastatur
