// The formula typesetter of the model view.
#include "modeleditor/Bildflaeche.h"
#include "modeleditor/mGrafikraumModellansicht.h"

namespace Applikation::mGrafikraum {

namespace {

using Plattform::Zeichenfläche;
namespace B = Bildfläche;

// Puts the surface's font size and italic switch back as the typesetter promises, also when a
// call leaves early.
class SchriftZurück {
public:
    // Keeps the entry size; it is built before the column mode sets the smaller size, so the
    // destructor puts back the entry size on every return.
    SchriftZurück(Zeichenfläche& z, double größe) : z_(z), größe_(größe) {}
    ~SchriftZurück()
    {
        B::setSchriftGröße(z_, größe_);
        // Italic always ends off, not at its entry value.
        B::setKursiv(z_, false);
    }
    SchriftZurück(const SchriftZurück&) = delete;
    SchriftZurück& operator=(const SchriftZurück&) = delete;

private:
    Zeichenfläche& z_;
    double größe_;
};

// These characters end a raised or lowered run and return to base size and baseline; the capital X
// counts too, so an X in a label is always set as a times sign.
bool istOperator(QChar c)
{
    switch (c.unicode()) {
    case '=': case '<': case '>': case '+': case '*': case '/': case ':':
    case '(': case ')': case '[': case ']': case 'X':
        return true;
    default:
        return false;
    }
}

} // namespace

FormelMaß FormelSchreiben(Zeichenfläche& Ziel, double X, double Y, const QString& Text, int Zeichnen)
{
    const bool zeichnen = Zeichnen == -1;
    // Werkbankgrund passes -1 to draw and 0 to measure; any other value only measures. A single
    // brace anywhere switches the whole line to column geometry.
    const bool spaltenModus = Text.contains(QLatin1Char('{'));
    const double H = Ziel.textHöhe(Text);
    const double F = B::schriftGröße(Ziel);
    SchriftZurück zurück(Ziel, F);

    double Fs = 0.0, Hs = 0.0, d = 0.0, zeilenOben = 0.0, basis = Y, höhe = 1.1 * H;
    if (spaltenModus) {
        Fs = 0.75 * F;
        B::setSchriftGröße(Ziel, Fs);
        // Hs is measured at the small size, which is already in force.
        Hs = Ziel.textHöhe(Text);
        d = 0.3 * Hs;
        zeilenOben = Y + 0.25 * H;
        // Worked numbers: with H 0.5 and Hs 0.4, the rows start at Y + 0.125, the base line lies
        // at Y + 0.475 and the line height is 1.325 instead of 0.55.
        basis = Y - 0.25 * H + 1.5 * Hs;
        höhe = 0.25 * H + 3.0 * Hs;
    }

    double x = X, y = basis, größe = F;
    bool kursiv = Ziel.schrift().italic();
    double linkeKante = 0.0, breitesteZeile = 0.0;
    bool spalteOffen = false;

    // Size and italic are set anew for every character, so the advance is measured in the font it
    // is drawn in and measuring and drawing give the same width.
    auto setzen = [&](const QString& zeichen) {
        B::setSchriftGröße(Ziel, größe);
        B::setKursiv(Ziel, kursiv);
        if (zeichnen)
            B::drucken(Ziel, x, y, zeichen);
        x += Ziel.textBreite(zeichen);
    };

    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        // A raise or lower sets nothing itself: the following characters keep the small upright
        // font and the offset until an operator, a point or a brace resets them.
        if (u == '^' || u == '\'') {
            größe = 0.7 * F;
            y = u == '^' ? basis - 0.3 * H : basis + 0.3 * H;
            kursiv = false;
        } else if (u == '.') {
            größe = F;
            y = basis;
            kursiv = true;
            setzen(QString(c));
        } else if (u == ' ') {
            x += Ziel.textBreite(QStringLiteral(" ")) / 2.0;
        } else if (istOperator(c)) {
            größe = F;
            y = basis;
            setzen(u == '*' ? QString(QChar(0x00B7)) : u == 'X' ? QString(QChar(0x00D7)) : QString(c));
        } else if (u == '{') {
            größe = Fs;
            // Both edges start at the column's left; each row end can widen breitesteZeile.
            linkeKante = breitesteZeile = x;
            y = zeilenOben;
            x += d;
            spalteOffen = true;
        } else if (u == '|' && spalteOffen) {
            breitesteZeile = std::max(breitesteZeile, x);
            größe = Fs;
            x = linkeKante + d;
            y += Hs;
        } else if (u == '}' && spalteOffen) {
            größe = F;
            breitesteZeile = std::max(breitesteZeile, x);
            // Text continues 2d right of the widest row, and the closing bar stands d right of it,
            // leaving a gap of d on either side.
            x = breitesteZeile + 2.0 * d;
            y = basis;
            spalteOffen = false;
            if (zeichnen) {
                B::linie(Ziel, linkeKante, zeilenOben, linkeKante, zeilenOben + 3.0 * Hs);
                B::linie(Ziel, breitesteZeile + d, zeilenOben, breitesteZeile + d, zeilenOben + 3.0 * Hs);
            }
        } else {
            setzen(QString(c));
        }
    }
    // The height is the line's fixed height, not the extent of what was set.
    return {x - X, höhe};
}

// Gives the same height FormelSchreiben returns, but measured on the probe XXX instead of the
// label: 1.1 h for one row, 0.25 h plus three small rows for a column.
double FormelZeilenHöhe(Zeichenfläche& Ziel, int Vektoriell, int Untertitel)
{
    const QString probe = QStringLiteral("XXX");
    const double h = Ziel.textHöhe(probe);
    if (Vektoriell != 0 || Untertitel != 4)
        return 1.1 * h;
    const double größe = B::schriftGröße(Ziel);
    B::setSchriftGröße(Ziel, 0.75 * größe);
    const double hs = Ziel.textHöhe(probe);
    // The font size is put back because measuring the small rows changed it.
    B::setSchriftGröße(Ziel, größe);
    return 0.25 * h + 3.0 * hs;
}

} // namespace Applikation::mGrafikraum
