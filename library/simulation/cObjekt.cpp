/*
 * Gives each object its own engine: property writes hand file names and paths to it and read the
 * data set and table chapters again, and Zeitschritt advances it. ZeichnungLaden reads the section
 * for one perspective line by line through ZeichnungsZeileLesen, which widens a bounding box and
 * turns each command into numbers once; the box sets the drawing's natural length and its width or
 * height in hundredths. Zeichnen reloads only when the perspective changes, then replays the
 * stored commands through mZeichnen and returns what BereichVerlassen reports.
 */
#include "library/simulation/cObjekt.h"

#include "library/simulation/mSimulation.h"
#include "library/simulation/mZeichnenSzene.h"
#include "platform/Texte.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

#include <algorithm>
#include <cmath>

namespace Quindel {

namespace {

constexpr double Pi = 3.14159265358979;

// One integration step through the engine's own member, where the engine has one.
template <typename B>
void schritt(B& b, double dt)
{
    // The step is made only if the engine type has a Zeitschritt member taking the time step;
    // otherwise the call compiles to nothing.
    if constexpr (requires { b.Zeitschritt(dt); })
        b.Zeitschritt(dt);
}

} // namespace

cObjekt::cObjekt() : Berechnung(std::make_unique<cBerechnung>())
{
    // Each object gets its own jitter start in 0 to 199; the clamp keeps a random value of exactly
    // 1 at 199.
    ZitterStart_ = std::clamp(static_cast<int>(Plattform::Rnd() * 200.0f), 0, 199);
}

cObjekt::~cObjekt() = default;

void cObjekt::DatensatzLesen(const QString& name)
{
    // The set is read from whichever data file is current, so changing either the file or the name
    // triggers a fresh read.
    Berechnung->DatensatzEinlesen(DatenDatei_, name);
}

void cObjekt::setDatenName(const QString& w)
{
    DatenName_ = w;
    // The data set is read before the chapters are assigned, because the assignment loops over the
    // quantity count the engine has at that moment.
    DatensatzLesen(DatenName_);
    TabellenKapitelZuweisen();
}

void cObjekt::setModellName(const QString& w)
{
    ModellName_ = w;
    Berechnung->setHauptModellName(w);
}

bool cObjekt::setModus(const QString& w)
{
    bool ok = false;
    // The trimmed text is parsed as a 64-bit number and range-checked, so "3000000000" is refused
    // instead of wrapping; on refusal the mode stays as it was.
    const long long n = w.trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX)
        return false;
    Modus_ = static_cast<int>(n);
    return true;
}

void cObjekt::setDatenDatei(const QString& w)
{
    DatenDatei_ = w;
    DatensatzLesen(DatenName_);
}

void cObjekt::setPfad(const QString& w)
{
    Berechnung->setPfad(w);
    TabellenKapitelZuweisen();
}

void cObjekt::Zeitschritt(double dt)
{
    schritt(*Berechnung, dt);
}

void cObjekt::ModellAktualisieren()
{
    // The model is read first, so the chapter assignment below loops over the new model's
    // quantities; the data set is read under the object's name.
    Berechnung->ModellNeuEinlesen();
    DatensatzLesen(ObjektName_);
    TabellenKapitelZuweisen();
}

void cObjekt::TabellenKapitelZuweisen()
{
    const int n = Berechnung->AnzahlGrößen();
    // Quantities are numbered from 1 to the count, and every one of them gets the object's name as
    // its chapter.
    for (int i = 1; i <= n; ++i)
        Berechnung->setTabellenKapitelN(static_cast<short>(i), ObjektName_);
}

void cObjekt::WerteAnnehmen(const QString& perspektive)
{
    // Unlike setDatenName, this picks the data set by the object's name.
    DatensatzLesen(ObjektName_);
    ZeichnungLaden(ZeichnungsDatei_, ZeichnungsName_, perspektive);
    TabellenKapitelZuweisen();
}

QPointF cObjekt::MitteSeitlich()
{
    static const QString ausdehnung = QStringLiteral("Ausdehnung");
    // The drawing's box spans the object's size; its middle lies that share of it off the origin.
    const auto mitte = [](double min, double max, double größe) {
        // Example: a box from -100 to 300 with size 4 gives 4 * 100 / 400 = 1, so the middle lies
        // 1 m off the origin; an empty or reversed box gives 0.
        return max > min ? größe * (min + max) / 2.0 / (max - min) : 0.0;
    };
    const double x = mitte(ZeichnungMinX_, ZeichnungMaxX_, Berechnung->X(ausdehnung));
    // The height share uses the z component of the extent, since the side view's vertical axis is
    // the scene's z.
    const double y = mitte(ZeichnungMinY_, ZeichnungMaxY_, Berechnung->z(ausdehnung));
    // The side view turns the drawing half round, so its x runs to the left, unless it mirrors an
    // object heading backwards (as Zeichnen does).
    const bool gespiegelt = std::abs(Berechnung->Richtungswinkel(QStringLiteral("Ausrichtung"))) > Pi / 2.0;
    // Only the sign of x depends on the mirroring; y stays as computed.
    return {gespiegelt ? x : -x, y};
}

// ---- Drawing file ---------------------------------------------------------------------------

void cObjekt::ZeichnungLaden(const QString& datei, const QString& name, const QString& perspektive)
{
    // In these cases nothing is cleared, so the drawing loaded before stays in use.
    if (datei.isEmpty() || Modus_ == 1 || perspektive.isEmpty())
        return;
    ZeichenZeilen = 0;
    Befehle_.clear();
    // The box starts at the origin rather than empty, so the origin always lies inside it and the
    // sizes are measured from at least there.
    ZeichnungMinX_ = ZeichnungMaxX_ = ZeichnungMinY_ = ZeichnungMaxY_ = 0.0;
    if (ObjektName_.isEmpty())
        ObjektName_ = QStringLiteral("PKW");
    const QString kopf = u'[' + name + u'/' + perspektive + u']';
    QStringList zeilen;
    // A file that cannot be read leaves the drawing empty and the natural sizes as they were.
    if (!Plattform::Textdatei::lesen(Plattform::pfadNormal(Berechnung->Pfad() + u'/' + datei), zeilen).isEmpty())
        return;
    bool imAbschnitt = false;
    for (const QString& zeile : std::as_const(zeilen)) {
        // A second header with the same text opens the section again, so its lines are added to
        // the first; the header line itself is passed on and dropped there.
        if (zeile == kopf)
            imAbschnitt = true;
        else if (zeile.startsWith(u'['))
            imAbschnitt = false;
        if (imAbschnitt)
            ZeichnungsZeileLesen(zeile);
    }
    // Drawing units are hundredths: a box from -150 to 250 gives length 4. The top view writes the
    // width and other views the height, so each keeps the value from the last load of its kind.
    ZeichnungsLänge_ = (ZeichnungMaxX_ - ZeichnungMinX_) / 100.0;
    if (perspektive == QStringLiteral("oben"))
        ZeichnungsBreite_ = (ZeichnungMaxY_ - ZeichnungMinY_) / 100.0;
    else
        ZeichnungsHöhe_ = (ZeichnungMaxY_ - ZeichnungMinY_) / 100.0;
}

void cObjekt::ZeichnungsZeileLesen(const QString& rohzeile)
{
    // Empty lines, lines beginning with an apostrophe and section headers carry no command.
    if (rohzeile.isEmpty() || rohzeile.startsWith(u'\'') || rohzeile.startsWith(u'['))
        return;
    QString zeile = rohzeile;
    // The replacement is made on the whole line before any splitting, so "1,5" reads as 1.5.
    zeile.replace(u',', u'.');
    const qsizetype blank = zeile.indexOf(u' ');
    // A line without a blank has no argument and is dropped without being counted.
    if (blank < 0)
        return;
    if (ZeichenZeilen >= cBerechnung::MaxAnzahl)
        return; // the command count is 16-bit; further lines are not taken
    Zeichenbefehl b;
    // Command and argument are trimmed at both ends; a command not named below keeps the kind
    // Andere.
    b.befehl = Plattform::ohneRandBlanks(zeile.left(blank));
    b.argument = Plattform::ohneRandBlanks(zeile.mid(blank + 1));
    if (b.befehl == QStringLiteral("Vieleck"))
        b.art = Art::Vieleck;
    else if (b.befehl == QStringLiteral("Kreis"))
        b.art = Art::Kreis;
    else if (b.befehl == QString::fromUtf16(u"FarbeFüllung"))
        b.art = Art::FarbeFüllung;
    else if (b.befehl == QStringLiteral("FarbeLinien"))
        b.art = Art::FarbeLinien;

    // Bounding box: fields at ";" (and the end), alternately x and y; a field that does not
    // begin with a number counts as 0.
    const QString& t = b.argument;
    qsizetype anfang = 0;
    bool istX = true;
    // The loop runs up to i equal to the length so that the last field, which has no ";" after it,
    // is taken too. Example: "10;20;30" widens x with 10, y with 20 and x again with 30.
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i] != u';')
            continue;
        const double w = Plattform::Val(t.mid(anfang, i - anfang));
        anfang = i + 1;
        if (istX) {
            ZeichnungMinX_ = std::min(ZeichnungMinX_, w);
            ZeichnungMaxX_ = std::max(ZeichnungMaxX_, w);
        } else {
            ZeichnungMinY_ = std::min(ZeichnungMinY_, w);
            ZeichnungMaxY_ = std::max(ZeichnungMaxY_, w);
        }
        istX = !istX;
    }

    // The commands are read once here, so that drawing does no text work.
    if (b.art == Art::Vieleck) {
        double feld = 0.0;
        anfang = 0;
        // A field that does not parse repeats the value before it (0 for the first), and every
        // value is floored: "1.7;x;3" stores 1, 1, 3, and a trailing ";" adds one more copy of the
        // last value.
        for (qsizetype i = 0; i <= t.size(); ++i) {
            if (i < t.size() && t[i] != u',' && t[i] != u';')
                continue;
            bool ok = false;
            const double w = QStringView(t).mid(anfang, i - anfang).trimmed().toDouble(&ok);
            if (ok && std::isfinite(w))
                feld = std::floor(w);
            anfang = i + 1;
            b.zahlen.push_back(feld);
        }
    } else if (b.art == Art::Kreis) {
        // Every field ends at a ";" (the one added closes the last): "10;5" has two fields, and
        // the radius it lacks is taken from the circle before.
        const QStringList teile = t.split(u';');
        // One number per ";"-separated part is kept, up to three; any further parts are ignored.
        b.kreisTeile = static_cast<int>(std::min<qsizetype>(teile.size(), 3));
        for (int k = 0; k < b.kreisTeile; ++k)
            b.zahlen.push_back(Plattform::Val(teile[k].trimmed()));
    }
    Befehle_.push_back(std::move(b));
    // The count follows the stored commands, which is what the cap above checks against.
    ZeichenZeilen = static_cast<short>(Befehle_.size());
}

// ---- Drawing --------------------------------------------------------------------------------

int cObjekt::Zeichnen(const Ansichtswerte& a)
{
    cBerechnung& B = *Berechnung;
    // Mode 1 takes every size from the model's quantities and ignores the drawing file; outside
    // the side view it returns 0 without drawing anything.
    if (Modus_ == 1) {
        if (a.Perspektive != QStringLiteral("seitlich"))
            return 0;
        mSimulation::RadaufhängungZeichnen(B.X(QStringLiteral("Radposition")), B.z(QStringLiteral("Radposition")),
                                          B.X(QStringLiteral("Position")), B.z(QStringLiteral("Position")),
                                          B.X(QStringLiteral("Federradius")), B.X(QStringLiteral("Reifenradius")),
                                          B.X(QStringLiteral("Windungszahl")), B.X(QStringLiteral("Kolbenlänge")),
                                          Farbe1_, Farbe2_, a);
        return mZeichnen::BereichVerlassen();
    }
    // Modes other than 0 and 1 draw nothing and return what BereichVerlassen gives.
    if (Modus_ != 0)
        return mZeichnen::BereichVerlassen();

    // The file is read only when the perspective changes, so a new drawing file or name takes
    // effect at the next change of perspective or through WerteAnnehmen.
    if (LetztePerspektive != a.Perspektive) {
        ZeichnungLaden(ZeichnungsDatei_, ZeichnungsName_, a.Perspektive);
        LetztePerspektive = a.Perspektive;
    }
    // A natural size of 0, from no drawing or a flat box, is stored as 1 so the scale factors
    // below never divide by zero.
    if (ZeichnungsLänge_ == 0.0)
        ZeichnungsLänge_ = 1.0;
    if (ZeichnungsBreite_ == 0.0)
        ZeichnungsBreite_ = 1.0;
    if (ZeichnungsHöhe_ == 0.0)
        ZeichnungsHöhe_ = 1.0;
    // Objects with a coupling instance other than 0 are drawn with jitter 10, all others with
    // none.
    const double zittern = Kopplungsinstanz_ != 0 ? 10.0 : 0.0;
    static const QString ausdehnung = QStringLiteral("Ausdehnung");
    static const QString position = QStringLiteral("Position");
    static const QString ausrichtung = QStringLiteral("Ausrichtung");
    // Example: a drawing 400 units long (natural length 4) and an extent of 4.5 give sx = 2 / 4 *
    // 4.5 = 2.25.
    const double sx = 2.0 / ZeichnungsLänge_ * B.X(ausdehnung);
    mZeichnen::ZeichenflächeSetzen(a.Zeichenfläche, zittern, a.MaßstabsHöhe, a.MaßstabsBreite);
    const bool oben = a.Perspektive == QStringLiteral("oben");
    // The top view scales y by the width and the Y extent, the side view by the height and the z
    // extent.
    const double sy = oben ? 2.0 / ZeichnungsBreite_ * B.Y(ausdehnung) : 2.0 / ZeichnungsHöhe_ * B.z(ausdehnung);
    mZeichnen::LageSetzen(B.X(position), sx, sy, a.BezX, a.RotX);
    if (oben) {
        // The angle passed is Pi minus the heading in the top view, or Pi minus the elevation in
        // the side view, each with the matching reference and rotation values.
        mZeichnen::DrehungSetzen(B.Y(position), Pi - B.Richtungswinkel(ausrichtung), a.BezY, a.RotY, a.RotW);
        mZeichnen::SpiegelungSetzen(false, true);
    } else {
        mZeichnen::DrehungSetzen(B.z(position), Pi - B.Höhenwinkel(ausrichtung), a.BezZ, a.RotZ, a.RotH);
        // The first mirror flag is set when the heading points backwards (more than Pi/2 either
        // way), the same test MitteSeitlich uses; the second flag is true in both views.
        mZeichnen::SpiegelungSetzen(std::abs(B.Richtungswinkel(ausrichtung)) > Pi / 2.0, true);
    }
    mZeichnen::LinienfarbeSetzen(QStringLiteral("Schwarz"));
    mZeichnen::ZitterStartSetzen(ZitterStart_);
    // Circle values carry over between commands: a Kreis line with fewer than three numbers keeps
    // the rest from the circle before, starting from 0. Example: "10;5;3" and then "20" draw the
    // second circle at x 20, y 5 with radius 3.
    double kreis[3] = {0.0, 0.0, 0.0};
    for (const Zeichenbefehl& b : Befehle_) {
        switch (b.art) {
        case Art::Vieleck:
            mZeichnen::VieleckZeichnen(b.zahlen);
            break;
        case Art::Kreis:
            for (int k = 0; k < b.kreisTeile; ++k)
                kreis[k] = b.zahlen[static_cast<std::size_t>(k)];
            mZeichnen::EllipseZeichnen(kreis[0], kreis[1], kreis[2]);
            break;
        case Art::FarbeFüllung:
            // The word "Farbe" stands for the object's first colour; any other argument is passed
            // on as a colour name.
            mZeichnen::FüllfarbeSetzen(b.argument == QStringLiteral("Farbe") ? Farbe1_ : b.argument);
            break;
        case Art::FarbeLinien:
            mZeichnen::LinienfarbeSetzen(b.argument == QStringLiteral("Farbe") ? Farbe1_ : b.argument);
            break;
        case Art::Andere:
            break;
        }
    }
    return mZeichnen::BereichVerlassen();
}

} // namespace Quindel
