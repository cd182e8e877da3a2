// The model view: the structure diagram of the current sub-model, drawn on the hidden image and
// then shown in one step.
#include "diagram/mGrafikraum.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sModell.h"
#include "modeleditor/Strukturverbinder.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Zahlen.h"

namespace Quindel {

using namespace mModell;
namespace mGrafikraum = Applikation::mGrafikraum;

void sModell::Neuzeichnen()
{
    // The hidden image follows the widget's size, at least 1×1 pixels. It is only reallocated when
    // that size changes.
    const QSize größe(std::max(1, zeichenfläche_->width()), std::max(1, zeichenfläche_->height()));
    if (tempBild_.size() != größe)
        tempBild_ = QImage(größe, QImage::Format_RGB32);
    {
        // The painter lives only in this block, so it is gone before the widget is asked to
        // repaint.
        Plattform::MalerZeichenfläche maler(tempBild_);
        ZeichnenAuf(maler);
    }
    bildZeigen();
}

void sModell::ZeichnenAuf(Plattform::Zeichenfläche& fläche)
{
    // All drawing coordinates below are in centimetres.
    fläche.setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
    Bildfläche f(fläche);
    const QString& haupt = Berechnung_->HauptModellName();
    // When there is no main model, only a red cross is shown and no overlay is drawn.
    if (haupt == QStringLiteral("<Leer>") || haupt.isEmpty()) {
        LeerKreuzZeichnen(f);
        return;
    }
    // The text is discarded here. The call is made for its side effect of starting returnTimer_
    // when it is not running.
    AuswahlInfotext();
    // StrukturZeichnen clears the image, so it must come first. Each later call draws on top of
    // the one before it, and the placement preview ends up uppermost.
    StrukturZeichnen(f);
    FehlerlisteZeichnen(f);
    ModellbaumZeichnen(f);
    VerweislisteZeichnen(f);
    VorschauZeichnen(f);
}

void sModell::bildZeigen()
{
    // This only schedules a repaint of the widget and does not draw anything itself.
    zeichenfläche_->update();
}

void sModell::LeerKreuzZeichnen(Bildfläche& f)
{
    f.Cls(hintergrund_);
    // The cross is drawn two units wide, and the width is put back to 1 afterwards.
    f.setDrawWidth(2);
    const QColor rot(200, 0, 0);
    const double w = f.ScaleWidth();
    const double h = f.ScaleHeight();
    f.Line(0.0, 0.0, w, h, rot);
    f.Line(0.0, h, w, 0.0, rot);
    f.setDrawWidth(1);
}

QString sModell::Verknüpfungsmaske(int n) const
{
    // The mask has two fixed places. Place 0 becomes 'd' if any link has direction 0, and place 1
    // becomes 'u' if any link has direction 1. Links in both directions give "du", and no links
    // leave "xx".
    QString maske = QStringLiteral("xx");
    const short nr = static_cast<short>(n);
    for (int k = 1; k <= Berechnung_->GrößeAnzahlExterneLinks(nr); ++k) {
        const int richtung = Berechnung_->GrößenLinkRichtung(nr, k);
        if (richtung == 0)
            maske[0] = u'd';
        else if (richtung == 1)
            maske[1] = u'u';
    }
    return maske;
}

void sModell::StrukturZeichnen(Bildfläche& f)
{
    cBerechnung& b = *Berechnung_;
    b.Zeitschritt(0.0);
    f.Cls(hintergrund_);
    f.setForeColor(QColor(0, 0, 0));
    f.setFontName(Schriftart_);
    f.setFontSize(7.0 * ZeichenGröße_);
    // This caches the line height that tempTextHöhe returns to ZuordnungEndpunkte.
    tempTextHöhe_ = f.TextHeight(QStringLiteral("abc"));
    const double G = ZeichenGröße_;
    const QString& teil = b.AktuellesTeilModell();
    Bildgrund grund(f);
    // Symbol coordinates are stored relative to the sub-model's origin. The origin is added here
    // to get drawing positions.
    const double X0 = b.NullX(teil);
    const double Y0 = b.NullY(teil);

    for (int n = 1; n <= b.AnzahlGrößen(); ++n) {
        if (b.GrößeModell(n) != teil)
            continue;
        // A symbol is drawn as selected only when the selection is a quantity (kind 1) with this
        // number.
        const bool gewählt = n == z_.AuswahlNummer && z_.AuswahlArt == 1;
        const QString maske = Verknüpfungsmaske(n);
        const QString text = Beschriftung(n, 1);
        const double x = X0 + b.SymbolXN(n);
        const double y = Y0 + b.SymbolYN(n);
        const bool erforderlich = b.ErforderlichN(n) != 0;
        const bool datei = b.DateiReferenziertN(n) != 0;
        // Type 0 is a state quantity drawn as a box. Type 1 with variant 0 or 1 and type 2 are
        // circles, type 1 with variant 2 is a reference, and type 3 is a branch. Other types draw
        // no symbol but can still get the error mark.
        switch (b.GrößenTypN(n)) {
        case 0:
            ZustandZeichnen(f, x, y, G / 1.5, G / 2.5, text, gewählt, maske, erforderlich, datei);
            break;
        case 1: {
            const int v = b.ZwischengrößenVarianteN(n);
            if (v == 0 || v == 1)
                KreisSymbolZeichnen(f, x, y, G / 4, 1, text, gewählt, maske, erforderlich, datei, v);
            else if (v == 2)
                ReferenzZeichnen(f, x, y, G / 4, text, gewählt, erforderlich, b.ReferenzRichtung(n));
            break;
        }
        case 2:
            KreisSymbolZeichnen(f, x, y, G / 4, 2, text, gewählt, maske, erforderlich, datei, b.ZwischengrößenVarianteN(n));
            break;
        case 3:
            VerzweigungZeichnen(f, x, y, G / 4, text, gewählt, maske, erforderlich, datei);
            break;
        default:
            break;
        }
        if (b.GrößeFehlerZahl(n) > 0)
            mGrafikraum::FehlerMarkieren(grund, x, y, G / 4);
    }

    // Rates and assignments are drawn by the shared routine. Labels use kind 2, and the assignment
    // ends come from ZuordnungEndpunkte.
    mGrafikraum::VerbinderZeichnen(
        grund, b, teil, X0, Y0, G, 1.0, z_.AuswahlArt, z_.AuswahlNummer, [this](int n) { return Beschriftung(n, 2); },
        [this](int n) { return ZuordnungEndpunkte(n); });

    // The mark is passed -1 when the model has changed and 0 otherwise.
    mGrafikraum::GeändertMarkieren(grund, G / 3, ModellGeändert() ? -1 : 0);

    // Info texts appear only while an element is hovered (state 1). The error text goes in a
    // second box.
    if (z_.AuswahlArt > 0 && z_.Interaktionszustand == 1) {
        mGrafikraum::InfoTextZeichnen(grund, z_.AuswahlX, z_.AuswahlY, AuswahlInfotext(), 1);
        const QString fehler = AuswahlFehlertext();
        if (!fehler.isEmpty())
            mGrafikraum::InfoTextZeichnen(grund, z_.AuswahlX, z_.AuswahlY, fehler, 2);
    }

    // The border in its colour, resolved in the library's scheme.
    mGrafikraum::RahmenZeichnen(f.fläche(), QString::number(mBerechnung::FarbeAusText(FarbeRahmen_)));
}

double sModell::tempTextHöhe()
{
    // A value of zero or less means no drawing has run yet. The font name and size here must match
    // StrukturZeichnen, or arrows drawn before and after the first redraw would differ.
    if (tempTextHöhe_ <= 0.0) {
        // Not drawn yet: the height in the font the drawing will set.
        QImage messbild(1, 1, QImage::Format_RGB32);
        Plattform::MalerZeichenfläche maler(messbild);
        maler.setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
        Bildfläche mess(maler);
        mess.setFontName(Schriftart_);
        mess.setFontSize(7.0 * ZeichenGröße_);
        tempTextHöhe_ = mess.TextHeight(QStringLiteral("abc"));
    }
    return tempTextHöhe_;
}

std::array<double, 4> sModell::ZuordnungEndpunkte(int n)
{
    // The result is in sub-model coordinates, without the origin, and ordered {x1, x2, y1, y2}.
    // SymbolVerschieben unpacks it in that order.
    const cBerechnung& b = *Berechnung_;
    const short nr = static_cast<short>(n);
    const short s = b.ZuordnungsStartgrößeN(nr);
    const double sx = b.SymbolXN(s);
    const double sy = b.SymbolYN(s);
    double tx = 0.0;
    double ty = 0.0;
    const short t = b.ZuordnungsZielgrößeN(nr);
    // Target kind 1 ends at a quantity's symbol. Any other kind ends at a rate's second symbol.
    if (b.ZuordnungsZielartN(nr) == 1) {
        tx = b.SymbolXN(t);
        ty = b.SymbolYN(t);
    } else {
        tx = b.ÄnderungsSymbol2XN(t);
        ty = b.ÄnderungsSymbol2YN(t);
    }
    const double G = ZeichenGröße_;
    const double r = G / 4;
    // A type 0 start moves its end out by 4/3 of r.
    const double fkt = b.GrößenTypN(s) == 0 ? 4.0 / 3.0 : 1.0;
    double x1, x2, y1, y2;
    // When the ends are further apart horizontally, the arrow runs between the sides of the
    // symbols. With G = 2, a start at (0,0) and a target at (5,1): r is 0.5, x1 = 0.5 (0.67 for a
    // type 0 start), x2 = 4.5, y1 = 0 and y2 = 1.
    if (std::abs(sy - ty) < std::abs(sx - tx)) {
        y1 = sy;
        y2 = ty;
        if (sx >= tx) {
            x1 = sx - r * fkt;
            x2 = tx + r;
        } else {
            x1 = sx + r * fkt;
            x2 = tx - r;
        }
    } else {
        x1 = sx;
        x2 = tx;
        // Vertical arrows end 1.1 text heights further out at the end below a symbol.
        const double h = 1.1 * tempTextHöhe();
        if (sy >= ty) {
            y1 = sy - r;
            y2 = ty + r + h;
        } else {
            y1 = sy + r + h;
            y2 = ty - r;
        }
    }
    return {x1, x2, y1, y2};
}

// ---- Labels --------------------------------------------------------------------------------------

QString sModell::Beschriftung(int n, int art) const
{
    // Untertitel picks the label style. Kind 1 labels a quantity and kind 2 a rate. Any other
    // Untertitel value gives empty labels.
    switch (z_.Untertitel) {
    case 1: return BeschriftungName(n, art);
    case 2: return BeschriftungFormelzeichen(n, art);
    case 3: return BeschriftungFormel(n, art);
    case 4: return BeschriftungWert(n, art);
    default: return QString();
    }
}

QString sModell::BeschriftungName(int n, int art) const
{
    const cBerechnung& b = *Berechnung_;
    const short nr = static_cast<short>(n);
    if (art == 1)
        return b.Namen(nr);
    if (art == 2)
        return QStringLiteral("Änderung (") + b.Namen(b.ÄnderungsZielgrößeN(nr)) + u')';
    return QString();
}

QString sModell::BeschriftungFormelzeichen(int n, int art) const
{
    const cBerechnung& b = *Berechnung_;
    const short nr = static_cast<short>(n);
    if (art == 1)
        return b.FormelzeichenN(nr);
    if (art == 2)
        return u'd' + b.FormelzeichenN(b.ÄnderungsZielgrößeN(nr)) + QStringLiteral(" / dt");
    return QString();
}

namespace {

// A file name without its extension: the last four characters go when it is longer than four.
QString ohneEndung(const QString& name)
{
    // "tab.csv" gives "tab", while "abcd" stays as it is.
    return name.size() > 4 ? name.left(name.size() - 4) : name;
}

} // namespace

QString sModell::BeschriftungFormel(int n, int art) const
{
    const cBerechnung& b = *Berechnung_;
    const short nr = static_cast<short>(n);
    if (art == 2)
        return u'd' + b.FormelzeichenN(b.ÄnderungsZielgrößeN(nr)) + QStringLiteral(" / dt =  ") + b.ÄnderungsRateN(nr);
    if (art != 1)
        return QString();
    const QString F = b.FormelzeichenN(nr);
    const QString gleich = QStringLiteral("  =  ");
    // State quantities and parameters show only their symbol.
    switch (b.GrößenTypN(nr)) {
    case 0:
    case 2:
        return F;
    case 1:
        switch (b.ZwischengrößenVarianteN(nr)) {
        case 0: return F + gleich + b.Formeln(nr);
        case 1: return F + gleich + QStringLiteral("Tabelle (") + ohneEndung(b.TabellenDateiNameN(nr)) + u')';
        case 2:
            return F + gleich + u'(' + b.ReferenzGrößeNameN(nr) + QStringLiteral(" in ")
                   + ohneEndung(b.ReferenzModellN(nr)) + u')';
        default: return QString();
        }
    case 3:
        return F + gleich + b.VerweisName1N(nr) + QStringLiteral("  oder  ") + b.VerweisName2N(nr);
    default:
        return QString();
    }
}

QString sModell::BeschriftungWert(int n, int art) const
{
    const cBerechnung& b = *Berechnung_;
    const short nr = static_cast<short>(n);
    // In value mode rates show their symbol label, since a rate has no value here.
    if (art == 2)
        return BeschriftungFormelzeichen(n, art);
    if (art != 1)
        return QString();
    auto zahl = [](double w) { return Plattform::CStr(Plattform::Round(w, 3)); };
    QString wert;
    // VektoriellN == 1 selects a single magnitude. Any other value selects three components "{ x |
    // y | z }", each rounded to three decimals.
    if (b.VektoriellN(nr) == 1)
        wert = zahl(b.BetragN(nr)) + u' ';
    else
        wert = QStringLiteral("{ ") + zahl(b.XN(nr)) + QStringLiteral(" | ") + zahl(b.YN(nr)) + QStringLiteral(" | ")
               + zahl(b.ZN(nr)) + QStringLiteral(" } ");
    return b.FormelzeichenN(nr) + QStringLiteral("  =  ") + wert + b.EinheitN(nr);
}

// ---- Error texts of the element under the pointer ----------------------------------------------------------

QString sModell::AuswahlFehlertext()
{
    // If the engine has no error for the selection, the text is empty, and StrukturZeichnen then
    // draws no error box.
    return Berechnung_->FehlerEinzeln(static_cast<short>(z_.AuswahlNummer), static_cast<short>(z_.AuswahlArt))
        .value_or(QString());
}

} // namespace Quindel
